/*
 * Each name gets its own heap-allocated Listener, registered with EventManager by address and
 * removed with the same name, pointer and method on destruction. Incoming events become text in
 * the owner's list, in order of arrival.
 */
#include "EventRecorder.h"

#include "data/GameDefine.h"

namespace datatest {

EventRecorder::EventRecorder(std::vector<std::string> names) {
    for (std::string& name : names) {
        // The unique_ptr keeps the registered address fixed while m_Listeners grows; a Listener
        // stored by value would move.
        auto listener = std::make_unique<Listener>(Listener{this, std::move(name)});
        EventManager::Add(listener->Name, listener.get(), &Listener::OnEvent);
        m_Listeners.push_back(std::move(listener));
    }
}

EventRecorder::~EventRecorder() {
    for (const auto& listener : m_Listeners) {
        EventManager::Remove(listener->Name, listener.get(), &Listener::OnEvent);
    }
}

void EventRecorder::Listener::OnEvent(const std::any& argument) {
    std::string text = Name;
    if (const auto* prop = std::any_cast<GameDefine::GameProp>(&argument)) {
        text += ":" + std::to_string(ToInt(*prop));
    } else if (const auto* number = std::any_cast<std::int32_t>(&argument)) {
        text += ":" + std::to_string(*number);
    } else if (argument.has_value()) {
        text += ":?";
    }
    Owner->m_Events.push_back(text);
}

} // namespace datatest
