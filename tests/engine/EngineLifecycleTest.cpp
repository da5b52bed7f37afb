/*
 * Checks when and in what order the engine calls component hooks. Small components append labelled
 * strings to one shared list, and a test compares that list with the sequence it expects. Objects
 * are made and destroyed through static GameObject calls, while Step on the fixture's engine
 * advances one frame at a time, so what a hook records inside a call can be told apart from what
 * waits for a frame. The list keeps growing until a test clears it, so the place of each clear
 * decides which hooks an expectation covers. Lookup by path, clocks and scene loading are checked
 * directly through return values.
 */
#include "engine/Component.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Global because components of several types write to it. A test that does not clear it after
// building its objects finds their Awake and OnEnable entries at the front.
std::vector<std::string> g_Calls;

// The label comes first in each entry, so that several recorders in one test can be told apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : m_Label(std::move(label)) {}
    void Awake() override { g_Calls.push_back(m_Label + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(m_Label + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Label + ".Start"); }
    void Update() override { g_Calls.push_back(m_Label + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(m_Label + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(m_Label + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(m_Label + ".OnDestroy"); }
    // One hook carries both directions: true is recorded as Pause and false as Resume.
    void OnApplicationPause(bool paused) override {
        g_Calls.push_back(m_Label + (paused ? ".Pause" : ".Resume"));
    }

private:
    std::string m_Label;
};

class EngineLifecycle : public ::testing::Test {
protected:
    // The list outlives the fixture, so entries left by an earlier test have to go before the body
    // runs.
    void SetUp() override { g_Calls.clear(); }
    // GameObject::Create is given no engine, yet its objects run in this one. As a fixture member
    // it is built before the test body and is new for each test.
    Engine m_Engine;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(EngineLifecycle, RunsTheWholeLifeInOrder) {
    GameObject* object = GameObject::Create("A");
    // Awake and OnEnable run inside AddComponent, before any frame. Start is not among them.
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable"}));
    g_Calls.clear();

    // Two frames show that Start runs once, ahead of the first Update, while the other two hooks
    // repeat.
    m_Engine.Step(0.1);
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    g_Calls.clear();

    // Both closing hooks run inside Destroy, not in a later frame. The object count is read only
    // after one more Step.
    GameObject::Destroy(object);
    EXPECT_EQ(g_Calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
    m_Engine.Step(0.1);
    EXPECT_EQ(m_Engine.ObjectCount(), 0u);
}

TEST_F(EngineLifecycle, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = GameObject::Create("Parent");
    // The child's own switch stays on, but an inactive parent keeps it inactive. Adding a
    // component there runs no hook, and neither does a frame.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>("c");
    m_Engine.Step(0.1);
    EXPECT_TRUE(g_Calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (Calls{"c.Awake", "c.OnEnable"}));
    g_Calls.clear();
    // The parent going off gives the one OnDisable. Switching the child off while it is already
    // inactive records nothing, and the parent coming back does not enable it, because its own
    // switch is now off.
    parent->SetActive(false);
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (Calls{"c.OnDisable"}));
}

TEST_F(EngineLifecycle, DestroyTakesTheSubtreeAndExpiresLifeTokens) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* recorder = child->AddComponent<Recorder>("c");
    // Tokens are taken while both are alive. After Destroy only the tokens are asked, and the
    // child and recorder pointers are not used again.
    LifeToken objectLife = child->Life();
    LifeToken componentLife = recorder->Life();
    g_Calls.clear();

    GameObject::Destroy(parent);
    EXPECT_FALSE(objectLife.IsAlive());
    EXPECT_FALSE(componentLife.IsAlive());
    EXPECT_EQ(g_Calls, (Calls{"c.OnDisable", "c.OnDestroy"}));
    // No Step has run since Destroy, so the name stops being found at once.
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
    EXPECT_TRUE(LifeToken::Forever().IsAlive());
}

TEST_F(EngineLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            // Without this guard each frame would add another recorder and the second expectation
            // would grow.
            if (!m_Done) {
                m_Done = true;
                // This runs in the middle of the Update walk. Awake and OnEnable happen inside the
                // call, but the newcomer gets no LateUpdate in this frame, although that walk is
                // still to come.
                Owner()->AddComponent<Recorder>("late");
            }
        }
        bool m_Done = false;
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"late.Awake", "late.OnEnable"}));
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls,
              (Calls{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(EngineLifecycle, FindsObjectsByPath) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* layer = GameObject::Create("NormalLayer", canvas);
    GameObject* panel = GameObject::Create("UIGamePanel", layer);
    EXPECT_EQ(GameObject::Find("Canvas/NormalLayer/UIGamePanel"), panel);
    // FindChild takes a path relative to the object it is called on, so the path leaves out
    // "Canvas".
    EXPECT_EQ(canvas->FindChild("NormalLayer/UIGamePanel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/Missing"), nullptr);
    // Names are compared with case.
    EXPECT_EQ(GameObject::Find("canvas"), nullptr);
}

TEST_F(EngineLifecycle, ScaledAndRealTime) {
    m_Engine.Clock().TimeScale = 20.0f;
    // 0.5 seconds at scale 20 give a scaled delta of 10, while the unscaled delta and the real
    // time stay at 0.5.
    m_Engine.Step(0.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 10.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.5);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 10.0);
    EXPECT_EQ(Time::FrameCount(), 1u);
}

TEST_F(EngineLifecycle, PersistentObjectsSurviveSceneLoads) {
    // A scene is registered as a function that creates its objects.
    m_Engine.RegisterScene("Start", [] { GameObject::Create("StartThing"); });
    m_Engine.RegisterScene("Game", [] { GameObject::Create("GameThing"); });
    ASSERT_TRUE(m_Engine.LoadScene("Start"));
    GameObject* root = GameObject::Create("[GlobalObject]");
    GameObject::Create("[TimeManager]", root);
    // Only the root is passed, yet its child is still found under it after the load.
    m_Engine.DontDestroyOnLoad(root);

    auto load = m_Engine.LoadSceneAsync("Game");
    ASSERT_NE(load, nullptr);
    // While activation is held back, progress stops at 0.9 and the old scene stays in place, even
    // after twenty frames.
    load->AllowSceneActivation = false;
    for (int i = 0; i < 20; ++i) {
        m_Engine.Step(0.016);
    }
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    EXPECT_NE(GameObject::Find("StartThing"), nullptr);

    load->AllowSceneActivation = true;
    // One frame after the release is enough: the load is done, the old scene's object is gone and
    // the new scene's object exists.
    m_Engine.Step(0.016);
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(m_Engine.ActiveScene().Name(), "Game");
    EXPECT_EQ(GameObject::Find("StartThing"), nullptr);
    EXPECT_NE(GameObject::Find("GameThing"), nullptr);
    EXPECT_NE(GameObject::Find("[GlobalObject]/[TimeManager]"), nullptr);
    // An unregistered name gives null instead of a load object, so callers have to check before
    // using the result.
    EXPECT_EQ(m_Engine.LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(EngineLifecycle, ApplicationNotificationsReachLiveComponents) {
    GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject* hidden = GameObject::Create("B");
    hidden->AddComponent<Recorder>("b");
    // Switching B off records an OnDisable, which is why the list is cleared after this and not
    // before.
    hidden->SetActive(false);
    g_Calls.clear();
    m_Engine.NotifyApplicationPause(true);
    m_Engine.NotifyApplicationPause(false);
    EXPECT_EQ(g_Calls, (Calls{"a.Pause", "a.Resume"}));
}

namespace {
// Records only its start and one of the two frame calls, so the engine drops it from the other walk.
class StartAndUpdate : public Component {
public:
    explicit StartAndUpdate(std::string label) : m_Label(std::move(label)) {}
    void Start() override { g_Calls.push_back(m_Label + ".Start"); }
    void Update() override { g_Calls.push_back(m_Label + ".Update"); }

private:
    std::string m_Label;
};
class StartAndLateUpdate : public Component {
public:
    explicit StartAndLateUpdate(std::string label) : m_Label(std::move(label)) {}
    void Start() override { g_Calls.push_back(m_Label + ".Start"); }
    void LateUpdate() override { g_Calls.push_back(m_Label + ".LateUpdate"); }

private:
    std::string m_Label;
};
} // namespace

TEST_F(EngineLifecycle, WalksKeepCreationOrderWhileComponentsWithoutCallsDropOut) {
    GameObject* object = GameObject::Create("A");
    // Creation order is late, all, early. Start is called in the Update walk just before the
    // component's own Update, not in a pass of its own, so all.Update comes before early.Start. A
    // component without an Update still gets its Start there.
    object->AddComponent<StartAndLateUpdate>("late");
    auto* middle = object->AddComponent<Recorder>("all");
    object->AddComponent<StartAndUpdate>("early");
    g_Calls.clear();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"late.Start", "all.Start", "all.Update", "early.Start", "early.Update",
                              "late.LateUpdate", "all.LateUpdate"}));

    // Off and on again: back in its old place of both walks, not at their ends.
    middle->SetEnabled(false);
    // A frame has to pass while the component is off, so that coming back is tested against walks
    // that ran without it.
    m_Engine.Step(0.1);
    middle->SetEnabled(true);
    // Drops the OnDisable and OnEnable entries. The next frame then shows that enabling again does
    // not repeat Start.
    g_Calls.clear();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"all.Update", "early.Update", "late.LateUpdate", "all.LateUpdate"}));

    // Destroys one component and leaves its object alive, so the other two keep their calls and
    // their order.
    Component::Destroy(middle);
    g_Calls.clear();
    m_Engine.Step(0.1);
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"early.Update", "late.LateUpdate", "early.Update", "late.LateUpdate"}));
}

namespace {
// Changes only what shows, so its LateUpdate waits for drawn frames.
class ShowOnly : public StartAndLateUpdate {
public:
    explicit ShowOnly(std::string label) : StartAndLateUpdate(std::move(label)) {
        // Set in the constructor, so the choice is made before any hook of this component can run.
        LateUpdateInDrawnFramesOnly();
    }
};
// Switches the given objects on from its Update.
class Switcher : public Component {
public:
    void Update() override {
        g_Calls.push_back("switch.Update");
        for (GameObject* object : m_Targets) {
            object->SetActive(true);
        }
    }
    // Not owned. Filled in after AddComponent, and switched on again in each Update.
    std::vector<GameObject*> m_Targets;
};
} // namespace

TEST_F(EngineLifecycle, AShowOnlyLateUpdateRunsAfterTheOthersAndOnlyInDrawnFrames) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<ShowOnly>("show");
    object->AddComponent<StartAndLateUpdate>("late");
    // Start does not wait for a drawn frame: it comes in this first, undrawn one. Over three
    // frames late.LateUpdate runs three times and show.LateUpdate once, after late's, although
    // show was created first.
    m_Engine.Step(0.1, /*draw=*/false);
    m_Engine.Step(0.1, /*draw=*/false);
    m_Engine.Step(0.1, /*draw=*/true);
    EXPECT_EQ(g_Calls, (Calls{"show.Start", "late.Start", "late.LateUpdate", "late.LateUpdate",
                              "late.LateUpdate", "show.LateUpdate"}));
}

TEST_F(EngineLifecycle, ComponentsSwitchedOnDuringTheWalkRunInTheirPlace) {
    GameObject* before = GameObject::Create("Before");
    before->SetActive(false);
    before->AddComponent<StartAndUpdate>("before");
    // The order of creation sets the places in the walk: before, switch, after.
    auto* switcher = GameObject::Create("Switch")->AddComponent<Switcher>();
    GameObject* after = GameObject::Create("After");
    after->SetActive(false);
    after->AddComponent<StartAndUpdate>("after");
    switcher->m_Targets = {before, after};
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"switch.Update", "after.Start", "after.Update"}))
        << "one still to come runs this frame, one already passed waits";
    g_Calls.clear();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"before.Start", "before.Update", "switch.Update", "after.Update"}));

    // Switched off, and on again by the switcher after its place: back in it from the next frame.
    before->SetActive(false);
    g_Calls.clear();
    // The walk has passed the place of "before" when the switcher turns it on, so it misses this
    // frame. It returns in the next one without a second Start.
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"switch.Update", "after.Update"}));
    g_Calls.clear();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"before.Update", "switch.Update", "after.Update"}));
}

namespace {
// Leaves the LateUpdate walk after each call, waking another component first.
class Sleeper : public Component {
public:
    explicit Sleeper(std::string label) : m_Label(std::move(label)) {}
    void LateUpdate() override {
        g_Calls.push_back(m_Label);
        if (m_Wakes != nullptr) {
            // The other component is woken while this one is still awake; the sleep comes last.
            m_Wakes->Wake();
        }
        SleepLateUpdate();
    }
    void Wake() { WakeLateUpdate(); }
    // Not owned; null means that nobody is woken.
    Sleeper* m_Wakes = nullptr;

private:
    std::string m_Label;
};
} // namespace

TEST_F(EngineLifecycle, ASleepingLateUpdateWaitsUntilWokenAndRunsInItsPlace) {
    GameObject* object = GameObject::Create("A");
    auto* a = object->AddComponent<Sleeper>("a");
    auto* b = object->AddComponent<Sleeper>("b");
    auto* c = object->AddComponent<Sleeper>("c");
    m_Engine.Step(0.1);
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"a", "b", "c"})) << "asleep after their first call";

    g_Calls.clear();
    c->Wake();
    a->Wake();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"a", "c"})) << "creation order, whatever the order of waking";

    // Woken during the walk: one still to come runs this frame, one already past runs next frame.
    a->m_Wakes = c;
    // The two now wake each other, so a single wake from outside keeps both running frame after
    // frame until one link is cut.
    c->m_Wakes = a;
    a->Wake();
    g_Calls.clear();
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"a", "c"}));
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"a", "c", "a", "c"}));

    // c woke a once more; a sleeper switched off and on stays asleep (b never woke).
    a->m_Wakes = nullptr;
    b->SetEnabled(false);
    b->SetEnabled(true);
    g_Calls.clear();
    // The first of these frames runs a, which no longer wakes c. The second records nothing.
    m_Engine.Step(0.1);
    m_Engine.Step(0.1);
    EXPECT_EQ(g_Calls, (Calls{"a"}));
}
