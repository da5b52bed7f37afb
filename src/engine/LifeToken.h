#pragma once

#include <memory>

namespace engine {

// A weak handle that tells whether an object is still alive. Callbacks bound to a destroyed
// owner check it and are dropped instead of being called.
class LifeToken {
public:
    LifeToken() = default;
    // A token that never expires: for callbacks that are not bound to a scene object.
    static LifeToken Forever();
    bool IsAlive() const { return m_Forever || !m_Alive.expired(); }
    bool IsBound() const { return !m_Forever; }

private:
    friend class LifeOwner;
    explicit LifeToken(std::weak_ptr<const void> alive) : m_Alive(std::move(alive)) {}
    std::weak_ptr<const void> m_Alive;
    bool m_Forever = false;
};

// Held by an object; its tokens expire when it ends (or when Kill is called).
class LifeOwner {
public:
    LifeOwner() : m_Alive(std::make_shared<char>(0)) {}
    LifeOwner(const LifeOwner&) = delete;
    LifeOwner& operator=(const LifeOwner&) = delete;
    LifeToken Token() const { return LifeToken(m_Alive); }
    void Kill() { m_Alive.reset(); }
    bool IsAlive() const { return m_Alive != nullptr; }

private:
    std::shared_ptr<const void> m_Alive;
};

inline LifeToken LifeToken::Forever() {
    LifeToken token;
    token.m_Forever = true;
    return token;
}

} // namespace engine
