#pragma once

#include "engine/LifeToken.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::ui {

// A list of listeners called in the order they were added (a button's onClick). A listener
// bound to an owner's life is dropped once the owner is gone, never called. Listeners added or
// removed while the event runs take effect from the next invocation.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    struct Id {
        std::uint64_t Value = 0;
    };

    Id AddListener(Listener listener, LifeToken owner = LifeToken::Forever()) {
        m_Entries.push_back({m_NextId, std::move(listener), std::move(owner)});
        return {m_NextId++};
    }
    void RemoveListener(Id id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.Id == id.Value; });
    }
    void RemoveAllListeners() { m_Entries.clear(); }
    std::size_t ListenerCount() const { return m_Entries.size(); }

    void Invoke(Args... args) {
        std::erase_if(m_Entries, [](const Entry& entry) { return !entry.Owner.IsAlive(); });
        auto entries = m_Entries;
        for (const Entry& entry : entries) {
            if (entry.Owner.IsAlive()) {
                entry.Call(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t Id;
        Listener Call;
        LifeToken Owner;
    };
    std::vector<Entry> m_Entries;
    std::uint64_t m_NextId = 1;
};

} // namespace engine::ui
