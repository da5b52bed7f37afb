#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LifeToken.h"

#include <any>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string_view>

// A handler of the event bus. Its identity is (owner object, member function), so a handler made
// again from the same object and function is equal to the one registered earlier and removes it.
class EventHandler {
public:
    template <typename Class>
    using Method = void (Class::*)(const std::any&);
    using Function = void (*)(const std::any&);

    template <typename Class, typename Owner>
    requires std::derived_from<Owner, Class>
    static EventHandler Of(Owner* owner, Method<Class> method) {
        Class* target = owner;
        EventHandler handler(&InvokeMember<Class>, target, LifeOf(owner));
        static_assert(sizeof(method) <= sizeof(handler.m_Callee), "member pointer too large");
        std::memcpy(handler.m_Callee.data(), &method, sizeof(method));
        return handler;
    }
    static EventHandler Of(Function function);

    // An owner that is a component or a scene object has been destroyed: the handler must not run.
    bool IsDead() const { return !m_OwnerLife.IsAlive(); }
    void operator()(const std::any& arg) const { m_Invoke(*this, arg); }

    friend bool operator==(const EventHandler& left, const EventHandler& right) {
        return left.m_Invoke == right.m_Invoke && left.m_Owner == right.m_Owner &&
               left.m_Callee == right.m_Callee;
    }

private:
    struct Probe;
    using Invoker = void (*)(const EventHandler&, const std::any&);

    EventHandler(Invoker invoke, void* owner, engine::LifeToken ownerLife)
        : m_Invoke(invoke), m_Owner(owner), m_OwnerLife(std::move(ownerLife)) {}

    template <typename Owner>
    static engine::LifeToken LifeOf(const Owner* owner) {
        if constexpr (std::derived_from<Owner, engine::Component> ||
                      std::same_as<Owner, engine::GameObject>) {
            return owner->Life();
        } else {
            return engine::LifeToken::Forever();
        }
    }

    template <typename Class>
    static void InvokeMember(const EventHandler& handler, const std::any& arg) {
        Method<Class> method;
        std::memcpy(&method, handler.m_Callee.data(), sizeof(method));
        (static_cast<Class*>(handler.m_Owner)->*method)(arg);
    }
    static void InvokeFunction(const EventHandler& handler, const std::any& arg);

    Invoker m_Invoke;
    void* m_Owner;
    // The member (or free) function pointer as raw bytes, zero-padded, so handlers compare by value.
    std::array<std::byte, sizeof(Method<Probe>)> m_Callee{};
    engine::LifeToken m_OwnerLife;
};

// The global event bus: string-named events with one optional argument, delivered synchronously to
// every handler registered under the name, in order of registration. Main thread only.
class EventManager {
public:
    // Appends the handler; adding it twice makes it run twice per send.
    static void Add(std::string_view eventType, EventHandler eventHandler);
    template <typename Class, typename Owner>
    requires std::derived_from<Owner, Class>
    static void Add(std::string_view eventType, Owner* owner, EventHandler::Method<Class> method) {
        Add(eventType, EventHandler::Of<Class>(owner, method));
    }

    // Removes every registration equal to the handler; the name goes once its list is empty.
    static void Remove(std::string_view eventType, const EventHandler& eventHandler);
    template <typename Class, typename Owner>
    requires std::derived_from<Owner, Class>
    static void Remove(std::string_view eventType, Owner* owner, EventHandler::Method<Class> method) {
        Remove(eventType, EventHandler::Of<Class>(owner, method));
    }

    static bool Has(std::string_view eventType);

    // Calls the handlers registered when the send begins: handlers added meanwhile wait for the
    // next send, handlers removed meanwhile are still called by this one. A handler whose owner
    // has been destroyed is dropped instead of called. An exception from a handler ends the send.
    static void Send(std::string_view eventType);
    static void Send(std::string_view eventType, std::any eventArg);

    static void Clear();
};
