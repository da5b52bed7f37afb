/*
 * Tests a single passenger apart from the airport's services: how long it waits, how it walks to a
 * target, and what its emoji and its body show. OnePassenger gets it through the normal spawning
 * path, with both states null, and hands back the pointer. Each test then starts a timer or a
 * walk, moves game time on with Step and counts callbacks in local variables, which must live as
 * long as the callback may run.
 */
#include "TargetPointBaseFixture.h"
#include "core/GlobalData.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

class PeoplePlayerTest : public PassengerTest {
protected:
    PeoplePlayer* OnePassenger() {
        // The recorder has to exist before Spawn, because the first passenger comes during that
        // call. If none came, at(0) throws instead of reading past the end.
        StateChangeRecorder recorder;
        Spawn(1, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
        return recorder.Changes.at(0).Passenger;
    }
};

struct PatienceCase {
    double Seconds;
    bool GaveUp;
};

class PatienceTest : public PeoplePlayerTest, public ::testing::WithParamInterface<PatienceCase> {};

TEST_P(PatienceTest, RunsOutAfterFiftyGameSeconds) {
    PeoplePlayer* passenger = OnePassenger();
    int calls = 0;
    passenger->SetLeave([&calls](PeoplePlayer*) { ++calls; });
    Step(GetParam().Seconds);
    EXPECT_EQ(calls, GetParam().GaveUp ? 1 : 0);
    // IsLeaving reads the other way round from what one might expect: it is true while patience is
    // still running and false once it has run out. The 120 s case spans two full periods and still
    // allows one call.
    EXPECT_EQ(passenger->IsLeaving(), !GetParam().GaveUp);
}

INSTANTIATE_TEST_SUITE_P(Seconds, PatienceTest,
                         ::testing::Values(PatienceCase{49.0, false}, PatienceCase{50.1, true},
                                           PatienceCase{120.0, true}));

TEST_F(PeoplePlayerTest, SettingPatienceAgainRestartsItWithTheNewCallback) {
    PeoplePlayer* passenger = OnePassenger();
    int first = 0;
    int second = 0;
    passenger->SetLeave([&first](PeoplePlayer*) { ++first; });
    Step(30.0);
    passenger->SetLeave([&second](PeoplePlayer*) { ++second; });
    // This is 79 s after the first SetLeave but 49 s after the second, so a first timer left
    // running would have fired by now. The next step reaches 50.1 s.
    Step(49.0);
    EXPECT_EQ(first + second, 0);
    Step(1.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PeoplePlayerTest, WalksOverTheMeshAndArrivesOnceFacingTheTarget) {
    PeoplePlayer* passenger = OnePassenger();
    engine::GameObject* target = Marker("Target", {-50.0f, 0.0f, 5.0f});
    target->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    int arrivals = 0;
    passenger->StartMove(target, [&arrivals](PeoplePlayer*) { ++arrivals; });
    Step(1.0);
    EXPECT_EQ(arrivals, 0) << "11 units at 5 per second take longer than a second";
    // Four seconds at 5 units a second cover 20 units, enough for the 11 of this walk.
    Step(3.0);
    EXPECT_EQ(arrivals, 1);
    // The comparison is exact because arriving puts the passenger on the target's own x and z,
    // 0.01 above its height. It also takes the target's direction: a turn of 90 degrees about y
    // faces along +x.
    EXPECT_EQ(passenger->Owner()->Position(), glm::vec3(-50.0f, 0.01f, 5.0f));
    EXPECT_NEAR(glm::dot(passenger->Owner()->Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
    EXPECT_EQ(passenger->GetTarget(), nullptr);
}

TEST_F(PeoplePlayerTest, ALargeArrivalRadiusEndsEveryWalkOnTheNextFrame) {
    // The radius is larger than the distance to the target, so the first frame already counts as
    // arrival, and the passenger is placed on the target without walking there.
    GlobalData::Instance().PeopleToTarget = 100.0f;
    PeoplePlayer* passenger = OnePassenger();
    engine::GameObject* target = Marker("Far", {30.0f, 0.0f, 20.0f});
    int arrivals = 0;
    passenger->StartMove(target, [&arrivals](PeoplePlayer*) { ++arrivals; });
    Step(Frame);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(passenger->Owner()->Position(), glm::vec3(30.0f, 0.01f, 20.0f));
}

TEST_F(PeoplePlayerTest, APointOffTheWalkableFloorIsStillReached) {
    PeoplePlayer* passenger = OnePassenger();
    // Beyond the edge of the floor: the mesh gives no way there.
    engine::GameObject* target = Marker("OffMesh", {-60.0f, 0.0f, 70.0f});
    int arrivals = 0;
    passenger->StartMove(target, [&arrivals](PeoplePlayer*) { ++arrivals; });
    Step(20.0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PeoplePlayerTest, ANewDestinationReplacesTheOldOneWithoutCallingIt) {
    PeoplePlayer* passenger = OnePassenger();
    int old = 0;
    int replacement = 0;
    passenger->StartMove(Marker("Old", {-55.0f, 0.0f, 0.0f}), [&old](PeoplePlayer*) { ++old; });
    // At 5 units a second this is about one unit of walking, so the old walk is still under way
    // when it is replaced.
    Step(0.2);
    passenger->StartMove(Marker("New", {-60.0f, 0.0f, 4.0f}),
                         [&replacement](PeoplePlayer*) { ++replacement; });
    Step(4.0);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(replacement, 1);
}

TEST_F(PeoplePlayerTest, TheEmojiShowsForTenGameSeconds) {
    PeoplePlayer* passenger = OnePassenger();
    engine::GameObject* badge = passenger->Owner()->FindChild("Emoji");
    ASSERT_NE(badge, nullptr);
    passenger->ShowEmoji(true);
    EXPECT_TRUE(badge->ActiveSelf());
    Step(9.5);
    EXPECT_TRUE(badge->ActiveSelf());
    Step(1.0);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(PeoplePlayerTest, TheAnimatorRunsOnlyWhileShown) {
    PeoplePlayer* passenger = OnePassenger();
    engine::GameObject* body = passenger->Owner()->FindChild("Body");
    ASSERT_NE(body, nullptr);
    // Any component on Body serves to check the switch. It is added after the passenger was
    // spawned, so Show cannot rely on a list made at that time.
    auto* animation = body->AddComponent<engine::Component>();
    passenger->Show(false);
    EXPECT_FALSE(animation->Enabled());
    passenger->Show(true);
    EXPECT_TRUE(animation->Enabled());
}

} // namespace
} // namespace passengertest
