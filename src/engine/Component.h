#pragma once

#include "engine/GameObject.h"
#include "engine/LifeToken.h"
#include "engine/Sequence.h"

#include <cstdint>

namespace engine {

// Behaviour attached to a GameObject. The engine calls, in this order over its life:
// Awake (once, when the object is first active), OnEnable (each time it becomes live), Start
// (once, before its first Update), Update and LateUpdate (every frame while live), OnDisable,
// OnDestroy. "Live" means enabled and its object active in the hierarchy.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* Owner() const { return m_Owner; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return m_Enabled && !m_Destroyed && m_Owner->ActiveInHierarchy(); }
    bool IsDestroyed() const { return m_Destroyed; }
    LifeToken Life() const { return m_Life.Token(); }

    // Destroys this component alone (OnDisable and OnDestroy run now).
    static void Destroy(Component* component);

    // Runs a delayed sequence owned by this component: it starts now, runs to its first wait,
    // and is stopped for good when the component is destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults do nothing and tell the engine so: a component that does not override them
    // is dropped from the frame walk after its first call.
    virtual void Update() { m_HasNoUpdate = true; }
    virtual void LateUpdate() { m_HasNoLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The window gained or lost the keyboard focus; the game keeps running either way.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Takes this component out of the LateUpdate walk until WakeLateUpdate, for one that has
    // nothing to do until something tells it. Woken, it runs again in its place in the order
    // (within the current frame's walk if that has not passed its place yet).
    void SleepLateUpdate();
    void WakeLateUpdate();
    // For a component whose LateUpdate only changes what shows (a figure's step, a badge): it
    // runs after the other LateUpdates and only in frames that are drawn (Engine::FrameIsDrawn),
    // so a fast-forward or a headless run pays nothing for it. Call it before the component is
    // first live, in its constructor.
    void LateUpdateInDrawnFramesOnly() { m_LateUpdateWhenDrawn = true; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentWalk;

    void BecomeLive();
    void BecomeDead();
    void EnsureAwake();
    void DestroyNow();

    GameObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_Live = false;
    bool m_HasNoUpdate = false;
    bool m_HasNoLateUpdate = false;
    bool m_LateUpdateAsleep = false;
    bool m_InUpdateWalk = false;
    bool m_InLateUpdateWalk = false;
    bool m_LateUpdateWhenDrawn = false;
    // Orders the walks: components keep their creation order wherever they rejoin.
    std::uint64_t m_CreationIndex = 0;
    // Where the engine keeps this component in its list.
    std::size_t m_EngineSlot = 0;
    LifeOwner m_Life;
};

} // namespace engine
