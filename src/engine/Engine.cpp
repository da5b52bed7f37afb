/*
 * Runs the game frame by frame and owns its objects, scenes and coroutine sequences. Step fixes
 * the order of a frame: input, updates, sequences, late updates, rendering, scene loads, and
 * finally the release of what was destroyed. Components are registered once, then join or leave
 * the update walks as they become live, fall asleep or die. Destruction and cancellation only mark
 * or queue an entry; ReleaseDestroyed and RunSequences do the actual removal later, so code that
 * is still running keeps valid memory beneath it.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* s_Instance = nullptr;
// Sums of frame times are not exact; a wait that is due "now" must not slip by a frame.
constexpr double WakeTolerance = 1e-9;
} // namespace

Engine::Engine() : m_ActiveScene(std::make_unique<Scene>("Untitled")) {
    assert(s_Instance == nullptr && "only one engine may exist at a time");
    s_Instance = this;
}

// Tears down in a fixed order. Destroy only queues the objects, so they are still in memory while
// the coroutine frames and their locals are destroyed, and s_Instance stays set until
// ReleaseDestroyed has finished, so destructors can still reach the engine.
Engine::~Engine() {
    for (Scene* scene : {m_ActiveScene.get(), &m_PersistentScene}) {
        // A copy, so the loop does not depend on what Destroy does to the scene's own list.
        auto roots = scene->Roots();
        for (GameObject* root : roots) {
            GameObject::Destroy(root);
        }
    }
    for (auto& running : m_Sequences) {
        running.Coroutine.destroy();
    }
    m_Sequences.clear();
    ReleaseDestroyed();
    s_Instance = nullptr;
    ResetProcessState();
}

Engine& Engine::Get() {
    assert(s_Instance != nullptr && "no engine exists");
    return *s_Instance;
}

bool Engine::Exists() {
    return s_Instance != nullptr;
}

// Advances one frame. With draw false the game logic still runs in full, but the late updates
// meant for drawn frames and the Render systems are skipped. The release comes last so that
// pointers to things destroyed earlier in the frame hold until then, unless a scene is activated
// in between.
void Engine::Step(double realSeconds, bool draw) {
    m_FrameDrawn = draw;
    m_Clock.Advance(realSeconds);
    RunSystems(FrameSystem::Phase::Input);
    RunUpdates();
    RunSequences();
    RunSystems(FrameSystem::Phase::AfterUpdate);
    RunLateUpdates(m_LateUpdateWalk);
    if (draw) {
        RunLateUpdates(m_DrawnLateUpdateWalk);
    }
    RunSystems(FrameSystem::Phase::AfterLateUpdate);
    if (draw) {
        RunSystems(FrameSystem::Phase::Render);
    }
    AdvanceSceneLoads();
    ReleaseDestroyed();
}

// The engine owns the new object and the caller only borrows the pointer. A child takes its
// parent's scene and active state and is not listed as a root; an object without a parent becomes
// a root of the active scene.
GameObject* Engine::NewObject(std::string name, GameObject* parent) {
    Scene* scene = parent ? parent->m_Scene : m_ActiveScene.get();
    m_Objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    GameObject* object = m_Objects.back().get();
    // The index into m_Objects, which lets ReleaseDestroyed find the entry without a search. It
    // must be kept up to date whenever an entry moves.
    object->m_EngineSlot = m_Objects.size() - 1;
    if (parent != nullptr) {
        object->m_Parent = parent;
        parent->m_Children.push_back(object);
        object->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    } else {
        scene->AddRoot(object);
    }
    return object;
}

bool Engine::LeavesUpdateWalk(const Component& component) {
    return !component.m_Live || component.m_HasNoUpdate;
}

bool Engine::LeavesLateUpdateWalk(const Component& component) {
    return !component.m_Live || component.m_HasNoLateUpdate || component.m_LateUpdateAsleep;
}

// The creation index stays with the component for life and gives the calling order, while the slot
// changes when ReleaseDestroyed moves entries. Joining the walks waits for OnComponentLive.
void Engine::RegisterComponent(Component* component) {
    component->m_CreationIndex = m_NextCreationIndex++;
    component->m_EngineSlot = m_Components.size();
    m_Components.push_back(component);
}

void Engine::OnComponentLive(Component* component) {
    if (!component->m_Live) {
        return; // its OnEnable switched it off again
    }
    if (!component->m_HasNoUpdate) {
        m_UpdateWalk.Join(component);
    }
    if (!component->m_HasNoLateUpdate && !component->m_LateUpdateAsleep) {
        LateUpdateWalkOf(*component).Join(component);
    }
}

void Engine::OnComponentDead(Component* component) {
    if (component->m_InUpdateWalk) {
        m_UpdateWalk.NoteLeaver();
    }
    if (component->m_InLateUpdateWalk) {
        LateUpdateWalkOf(*component).NoteLeaver();
    }
}

// The flag is read afresh on each call, so it must not change while the component is in a walk;
// otherwise the leaver would be reported to the wrong one.
ComponentWalk& Engine::LateUpdateWalkOf(const Component& component) {
    return component.m_LateUpdateWhenDrawn ? m_DrawnLateUpdateWalk : m_LateUpdateWalk;
}

void Engine::OnComponentDestroyed(Component* component) {
    // A destroyed owner is freed whole, so only a surviving owner needs its component list
    // cleaned. An owner may be queued twice; the second pass over it then finds nothing to erase.
    if (!component->m_Owner->m_Destroyed) {
        m_ObjectsWithDestroyedComponents.push_back(component->m_Owner);
    }
    m_DestroyedComponents.push_back(component);
    m_HasDestroyed = true;
}

void Engine::OnObjectDestroyed(GameObject* object) {
    m_DestroyedObjects.push_back(object);
    m_HasDestroyed = true;
}

void Engine::RunSystems(FrameSystem::Phase phase) {
    // Indexed, with the size read on each turn, because a system may add others during its Step
    // and make the list reallocate.
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        if (m_Systems[i].first == phase && m_Systems[i].second != nullptr) {
            m_Systems[i].second->Step(m_Clock);
        }
    }
}

void Engine::RunUpdates() {
    m_UpdateWalk.Run(
        m_NextCreationIndex,
        [this](Component* component) {
            if (!component->m_Live) {
                return;
            }
            if (!component->m_Started) {
                // Set before the call, so Start runs only once even if it switches the component
                // off. When enabled again, the component goes straight to Update.
                component->m_Started = true;
                component->Start();
                if (!component->m_Live) {
                    return;
                }
            }
            component->Update();
            if (component->m_HasNoUpdate) {
                // Started and without an update: nothing left for this walk to do.
                m_UpdateWalk.NoteLeaver();
            }
        },
        LeavesUpdateWalk);
}

void Engine::RunLateUpdates(ComponentWalk& walk) {
    walk.Run(
        m_NextCreationIndex,
        [&walk](Component* component) {
            // Start belongs to the update walk, so a component that has not been through it yet
            // gets no late update.
            if (component->m_Live && component->m_Started && !component->m_LateUpdateAsleep) {
                component->LateUpdate();
                if (component->m_HasNoLateUpdate) {
                    walk.NoteLeaver();
                }
            }
        },
        LeavesLateUpdateWalk);
}

void Engine::SleepLateUpdate(Component* component) {
    component->m_LateUpdateAsleep = true;
    if (component->m_InLateUpdateWalk) {
        LateUpdateWalkOf(*component).NoteLeaver();
    }
}

// For a component that is not live this only clears the flag; OnComponentLive then joins it to the
// walk later.
void Engine::WakeLateUpdate(Component* component) {
    component->m_LateUpdateAsleep = false;
    if (component->m_Live && !component->m_HasNoLateUpdate) {
        LateUpdateWalkOf(*component).Join(component);
    }
}

// Takes over the coroutine frame, which is destroyed in RunSequences or in the destructor. Without
// an owner the sequence gets a life token that lasts forever. An empty sequence yields a default
// handle.
SequenceHandle Engine::StartSequence(Sequence sequence, Component* owner) {
    Sequence::Handle coroutine = sequence.Release();
    if (!coroutine) {
        return {};
    }
    std::uint64_t id = m_NextSequenceId++;
    m_Sequences.push_back({id, coroutine, owner, owner ? owner->Life() : LifeToken::Forever()});
    // A sequence runs up to its first wait right away.
    Resume(m_Sequences.back());
    return {id};
}

bool Engine::Resume(RunningSequence& running) {
    // Copy what we need: resuming may start sequences and grow the list.
    Sequence::Handle coroutine = running.Coroutine;
    std::uint64_t id = running.Id;
    // Resumes can nest: a running sequence that starts another resumes it at once, so the outer id
    // has to be put back afterwards.
    std::uint64_t outer = m_RunningSequenceId;
    m_RunningSequenceId = id;
    coroutine.resume();
    m_RunningSequenceId = outer;
    if (coroutine.done()) {
        // Goes by id because the entry may have moved during the resume. The frame is only marked
        // here and is destroyed in RunSequences.
        StopSequence({id});
        return false;
    }
    return true;
}

// Only marks the entry, because a sequence may stop itself and its frame must not be destroyed
// while it is executing. An id that is no longer listed has no effect.
void Engine::StopSequence(SequenceHandle handle) {
    for (auto& running : m_Sequences) {
        if (running.Id == handle.Id) {
            running.Cancelled = true;
        }
    }
}

// A null owner matches the sequences that were started without one.
void Engine::StopSequencesOf(const Component* owner) {
    for (auto& running : m_Sequences) {
        if (running.Owner == owner) {
            running.Cancelled = true;
        }
    }
}

// The list's size would be too high, since cancelled entries and those with a dead owner stay in
// it until the next RunSequences.
std::size_t Engine::RunningSequenceCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Sequences.begin(), m_Sequences.end(),
                      [](const auto& running) { return !running.Cancelled && running.OwnerLife.IsAlive(); }));
}

bool Engine::IsDue(const Sequence::promise_type& promise) const {
    switch (promise.Wake) {
    case Sequence::WakeKind::Now:
        return true;
    case Sequence::WakeKind::ScaledTime:
        // The frame test holds back even a wait of zero seconds until WakeFrame. The tolerance
        // covers rounding: ten steps of 0.1 add up to 0.9999999999999999, which must still satisfy
        // a wait until 1.0.
        return m_Clock.FrameCount >= promise.WakeFrame &&
               m_Clock.TimeSinceStart + WakeTolerance >= promise.WakeAt;
    case Sequence::WakeKind::RealTime:
        return m_Clock.FrameCount >= promise.WakeFrame &&
               m_Clock.RealtimeSinceStartup + WakeTolerance >= promise.WakeAt;
    case Sequence::WakeKind::Frame:
        return m_Clock.FrameCount >= promise.WakeFrame;
    case Sequence::WakeKind::Condition:
        // The condition is not called before WakeFrame is reached, and a missing condition counts
        // as met.
        return m_Clock.FrameCount >= promise.WakeFrame && (!promise.Condition || promise.Condition());
    }
    return true;
}

void Engine::RunSequences() {
    // Entries are only erased below, so indices stay valid while sequences start new ones.
    const std::size_t count = m_Sequences.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& running = m_Sequences[i];
        if (running.Cancelled) {
            continue;
        }
        // Checked before resuming, so that a sequence does not run on with an owner that is gone.
        if (!running.OwnerLife.IsAlive()) {
            running.Cancelled = true;
            continue;
        }
        if (IsDue(running.Coroutine.promise())) {
            // Indexed again instead of using the reference, since a condition called by IsDue may
            // have started sequences and grown the list.
            Resume(m_Sequences[i]);
        }
    }
    // A partition keeps the cancelled entries intact at the end, where their frames can still be
    // destroyed; a plain remove would leave unspecified values there. Being stable, it also keeps
    // the starting order of the rest.
    auto finished = std::stable_partition(m_Sequences.begin(), m_Sequences.end(),
                                          [](const RunningSequence& running) { return !running.Cancelled; });
    for (auto it = finished; it != m_Sequences.end(); ++it) {
        it->Coroutine.destroy();
    }
    m_Sequences.erase(finished, m_Sequences.end());
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_SceneBuilders[std::move(name)] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name) {
    if (!m_SceneBuilders.contains(name)) {
        LogError(Concat("unknown scene ", name));
        return false;
    }
    ActivateScene(name);
    return true;
}

// The caller shares the SceneLoad with the engine: it reads Progress and IsDone and can hold back
// the switch through AllowSceneActivation. An unknown name gives nullptr.
std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    if (!m_SceneBuilders.contains(name)) {
        LogError(Concat("unknown scene ", name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->SceneName = name;
    m_SceneLoads.push_back(load);
    return load;
}

void Engine::AdvanceSceneLoads() {
    // Loading is spread over a few frames so that a progress bar has something to show.
    constexpr float ProgressPerFrame = 0.15f;
    for (std::size_t i = 0; i < m_SceneLoads.size(); ++i) {
        auto load = m_SceneLoads[i];
        // Progress stops at 0.9 until the scene is activated. Starting from 0, the sixth call
        // reaches it.
        load->Progress = std::min(0.9f, load->Progress + ProgressPerFrame);
        if (load->Progress >= 0.9f && load->AllowSceneActivation) {
            // Taken out before activation, because the scene's builder may request further loads
            // and change this list. The local shared pointer keeps the load alive for the lines
            // below.
            m_SceneLoads.erase(m_SceneLoads.begin() + static_cast<std::ptrdiff_t>(i));
            ActivateScene(load->SceneName);
            load->Progress = 1.0f;
            load->IsDone = true;
            return;
        }
    }
}

// The name must be registered, which both load methods check beforehand. The old scene's objects
// are freed before the new one is built, and the builder runs with the new scene already active,
// so that its parentless objects land there. Objects in the persistent scene are left alone.
void Engine::ActivateScene(const std::string& name) {
    auto roots = m_ActiveScene->Roots();
    for (GameObject* root : roots) {
        GameObject::Destroy(root);
    }
    ReleaseDestroyed();
    m_ActiveScene = std::make_unique<Scene>(name);
    m_SceneBuilders[name]();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    // Only roots can be moved between scenes, so a child is detached from its parent first.
    if (object->m_Parent != nullptr) {
        object->SetParent(nullptr);
    }
    if (object->m_Scene == &m_PersistentScene) {
        return;
    }
    object->m_Scene->RemoveRoot(object);
    // Moves the whole subtree with an explicit stack, because every descendant stores its own
    // scene pointer. Only the top object is listed as a root.
    std::vector<GameObject*> pending{object};
    while (!pending.empty()) {
        GameObject* current = pending.back();
        pending.pop_back();
        current->m_Scene = &m_PersistentScene;
        pending.insert(pending.end(), current->m_Children.begin(), current->m_Children.end());
    }
    m_PersistentScene.AddRoot(object);
}

// The pointer is borrowed, so a system must be removed before it goes away. Systems of the same
// phase run in the order they were added.
void Engine::AddSystem(FrameSystem::Phase phase, FrameSystem* system) {
    m_Systems.emplace_back(phase, system);
}

void Engine::RemoveSystem(FrameSystem* system) {
    std::erase_if(m_Systems, [system](const auto& entry) { return entry.second == system; });
}

// m_Components loses its order when entries are swapped out, hence the sort. The result is a copy,
// so components created by a callback do not disturb the caller's loop.
std::vector<Component*> Engine::ComponentsInCreationOrder() const {
    std::vector<Component*> components = m_Components;
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->m_CreationIndex < b->m_CreationIndex; });
    return components;
}

void Engine::NotifyApplicationPause(bool paused) {
    for (Component* component : ComponentsInCreationOrder()) {
        // Tested just before each call, since an earlier component's callback may have switched
        // this one off.
        if (component->m_Live) {
            component->OnApplicationPause(paused);
        }
    }
}

void Engine::NotifyApplicationFocus(bool focused) {
    for (Component* component : ComponentsInCreationOrder()) {
        if (component->m_Live) {
            component->OnApplicationFocus(focused);
        }
    }
}

void Engine::NotifyApplicationQuit() {
    for (Component* component : ComponentsInCreationOrder()) {
        if (component->m_Live) {
            component->OnApplicationQuit();
        }
    }
}

// The order matters: the walks drop their pointers first, then the engine's list reads each
// component's slot, and only then do the owners free their components.
void Engine::ReleaseDestroyed() {
    if (!m_HasDestroyed) {
        return;
    }
    // Cleared first, so that a destructor that destroys something more sets it again for the next
    // call.
    m_HasDestroyed = false;
    // Destroyed components are no longer live, so the walks' sweeps take them out.
    m_UpdateWalk.Sweep(LeavesUpdateWalk);
    m_LateUpdateWalk.Sweep(LeavesLateUpdateWalk);
    m_DrawnLateUpdateWalk.Sweep(LeavesLateUpdateWalk);
    // The engine's lists are unordered (the walks keep the order), so each destroyed entry is
    // swapped with the last one and dropped: the work is in proportion to what was destroyed.
    for (Component* component : m_DestroyedComponents) {
        const std::size_t slot = component->m_EngineSlot;
        // With five entries and slot 2 destroyed, the entry from slot 4 moves to slot 2 and takes
        // over that number. If the destroyed one is already last, this assigns it to itself.
        m_Components[slot] = m_Components.back();
        m_Components[slot]->m_EngineSlot = slot;
        m_Components.pop_back();
    }
    m_DestroyedComponents.clear();
    for (GameObject* object : m_ObjectsWithDestroyedComponents) {
        std::erase_if(object->m_Components, [](const auto& component) { return component->m_Destroyed; });
    }
    m_ObjectsWithDestroyedComponents.clear();
    // Index by index: a destructor may still destroy something.
    for (std::size_t i = 0; i < m_DestroyedObjects.size(); ++i) {
        const std::size_t slot = m_DestroyedObjects[i]->m_EngineSlot;
        std::swap(m_Objects[slot], m_Objects.back());
        m_Objects[slot]->m_EngineSlot = slot;
        // Frees the object and runs its destructor.
        m_Objects.pop_back();
    }
    m_DestroyedObjects.clear();
}

} // namespace engine
