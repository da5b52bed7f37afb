/*
 * Sends agents across a small hall whose navigation mesh is built from boxes, and checks how they
 * walk, turn, stop and report. The fixture holds an engine and a navigation system; a test spawns
 * an agent, gives it a destination and steps the engine, which answers the path request and then
 * moves the agent frame by frame. Listeners are registered with a life token that decides how long
 * they may be called. The last tests do without the fixture, to cover an agent with no navigation
 * system and one that outlasts it.
 */
#include "engine/nav/NavAgent.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/nav/NavSystem.h"
#include "support/TempDir.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60.0;
// West and East lie on the line z = 0, so the straight way between them runs through the block in
// the default hall.
const glm::vec3 West{-12.0f, 0.0f, 0.0f};
const glm::vec3 East{12.0f, 0.0f, 0.0f};

// A 40 x 20 floor with a block in the middle, between West and East.
NavGeometry Hall(std::vector<NavBox> obstacles = {{{-2.0f, 0.0f, -6.0f}, {2.0f, 3.0f, 6.0f}}}) {
    // Floor boxes come first, then obstacles. The floor's top is at y = 0, and the default block
    // covers z from -6 to 6 of a floor that reaches from -10 to 10, which leaves a passage of 4 at
    // each end.
    return {{{{-20.0f, -0.5f, -10.0f}, {20.0f, 0.0f, 10.0f}}}, std::move(obstacles)};
}

// World heading in degrees: 0 looks along +z, 90 along +x and -90 along -x. The arguments of atan2
// are x and z in that order for this reason.
float Yaw(const GameObject& object) {
    const glm::vec3 forward = object.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() { m_Nav.Mesh().Build(Hall()); }

    // SetPosition places the object in the world, so the given point holds under a moved or turned
    // parent too.
    NavAgent* Spawn(const glm::vec3& at, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create("Walker", parent);
        object->SetPosition(at);
        return object->AddComponent<NavAgent>();
    }
    // Adds up frame times in floating point, so rounding can cause one frame more than expected.
    // Checks that depend on the distance walked leave room for that.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += Frame) {
            m_Engine.Step(Frame);
        }
    }

    Engine m_Engine;
    // Declared after the engine, so it is created with the engine already there and destroyed
    // before it.
    NavSystem m_Nav;
};

} // namespace

TEST_F(NavAgentTest, WalksAroundTheBlockArrivesOnceAndStays) {
    NavAgent* agent = Spawn(West);
    int arrivals = 0;
    agent->OnArrived(LifeToken::Forever(), [&](NavAgent& arrived) {
        EXPECT_EQ(&arrived, agent);
        ++arrivals;
    });
    agent->SetDestination(East);
    // Setting a destination only files a request; the path is found during the next step, so the
    // agent waits at least until then.
    EXPECT_EQ(agent->GetState(), NavAgent::State::WaitingForPath);
    m_Engine.Step(Frame);
    EXPECT_EQ(agent->GetState(), NavAgent::State::Following);

    float farthestFromTheLine = 0.0f;
    // The limit of 600 frames, 10 s, turns an agent that gets stuck into a failed assertion rather
    // than an endless loop.
    for (int frame = 0; frame < 600 && !agent->HasArrived(); ++frame) {
        m_Engine.Step(Frame);
        const glm::vec3 at = agent->Owner()->Position();
        farthestFromTheLine = std::max(farthestFromTheLine, std::abs(at.z));
        EXPECT_FALSE(std::abs(at.x) < 2.0f && std::abs(at.z) < 6.0f)
            << "inside the block at " << at.x << "," << at.z;
    }
    ASSERT_TRUE(agent->HasArrived());
    EXPECT_EQ(arrivals, 1);
    // The block ends at |z| = 6, so getting farther than that from the line proves the detour.
    EXPECT_GT(farthestFromTheLine, 6.0f) << "went round the block";
    const glm::vec3 end = agent->Owner()->Position();
    EXPECT_LT(glm::distance(end, East), 0.05f);
    Run(1.0);
    // Compared exactly: an agent that has arrived must not drift or correct its position at all.
    EXPECT_EQ(agent->Owner()->Position(), end);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(NavAgentTest, WalksAtMaxSpeedInScaledTime) {
    // At z = 8 the way is clear of the block and runs along x, so the change in x is the distance
    // walked.
    NavAgent* agent = Spawn({-12.0f, 0.0f, 8.0f});
    agent->SetMaxSpeed(2.0f);
    agent->SetDestination({12.0f, 0.0f, 8.0f});
    m_Engine.Step(Frame); // the path comes
    const float startX = agent->Owner()->Position().x;
    Run(1.0);
    EXPECT_NEAR(agent->Owner()->Position().x - startX, 2.0f, 0.05f);
    m_Engine.Clock().TimeScale = 3.0f;
    Run(1.0);
    // Two units from the first second, plus 2 × 3 from the second at triple time, make 8.
    EXPECT_NEAR(agent->Owner()->Position().x - startX, 8.0f, 0.1f);
}

class NavAgentArrival : public NavAgentTest, public ::testing::WithParamInterface<float> {};

TEST_P(NavAgentArrival, StopsAsSoonAsItIsWithinTheRadius) {
    const float radius = GetParam();
    const glm::vec3 start{-12.0f, 0.0f, 8.0f};
    const glm::vec3 goal{8.0f, 0.0f, 8.0f};
    NavAgent* agent = Spawn(start);
    agent->SetArrivalRadius(radius);
    agent->SetDestination(goal);
    int frames = 0;
    while (!agent->HasArrived() && frames < 600) {
        m_Engine.Step(Frame);
        ++frames;
    }
    ASSERT_TRUE(agent->HasArrived());
    const float left = glm::distance(agent->Owner()->Position(), goal);
    // The longest distance the agent can cover in a frame. Stopping at the first frame within the
    // radius means it ends at most this far inside it: for a radius of 3, between 3 - oneFrame and
    // 3 from the goal.
    const float oneFrame = agent->MaxSpeed() * static_cast<float>(Frame);
    if (radius == 0.0f) {
        EXPECT_LT(left, 1e-4f);
    } else {
        EXPECT_LT(left, radius);
        // The walk is 20 long. A radius of 100 already covers the start, so there the distance
        // left is measured against 20.
        EXPECT_GT(left, std::min(radius, 20.0f) - oneFrame - 1e-3f) << "stopped at the first frame within";
    }
    const glm::vec3 stoppedAt = agent->Owner()->Position();
    Run(0.5);
    EXPECT_EQ(agent->Owner()->Position(), stoppedAt);
}

// 100: the fast-forward's radius, every walk ends in its first frame of walking.
INSTANTIATE_TEST_SUITE_P(Radii, NavAgentArrival, ::testing::Values(0.0f, 0.2f, 3.0f, 100.0f));

TEST_F(NavAgentTest, WithoutAWayTheAgentStaysAndItsOwnerIsTold) {
    // Replaces the fixture's mesh. The wall reaches from z = -11 to 11, beyond both edges of the
    // floor, so no gap is left to pass through.
    m_Nav.Mesh().Build(Hall({{{-0.2f, 0.0f, -11.0f}, {0.2f, 3.0f, 11.0f}}}));
    NavAgent* agent = Spawn(West);
    std::vector<bool> answers;
    agent->OnPath(LifeToken::Forever(), [&](NavAgent&, bool found) { answers.push_back(found); });
    agent->SetDestination(East);
    Run(1.0);
    // One answer for the whole second: an agent without a path does not keep asking.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(agent->GetState(), NavAgent::State::NoPath);
    EXPECT_TRUE(agent->Corners().empty());
    EXPECT_EQ(agent->Owner()->Position(), West);
}

TEST_F(NavAgentTest, CanMoveOffFreezesTheAgentAndOnLetsItWalkOn) {
    NavAgent* agent = Spawn(West);
    agent->SetDestination(East);
    Run(0.5);
    agent->SetCanMove(false);
    const glm::vec3 frozenAt = agent->Owner()->Position();
    const glm::quat frozenFacing = agent->Owner()->Rotation();
    Run(1.0);
    EXPECT_EQ(agent->Owner()->Position(), frozenAt);
    EXPECT_EQ(agent->Owner()->Rotation(), frozenFacing);
    // Following means the agent has a path, not that it is moving, so a frozen agent keeps this
    // state and can walk on without a new request.
    EXPECT_EQ(agent->GetState(), NavAgent::State::Following);
    agent->SetCanMove(true);
    Run(10.0);
    EXPECT_TRUE(agent->HasArrived());
}

TEST_F(NavAgentTest, AnAgentAskedToWaitBeforeItsPathComesStandsUntilAllowed) {
    NavAgent* agent = Spawn(West);
    agent->SetCanMove(false);
    agent->SetDestination(East);
    Run(0.5);
    EXPECT_EQ(agent->GetState(), NavAgent::State::Following);
    EXPECT_EQ(agent->Owner()->Position(), West);
    agent->SetCanMove(true);
    Run(0.5);
    EXPECT_NE(agent->Owner()->Position(), West);
}

TEST_F(NavAgentTest, TurnsTowardItsWayAtTheTurnSpeed) {
    // Facing +z, sent along -x: a quarter turn to make.
    NavAgent* agent = Spawn({10.0f, 0.0f, 8.0f});
    agent->SetTurnSpeed(90.0f);
    agent->SetDestination({-10.0f, 0.0f, 8.0f});
    m_Engine.Step(Frame); // the path comes, and the agent sets off in the same frame
    EXPECT_NEAR(Yaw(*agent->Owner()), -90.0f * Frame, 0.01f);
    m_Engine.Step(0.5);
    EXPECT_NEAR(Yaw(*agent->Owner()), -90.0f * Frame - 45.0f, 0.01f);
    // At 90 degrees per second the first frame turns 1.5 degrees and the half second after it 45,
    // which makes -46.5. Another 45 would overshoot to -91.5, so the turn has to stop at -90.
    m_Engine.Step(0.5);
    EXPECT_NEAR(Yaw(*agent->Owner()), -90.0f, 0.01f);
    m_Engine.Step(0.5);
    EXPECT_NEAR(Yaw(*agent->Owner()), -90.0f, 0.01f);
}

TEST_F(NavAgentTest, OneRequestPerNewDestination) {
    NavAgent* agent = Spawn(West);
    agent->SetDestination(East);
    agent->SetDestination(East);
    EXPECT_EQ(m_Nav.Requests().PendingCount(), 1u);
    agent->SetDestination({12.0f, 0.0f, 5.0f});
    EXPECT_EQ(m_Nav.Requests().PendingCount(), 1u) << "the abandoned request is cancelled";
    m_Engine.Step(Frame);
    // The agent already follows a path to this point, so repeating the destination must not file a
    // request.
    agent->SetDestination({12.0f, 0.0f, 5.0f});
    EXPECT_EQ(m_Nav.Requests().PendingCount(), 0u);
    Run(10.0);
    EXPECT_LT(glm::distance(agent->Owner()->Position(), glm::vec3(12.0f, 0.0f, 5.0f)), 0.05f);
}

TEST_F(NavAgentTest, DestroyedRequestersAndOwnersAreNeverCalled) {
    NavAgent* doomed = Spawn(West);
    bool doomedAnswered = false;
    doomed->OnPath(LifeToken::Forever(), [&](NavAgent&, bool) { doomedAnswered = true; });
    doomed->SetDestination(East);
    // Destroyed while its request is still pending, before any step could answer it.
    GameObject::Destroy(doomed->Owner());

    auto* owner = GameObject::Create("Owner")->AddComponent<Component>();
    NavAgent* walker = Spawn({10.0f, 0.0f, 8.0f});
    bool ownerCalled = false;
    // Tied to the owner's life instead of Forever: destroying that component must silence this
    // listener, while the walker itself still arrives.
    walker->OnArrived(owner->Life(), [&](NavAgent&) { ownerCalled = true; });
    walker->SetDestination({11.0f, 0.0f, 8.0f});
    Component::Destroy(owner);
    Run(1.0);
    EXPECT_FALSE(doomedAnswered);
    EXPECT_TRUE(walker->HasArrived());
    EXPECT_FALSE(ownerCalled);
    EXPECT_EQ(m_Nav.AgentCount(), 1u);
}

TEST_F(NavAgentTest, AnArrivalMaySendTheAgentOn) {
    NavAgent* agent = Spawn({-12.0f, 0.0f, 8.0f});
    const std::vector<glm::vec3> stops{{-8.0f, 0.0f, 8.0f}, {-8.0f, 0.0f, -8.0f}, {-12.0f, 0.0f, -8.0f}};
    std::size_t reached = 0;
    agent->OnArrived(LifeToken::Forever(), [&](NavAgent& arrived) {
        // Counts first and then looks up the next stop, so the third arrival finds no further stop
        // and the agent stays. The new destination is set from inside the arrival callback and
        // must survive its return.
        if (++reached < stops.size()) {
            arrived.SetDestination(stops[reached]);
        }
    });
    agent->SetDestination(stops[0]);
    Run(10.0);
    EXPECT_EQ(reached, stops.size());
    EXPECT_LT(glm::distance(agent->Owner()->Position(), stops.back()), 0.05f);
}

TEST_F(NavAgentTest, AChildOfAMovedParentWalksToTheWorldDestination) {
    GameObject* crowd = GameObject::Create("Crowd");
    crowd->SetPosition({5.0f, 0.0f, 2.0f});
    // Moved and turned, so local and world coordinates differ. An agent that wrote points of its
    // path as local positions would end up elsewhere.
    crowd->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    NavAgent* agent = Spawn(West, crowd);
    agent->SetDestination(East);
    Run(10.0);
    ASSERT_TRUE(agent->HasArrived());
    EXPECT_LT(glm::distance(agent->Owner()->Position(), East), 0.05f);
}

TEST_F(NavAgentTest, AWallBuiltAcrossItsWayMakesTheAgentFindANewOne) {
    m_Nav.Mesh().Build(Hall({}));
    NavAgent* agent = Spawn(West);
    std::vector<bool> answers;
    agent->OnPath(LifeToken::Forever(), [&](NavAgent&, bool found) { answers.push_back(found); });
    agent->SetDestination(East);
    Run(0.5);
    // Two corners are just the start and the end, with no bend between them.
    ASSERT_EQ(agent->Corners().size(), 2u) << "straight across the empty hall";

    // A wall across the hall with a doorway at its northern end; rebuilding elsewhere asks nothing.
    const NavBox wall{{-0.2f, 0.0f, -11.0f}, {0.2f, 3.0f, 6.0f}};
    const NavGeometry walled = Hall({wall});
    // This area is a far corner of the hall, well away from the agent's line at z = 0, so its path
    // stays valid.
    EXPECT_GT(m_Nav.RebuildTiles(walled, {{-19.0f, -1.0f, 8.5f}, {-18.0f, 1.0f, 9.5f}}), 0);
    EXPECT_EQ(m_Nav.Requests().PendingCount(), 0u);
    // The area now covers the wall, which cuts the agent's path. That alone triggers a new
    // request, without another SetDestination.
    EXPECT_GT(m_Nav.RebuildTiles(walled, wall), 0);
    EXPECT_EQ(m_Nav.Requests().PendingCount(), 1u);
    EXPECT_EQ(agent->GetState(), NavAgent::State::Following) << "it walks on meanwhile";

    for (int frame = 0; frame < 900 && !agent->HasArrived(); ++frame) {
        m_Engine.Step(Frame);
        const glm::vec3 at = agent->Owner()->Position();
        EXPECT_FALSE(std::abs(at.x) < 0.2f && at.z < 6.0f) << "through the wall at z = " << at.z;
    }
    EXPECT_TRUE(agent->HasArrived());
    // The listener hears of the replacement path just as it did of the first one.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(NavAgentTest, AnAgentMovedByHandWalksOnFromThere) {
    NavAgent* agent = Spawn({-12.0f, 0.0f, 8.0f});
    agent->SetDestination({12.0f, 0.0f, 8.0f});
    Run(0.5);
    // Sets the agent 1 to the side and back at the start of its walk. It must go on from the
    // object's present position, so after one frame it is still within 0.1 of this point.
    agent->Owner()->SetPosition({-12.0f, 0.0f, 7.0f});
    m_Engine.Step(Frame);
    EXPECT_LT(glm::distance(agent->Owner()->Position(), glm::vec3(-12.0f, 0.0f, 7.0f)), 0.1f)
        << "not put back where it was";
    Run(10.0);
    EXPECT_LT(glm::distance(agent->Owner()->Position(), glm::vec3(12.0f, 0.0f, 8.0f)), 0.05f);
}

TEST_F(NavAgentTest, ADisabledAgentStandsAndWalksOnWhenEnabled) {
    NavAgent* agent = Spawn(West);
    agent->SetDestination(East);
    Run(0.5);
    agent->SetEnabled(false);
    EXPECT_EQ(m_Nav.AgentCount(), 0u);
    const glm::vec3 at = agent->Owner()->Position();
    Run(1.0);
    EXPECT_EQ(agent->Owner()->Position(), at);
    // No new destination is given: the agent has to remember the one it had before being disabled.
    agent->SetEnabled(true);
    Run(10.0);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_LT(glm::distance(agent->Owner()->Position(), East), 0.05f);
}

TEST(NavAgentAlone, WithoutANavSystemTheAgentLogsAndStays) {
    Engine engine;
    // Created before the step so that the message written during it is caught.
    testsupport::LogCapture log;
    GameObject* object = GameObject::Create("Lost");
    NavAgent* agent = object->AddComponent<NavAgent>();
    agent->SetDestination(East);
    engine.Step(Frame);
    EXPECT_EQ(agent->GetState(), NavAgent::State::NoPath);
    EXPECT_TRUE(log.Contains("no NavSystem"));
    EXPECT_EQ(object->Position(), glm::vec3(0.0f));
}

TEST(NavAgentAlone, AgentsOutliveTheirNavSystemSafely) {
    Engine engine;
    NavAgent* agent = nullptr;
    {
        NavSystem nav;
        nav.Mesh().Build(Hall());
        agent = GameObject::Create("Walker")->AddComponent<NavAgent>();
        agent->Owner()->SetPosition(West);
        agent->SetDestination(East);
    }
    EXPECT_EQ(agent->GetState(), NavAgent::State::Idle) << "its request went with the system";
    // Steps once with the agent alive and once after its destruction, since both must work without
    // reaching for the system that is gone.
    engine.Step(Frame);
    GameObject::Destroy(agent->Owner());
    engine.Step(Frame);
}
