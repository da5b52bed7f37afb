/*
 * Subscribes to a chosen set of event names and keeps one line of text for each event sent, in the
 * order of arrival, so a test can compare the whole sequence or count one entry. The constructor
 * registers a listener object per name with the event manager; its callback turns the argument
 * into text and appends it to the shared list, and the destructor unregisters the same objects.
 */
#pragma once

#include "core/EventManager.h"
#include "data/GameDefine.h"
#include "data/SharedRecords.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Records what is sent under some event names while it lives, as "Name" or "Name:value" for an
// integer, a prop id, a plane's flight (its id) or a part ("Name:module/id/index").
class EventLog {
public:
    explicit EventLog(std::vector<std::string> names) {
        for (std::string& name : names) {
            // The event manager is handed the listener's raw address, so each one lives on the
            // heap: the vector may move its pointers as it grows, but the address given to Add
            // still fits the later Remove.
            auto listener = std::make_unique<Listener>(Listener{this, std::move(name)});
            EventManager::Add(listener->Name, listener.get(), &Listener::OnEvent);
            m_Listeners.push_back(std::move(listener));
        }
    }
    ~EventLog() {
        for (const auto& listener : m_Listeners) {
            EventManager::Remove(listener->Name, listener.get(), &Listener::OnEvent);
        }
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const std::vector<std::string>& Events() const { return m_Events; }
    // Compares whole entries: "Name" does not count a recorded "Name:3".
    std::size_t Count(std::string_view entry) const {
        return static_cast<std::size_t>(std::count(m_Events.begin(), m_Events.end(), entry));
    }
    void Clear() { m_Events.clear(); }

private:
    struct Listener {
        EventLog* Log;
        std::string Name;
        void OnEvent(const std::any& arg) {
            std::string text = Name;
            // The pointer form of any_cast gives null unless the held type is exactly the one
            // asked for, so the order of these tests does not matter.
            if (const auto* prop = std::any_cast<GameDefine::GameProp>(&arg)) {
                text += ":" + std::to_string(ToInt(*prop));
            } else if (const auto* number = std::any_cast<std::int32_t>(&arg)) {
                text += ":" + std::to_string(*number);
            } else if (const auto* flag = std::any_cast<bool>(&arg)) {
                text += *flag ? ":true" : ":false";
            } else if (const auto* flight = std::any_cast<PlaneData>(&arg)) {
                text += ":" + std::to_string(flight->Id);
            } else if (const auto* upgraded = std::any_cast<AirportUpgrade>(&arg)) {
                text += ":" + Part(*upgraded) + (upgraded->Selected ? " selected" : "");
            } else if (const auto* part = std::any_cast<AirportPartData>(&arg)) {
                text += ":" + Part(*part);
            } else if (const auto* module = std::any_cast<GameDefine::AirportModule>(&arg)) {
                text += ":" + std::to_string(ToInt(*module));
            } else if (arg.has_value()) {
                // A value of another type is marked as unknown, while an empty argument leaves the
                // bare name.
                text += ":?";
            }
            Log->m_Events.push_back(text);
        }
        // Module 2, id 1, index 0 gives "2/1/0".
        static std::string Part(const AirportPartData& part) {
            return std::to_string(ToInt(part.Module)) + "/" + std::to_string(part.Id) + "/" +
                   std::to_string(part.Index);
        }
    };
    std::vector<std::string> m_Events;
    std::vector<std::unique_ptr<Listener>> m_Listeners;
};

} // namespace testsupport
