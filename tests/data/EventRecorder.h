#pragma once

#include "core/EventManager.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace datatest {

// Records what is sent under some event names while it lives, each event as "Name" or "Name:value"
// (the value of an integer or prop id argument).
class EventRecorder {
public:
    explicit EventRecorder(std::vector<std::string> names);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<std::string>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    struct Listener {
        EventRecorder* Owner;
        std::string Name;
        void OnEvent(const std::any& argument);
    };

    std::vector<std::string> m_Events;
    std::vector<std::unique_ptr<Listener>> m_Listeners;
};

} // namespace datatest
