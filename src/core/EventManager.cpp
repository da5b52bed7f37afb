#include "core/EventManager.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

EventHandler EventHandler::Of(Function function) {
    EventHandler handler(&InvokeFunction, nullptr, engine::LifeToken::Forever());
    static_assert(sizeof(function) <= sizeof(handler.m_Callee), "function pointer too large");
    std::memcpy(handler.m_Callee.data(), &function, sizeof(function));
    return handler;
}

void EventHandler::InvokeFunction(const EventHandler& handler, const std::any& arg) {
    Function function;
    std::memcpy(&function, handler.m_Callee.data(), sizeof(function));
    function(arg);
}

namespace {

using HandlerList = std::vector<EventHandler>;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Bus {
    std::unordered_map<std::string, HandlerList, NameHash, std::equal_to<>> Handlers;
    // Spare snapshot lists: a send borrows one (a nested send borrows another) and gives it back,
    // so sending does not allocate once the pool has warmed up.
    std::vector<HandlerList> SnapshotPool;
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

// Drops handlers whose owner is gone, and the name with them when nothing is left, so that a name
// is present exactly when it has handlers that can still run.
HandlerList* LiveHandlers(std::string_view eventType) {
    auto& handlers = TheBus().Handlers;
    auto found = handlers.find(eventType);
    if (found == handlers.end()) {
        return nullptr;
    }
    std::erase_if(found->second, [](const EventHandler& handler) { return handler.IsDead(); });
    if (found->second.empty()) {
        handlers.erase(found);
        return nullptr;
    }
    return &found->second;
}

class BorrowedSnapshot {
public:
    explicit BorrowedSnapshot(const HandlerList& source) {
        auto& pool = TheBus().SnapshotPool;
        if (!pool.empty()) {
            m_List = std::move(pool.back());
            pool.pop_back();
        }
        m_List.assign(source.begin(), source.end());
    }
    ~BorrowedSnapshot() {
        m_List.clear();
        TheBus().SnapshotPool.push_back(std::move(m_List));
    }
    BorrowedSnapshot(const BorrowedSnapshot&) = delete;
    BorrowedSnapshot& operator=(const BorrowedSnapshot&) = delete;
    const HandlerList& List() const { return m_List; }

private:
    HandlerList m_List;
};

} // namespace

void EventManager::Add(std::string_view eventType, EventHandler eventHandler) {
    auto& handlers = TheBus().Handlers;
    auto found = handlers.find(eventType);
    if (found == handlers.end()) {
        found = handlers.emplace(std::string(eventType), HandlerList{}).first;
    }
    found->second.push_back(std::move(eventHandler));
}

void EventManager::Remove(std::string_view eventType, const EventHandler& eventHandler) {
    auto& handlers = TheBus().Handlers;
    auto found = handlers.find(eventType);
    if (found == handlers.end()) {
        return;
    }
    std::erase(found->second, eventHandler);
    if (found->second.empty()) {
        handlers.erase(found);
    }
}

bool EventManager::Has(std::string_view eventType) {
    return LiveHandlers(eventType) != nullptr;
}

void EventManager::Send(std::string_view eventType) {
    Send(eventType, std::any{});
}

void EventManager::Send(std::string_view eventType, std::any eventArg) {
    const HandlerList* handlers = LiveHandlers(eventType);
    if (handlers == nullptr) {
        return;
    }
    BorrowedSnapshot snapshot(*handlers);
    for (const EventHandler& handler : snapshot.List()) {
        // An earlier handler of this send may have destroyed this one's owner: calling it would
        // touch a dead component. Its registration goes at the next look-up of the name.
        if (!handler.IsDead()) {
            handler(eventArg);
        }
    }
}

void EventManager::Clear() {
    TheBus().Handlers.clear();
}
