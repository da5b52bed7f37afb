/*
 * Drives a PathMover along a square of waypoints by stepping the engine, and checks where it
 * stands, which callbacks ran and what state it is in. The fixture registers a callback for each
 * waypoint and one for the path's end; they fill m_Reached and m_Ends, which the tests compare
 * with the seconds driven. With one second per side, the three sides take three seconds.
 * PathMoverStops overrides Reached to pause the mover from inside its own callback.
 */
#include "engine/PathMover.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TempDir.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A square road of four 10-unit sides' worth of waypoints, driven at 10 units a second: one
// second from waypoint to waypoint.
const std::vector<glm::vec3> Road{
    {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 10.0f}};

class PathMoverTest : public ::testing::Test {
protected:
    PathMoverTest() {
        m_Mover->SetPath(Road);
        m_Mover->SetSpeed(10.0f);
        for (std::size_t i = 0; i < Road.size(); ++i) {
            // The index is captured by value because the loop variable is gone when the callback
            // runs. Callbacks run during engine steps, after construction, so Reached reaches the
            // derived class's override.
            m_Mover->OnWaypoint(i, LifeToken::Forever(), [this, i] { Reached(i); });
        }
        m_Mover->OnPathEnd(LifeToken::Forever(), [this] { ++m_Ends; });
    }
    // What a waypoint callback does besides being counted.
    virtual void Reached(std::size_t index) {
        m_Reached.push_back(index);
        EXPECT_LT(glm::distance(Position(), Road[index]), 1e-4f) << "the object stands on its waypoint";
    }
    void Run(double seconds, double frame = 0.1) {
        // Rounding matters because 0.3 / 0.1 is slightly below 3 in floating point and truncation
        // would lose a frame. The time run can differ from the time asked: 4.0 seconds in
        // 0.7-second frames is 6 frames, or 4.2 seconds.
        for (long i = std::lround(seconds / frame); i > 0; --i) {
            m_Engine.Step(frame);
        }
    }
    glm::vec3 Position() const { return m_Mover->Owner()->Position(); }

    // Declared before m_Mover so that the engine exists when the object is created, and is
    // destroyed after the other members.
    Engine m_Engine;
    PathMover* m_Mover = GameObject::Create("Bus")->AddComponent<PathMover>();
    std::vector<std::size_t> m_Reached;
    int m_Ends = 0;
};

const std::vector<std::size_t> EveryWaypoint{0, 1, 2, 3};

class PathMoverFrames : public PathMoverTest, public ::testing::WithParamInterface<double> {};

// The path lasts three seconds, so the single 4-second frame passes every waypoint in one step.
// Reached still finds the object on each waypoint, so it must be moved there before the callback
// runs.
TEST_P(PathMoverFrames, CallbacksRunInOrderOncePerPassHoweverLongTheFrames) {
    m_Mover->Play();
    Run(4.0, GetParam());
    EXPECT_EQ(m_Reached, EveryWaypoint);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(m_Mover->GetState(), PathMover::State::Finished);
    EXPECT_EQ(m_Mover->LastWaypoint(), 3);
    EXPECT_LT(glm::distance(Position(), Road.back()), 1e-4f);
    // Another second after the end must not report anything again.
    Run(1.0);
    EXPECT_EQ(m_Reached.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, PathMoverFrames, ::testing::Values(1.0 / 60.0, 0.7, 4.0));

TEST_F(PathMoverTest, MovesAtItsSpeedAlongTheSegments) {
    m_Mover->Play();
    Run(0.5);
    EXPECT_LT(glm::distance(Position(), glm::vec3(5.0f, 0.0f, 0.0f)), 1e-3f);
    Run(1.0);
    // 1.5 seconds at 10 units a second is 15 units: 10 along x, then 5 along z.
    EXPECT_LT(glm::distance(Position(), glm::vec3(10.0f, 0.0f, 5.0f)), 1e-3f) << "round the corner";
}

TEST_F(PathMoverTest, ScaledTimeFollowsTheGameSpeedAndUnscaledTimeDoesNot) {
    // At double speed half a second drives 10 units and reaches waypoint 1; in unscaled time it
    // drives 5 and reports only the start.
    m_Engine.Clock().TimeScale = 2.0f;
    m_Mover->Play();
    Run(0.5);
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0, 1}));
    m_Mover->Reset();
    m_Reached.clear();
    m_Mover->SetUnscaledTime(true);
    m_Mover->Play();
    Run(0.5);
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0}));
}

// Pauses at waypoint 1 for two seconds, at waypoint 2 until resumed.
class PathMoverStops : public PathMoverTest {
protected:
    void Reached(std::size_t index) override {
        // Runs first so that the waypoint is recorded and its position checked before the pause.
        PathMoverTest::Reached(index);
        if (index == 1) {
            m_Mover->Pause(2.0f);
        } else if (index == 2) {
            m_Mover->Pause();
        }
    }
};

TEST_F(PathMoverStops, PauseForSecondsGoesOnByItselfAndPauseWaitsForResume) {
    m_Mover->Play();
    // 0.1-second frames: waypoint 1 at 1.0 s, the pause until 3.0 s, waypoint 2 at 4.0 s.
    Run(2.9);
    EXPECT_EQ(m_Mover->GetState(), PathMover::State::Paused);
    EXPECT_LT(glm::distance(Position(), Road[1]), 1e-4f);
    // Now at 3.5 seconds: the pause ended at 3.0, and half a second of driving covers half the
    // side.
    Run(0.6);
    EXPECT_LT(glm::distance(Position(), glm::vec3(10.0f, 0.0f, 5.0f)), 1e-3f);
    // Much longer than the timed pause, to show that the pause at waypoint 2 has no end of its
    // own.
    Run(10.0);
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_LT(glm::distance(Position(), Road[2]), 1e-4f);
    m_Mover->Resume();
    Run(1.0);
    EXPECT_EQ(m_Reached, EveryWaypoint);
    EXPECT_EQ(m_Mover->GetState(), PathMover::State::Finished);
}

TEST_F(PathMoverStops, ATimedPauseCountsFromTheMomentTheWaypointIsReached) {
    m_Mover->Play();
    // One 3.5-second frame: 1 s to waypoint 1, 2 s paused, half a second on toward waypoint 2.
    m_Engine.Step(3.5);
    // The time left over after the pause has to be carried on within the same frame, or the object
    // would still stand at waypoint 1.
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0, 1}));
    EXPECT_LT(glm::distance(Position(), glm::vec3(10.0f, 0.0f, 5.0f)), 1e-3f);
}

TEST_F(PathMoverTest, ResetGoesBackToTheStartAndTheCallbacksRunAgain) {
    m_Mover->Play();
    Run(2.5);
    m_Mover->Reset();
    EXPECT_EQ(m_Mover->GetState(), PathMover::State::Stopped);
    // -1 means that no waypoint has been reached yet.
    EXPECT_EQ(m_Mover->LastWaypoint(), -1);
    EXPECT_EQ(Position(), Road[0]);
    Run(1.0);
    EXPECT_EQ(Position(), Road[0]) << "a reset mover stands until played";
    m_Reached.clear();
    m_Mover->Play();
    Run(4.0);
    EXPECT_EQ(m_Reached, EveryWaypoint);
    // Played again after the end: from the start once more.
    m_Reached.clear();
    m_Mover->Play();
    Run(4.0);
    EXPECT_EQ(m_Reached, EveryWaypoint);
    // The first drive was reset at 2.5 seconds, before the end, so only the two full drives count.
    EXPECT_EQ(m_Ends, 2);
}

TEST_F(PathMoverTest, StopStandsAndPlayGoesOnFromThere) {
    m_Mover->Play();
    Run(1.5);
    m_Mover->Stop();
    const glm::vec3 stoppedAt = Position();
    m_Mover->Resume();
    Run(1.0);
    EXPECT_EQ(Position(), stoppedAt) << "Resume does not undo Stop";
    m_Mover->Play();
    // Driving goes on from 1.5 to 2.0 seconds, which adds waypoint 2 without reporting 0 and 1
    // again.
    Run(0.5);
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(PathMoverTest, ALoopGoesRoundAgainAndReportsEveryPass) {
    m_Mover->SetLoop(true);
    m_Mover->Play();
    Run(7.5);
    // From the last waypoint straight back onto the start: passes begin at 0, 3 and 6 seconds.
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    // The path ends at 3 and 6 seconds, and at each of those moments the last waypoint and the
    // start are reported together.
    EXPECT_EQ(m_Ends, 2);
    EXPECT_EQ(m_Mover->GetState(), PathMover::State::Playing);
}

// One pass over a single point uses up no time, so a loop that ran until the frame's time was
// spent would never finish.
TEST_F(PathMoverTest, APathOfNoLengthDoesNotHangTheFrame) {
    m_Mover->SetPath({{3.0f, 0.0f, 3.0f}});
    int reached = 0;
    m_Mover->OnWaypoint(0, LifeToken::Forever(), [&] { ++reached; });
    m_Mover->SetLoop(true);
    m_Mover->Play();
    Run(0.3);
    EXPECT_EQ(reached, 3) << "once a frame";
}

TEST_F(PathMoverTest, TurnsToFaceItsWayAtTheTurnSpeed) {
    m_Mover->SetTurnSpeed(90.0f);
    m_Mover->Play();
    const auto yaw = [this] {
        // atan2(x, z) makes 0 degrees face +z and 90 degrees face +x.
        const glm::vec3 forward = m_Mover->Owner()->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    // Facing +z at first: half a second turns it halfway to +x, the first side's direction.
    Run(0.5, 0.01);
    EXPECT_NEAR(yaw(), 45.0f, 1.0f);
    // Stops at 0.99 seconds, just short of the corner, where the turn to +x is nearly complete.
    Run(0.49, 0.01);
    EXPECT_NEAR(yaw(), 90.0f, 1.0f);
    // Round the corner, half a second turns it halfway to +z (give or take the frame or two
    // around the corner, 0.9 degrees each).
    Run(0.51, 0.01);
    EXPECT_NEAR(yaw(), 45.0f, 2.0f);
}

TEST_F(PathMoverTest, CallbacksOfADestroyedOwnerAreDroppedAndLaterOnesReplaceEarlier) {
    Component* owner = GameObject::Create("Controller")->AddComponent<Component>();
    bool ownerCalled = false;
    // This replaces the fixture's callback for waypoint 1 and is tied to the owner's life. Once
    // the owner is destroyed nothing runs there, and the earlier callback does not come back, so
    // m_Reached lacks 1 as well as 2.
    m_Mover->OnWaypoint(1, owner->Life(), [&] { ownerCalled = true; });
    int replaced = 0;
    m_Mover->OnWaypoint(2, LifeToken::Forever(), [&] { ++replaced; });
    Component::Destroy(owner);
    m_Mover->Play();
    Run(4.0);
    EXPECT_FALSE(ownerCalled);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(m_Reached, (std::vector<std::size_t>{0, 3}));
}

TEST(PathMover, PlayingWithoutAPathLogsAndStands) {
    Engine engine;
    // Capturing starts before Play so that the message is caught.
    testsupport::LogCapture log;
    auto* mover = GameObject::Create("Car")->AddComponent<PathMover>();
    mover->Play();
    engine.Step(0.1);
    EXPECT_EQ(mover->GetState(), PathMover::State::Stopped);
    EXPECT_TRUE(log.Contains("no path"));
}

} // namespace
