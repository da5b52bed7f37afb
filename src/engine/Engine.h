#pragma once

#include "engine/ComponentWalk.h"
#include "engine/LifeToken.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// A pending scene load. Progress climbs to 0.9 while the scene "loads" and stops there until
// activation is allowed; then the new scene replaces the old one and IsDone turns true.
struct SceneLoad {
    std::string SceneName;
    float Progress = 0.0f;
    bool AllowSceneActivation = true;
    bool IsDone = false;
};

// Work that runs at a fixed place of every frame (tweens, navigation, rendering...).
class FrameSystem {
public:
    enum class Phase { Input, AfterUpdate, AfterLateUpdate, Render };
    virtual ~FrameSystem() = default;
    virtual void Step(const FrameClock& clock) = 0;
};

// The engine instance: owns every scene object, runs the frame, schedules sequences and loads
// scenes. One exists at a time (the program's or a test's), reached through Engine::Get().
// What the engine keeps beyond one instance (input, screen size, loaded resources, registered
// component types, fonts, the device clock...) is put back when the instance goes, so the next one starts as
// the first did.
//
// Frame order: input systems → Start/Update of live components (in creation order) →
// sequences and after-update systems (tweens) → LateUpdate → in drawn frames, the LateUpdate of
// components that only change what shows → render systems → scene activation and release of
// destroyed objects.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();
    // Puts the process-wide state back as it was at start-up; the destructor calls it. Loaded
    // resources and glyphs are dropped, so nothing made for one GL context reaches the next.
    static void ResetProcessState();

    // Runs one frame that lasted `realSeconds` of real time; without `draw` the render systems
    // sit it out (a fast-forward that need not be seen frame by frame).
    void Step(double realSeconds, bool draw = true);
    // Whether the frame being stepped is drawn (Step's `draw`). Work that only shows (a figure's
    // step animation, an effect's pieces, a label over a desk) may skip frames that are not: it
    // is put right again in the next drawn frame, before it is drawn.
    bool FrameIsDrawn() const { return m_FrameDrawn; }
    FrameClock& Clock() { return m_Clock; }

    // Scenes.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Replaces the active scene at once.
    bool LoadScene(const std::string& name);
    // Starts an asynchronous load; null (and a log line) for an unknown scene.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene() { return *m_ActiveScene; }
    Scene& PersistentScene() { return m_PersistentScene; }
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Frame systems, called in the order they were added within their phase.
    void AddSystem(FrameSystem::Phase phase, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    // Application notifications, delivered to every live component.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();

    // Sequences (used through Component::StartSequence).
    SequenceHandle StartSequence(Sequence sequence, Component* owner);
    void StopSequence(SequenceHandle handle);
    void StopSequencesOf(const Component* owner);
    std::size_t RunningSequenceCount() const;

    std::size_t ObjectCount() const { return m_Objects.size(); }

private:
    friend class GameObject;
    friend class Component;

    struct RunningSequence {
        std::uint64_t Id;
        Sequence::Handle Coroutine;
        const Component* Owner;
        LifeToken OwnerLife;
        bool Cancelled = false;
    };

    GameObject* NewObject(std::string name, GameObject* parent);
    void RegisterComponent(Component* component);
    // A component became live (after its OnEnable) or stopped being live (after its OnDisable).
    void OnComponentLive(Component* component);
    void OnComponentDead(Component* component);
    void OnComponentDestroyed(Component* component);
    void OnObjectDestroyed(GameObject* object);

    std::vector<Component*> ComponentsInCreationOrder() const;
    void RunSystems(FrameSystem::Phase phase);
    void RunUpdates();
    void RunLateUpdates(ComponentWalk& walk);
    ComponentWalk& LateUpdateWalkOf(const Component& component);
    static bool LeavesUpdateWalk(const Component& component);
    static bool LeavesLateUpdateWalk(const Component& component);
    void SleepLateUpdate(Component* component);
    void WakeLateUpdate(Component* component);
    void RunSequences();
    bool IsDue(const Sequence::promise_type& promise) const;
    bool Resume(RunningSequence& running);
    void AdvanceSceneLoads();
    void ActivateScene(const std::string& name);
    void ReleaseDestroyed();

    FrameClock m_Clock;
    bool m_FrameDrawn = true;
    // Every object and every component, in no order; each knows its slot.
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;
    // The frame walks, in creation order: the live components, less those found to have no
    // Update (or LateUpdate) once started and those asleep.
    ComponentWalk m_UpdateWalk{&Component::m_InUpdateWalk};
    ComponentWalk m_LateUpdateWalk{&Component::m_InLateUpdateWalk};
    ComponentWalk m_DrawnLateUpdateWalk{&Component::m_InLateUpdateWalk};
    std::uint64_t m_NextCreationIndex = 0;
    std::vector<GameObject*> m_ObjectsWithDestroyedComponents;
    std::vector<Component*> m_DestroyedComponents;
    std::vector<GameObject*> m_DestroyedObjects;
    bool m_HasDestroyed = false;
    std::unique_ptr<Scene> m_ActiveScene;
    Scene m_PersistentScene{"DontDestroyOnLoad"};
    std::map<std::string, SceneBuilder> m_SceneBuilders;
    std::vector<std::shared_ptr<SceneLoad>> m_SceneLoads;
    std::vector<std::pair<FrameSystem::Phase, FrameSystem*>> m_Systems;
    std::vector<RunningSequence> m_Sequences;
    std::uint64_t m_NextSequenceId = 1;
    std::uint64_t m_RunningSequenceId = 0;
};

} // namespace engine
