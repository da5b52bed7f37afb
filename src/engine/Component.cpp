/*
 * Moves a component between live and dead as its enabled flag, its owner's activity and its
 * destruction dictate, telling the engine after each change. Sequences and LateUpdate sleep are
 * passed on to the engine, with the component as their key.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled || m_Destroyed) {
        return;
    }
    m_Enabled = enabled;
    // Under an inactive owner only the flag changes; BecomeLive reads it later.
    if (!m_Owner->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        BecomeLive();
    } else {
        BecomeDead();
    }
}

void Component::EnsureAwake() {
    if (!m_Awoken) {
        // Set first, so a nested call from Awake cannot run it twice.
        m_Awoken = true;
        Awake();
    }
}

void Component::BecomeLive() {
    if (m_Destroyed) {
        return;
    }
    EnsureAwake();
    // Awake may have disabled or destroyed the component or deactivated its owner, so everything
    // is checked again.
    if (m_Enabled && !m_Live && !m_Destroyed && m_Owner->ActiveInHierarchy()) {
        m_Live = true;
        OnEnable();
        Engine::Get().OnComponentLive(this);
    }
}

void Component::BecomeDead() {
    if (m_Live) {
        m_Live = false;
        OnDisable();
        Engine::Get().OnComponentDead(this);
    }
}

void Component::DestroyNow() {
    if (m_Destroyed) {
        return;
    }
    BecomeDead();
    m_Destroyed = true;
    // Only components that woke up were ever told they exist.
    if (m_Awoken) {
        OnDestroy();
    }
    // Life tokens still report alive during OnDestroy.
    m_Life.Kill();
    Engine::Get().OnComponentDestroyed(this);
}

void Component::Destroy(Component* component) {
    if (component != nullptr) {
        component->DestroyNow();
    }
}

void Component::SleepLateUpdate() {
    Engine::Get().SleepLateUpdate(this);
}

void Component::WakeLateUpdate() {
    Engine::Get().WakeLateUpdate(this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (m_Destroyed) {
        return {};
    }
    return Engine::Get().StartSequence(std::move(sequence), this);
}

void Component::StopSequence(SequenceHandle handle) {
    Engine::Get().StopSequence(handle);
}

void Component::StopAllSequences() {
    Engine::Get().StopSequencesOf(this);
}

} // namespace engine
