/*
 * Checks how passengers are handed out and taken back. Spawn asks for a batch, which comes one per
 * game second and is seen through the state changes the recorder notes; ClearPeopleEvent returns a
 * passenger to the pool, from which later batches are served first. PassengerStats is compared
 * along the way, as its counts must agree with what the pool does. A recorder must be made before
 * Spawn, since the first passenger comes within that call.
 */
#include "TargetPointBaseFixture.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "passengers/PassengerStats.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

class PlayerControllerTest : public PassengerTest {};

// Spacing is fixed in game time, so the real gap is 1 / TimeScale: at a scale of 2 passengers come
// 0.5 s apart.
struct SpacingCase {
    float TimeScale;
    double RealSecondsApart;
};

class SpawnSpacingTest : public PlayerControllerTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(SpawnSpacingTest, ABatchOfTenComesOnePerGameSecondTheFirstAtOnce) {
    m_Engine.Clock().TimeScale = GetParam().TimeScale;
    StateChangeRecorder recorder;
    const double start = engine::Time::RealtimeSinceStartup();
    Spawn(10, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    EXPECT_EQ(recorder.Changes.size(), 1u) << "the first passenger comes at once";
    std::vector<double> realTimes;
    // The limit of 720 frames ends the loop if passengers stop coming; the size check after it
    // then reports the failure.
    for (int frame = 0; frame < 60 * 12 && recorder.Changes.size() < 10; ++frame) {
        const std::size_t before = recorder.Changes.size();
        Step(Frame);
        if (recorder.Changes.size() > before) {
            // The first passenger came before the loop, so this collects passengers two to ten:
            // nine times, which give eight gaps to compare.
            realTimes.push_back(engine::Time::RealtimeSinceStartup() - start);
        }
    }
    ASSERT_EQ(recorder.Changes.size(), 10u);
    EXPECT_EQ(ShownPassengers().size(), 10u);
    for (std::size_t i = 1; i < realTimes.size(); ++i) {
        // Arrivals are only noticed at the end of a frame, so a measured gap can be off by about
        // one frame; 1.5 frames leaves room for that.
        EXPECT_NEAR(realTimes[i] - realTimes[i - 1], GetParam().RealSecondsApart, 1.5 * Frame)
            << "passenger " << i;
    }
    for (const auto& change : recorder.Changes) {
        EXPECT_EQ(change.State.TargetState, PeopleTargetState::StateTicket);
        EXPECT_EQ(change.State.PathState, PeoplePathState::StateInit);
    }
}

INSTANTIATE_TEST_SUITE_P(GameSpeed, SpawnSpacingTest,
                         ::testing::Values(SpacingCase{1.0f, 1.0}, SpacingCase{2.0f, 0.5}));

TEST_F(PlayerControllerTest, ABatchOfNoneSendsNothing) {
    StateChangeRecorder recorder;
    Spawn(0, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    // Long enough for a first passenger at once and a second one after a second, had the batch
    // sent them.
    Step(2.0);
    EXPECT_TRUE(recorder.Changes.empty());
    EXPECT_EQ(PassengerStats::Get().Spawned, 0);
}

TEST_F(PlayerControllerTest, AMissingModelSkipsThePassengerAndSaysSo) {
    // The path has to change before Spawn, which makes the first passenger at once. The same goes
    // for the log capture.
    m_Players->m_ResPath = "PassengerTest/Nobody";
    testsupport::LogCapture log;
    StateChangeRecorder recorder;
    Spawn(2, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    Step(3.0);
    EXPECT_TRUE(recorder.Changes.empty());
    EXPECT_TRUE(log.Contains("PassengerTest/Nobody"));
}

TEST_F(PlayerControllerTest, ReturnedPassengersAreReusedEarliestFirstWithSpeedAndLineReset) {
    StateChangeRecorder recorder;
    Spawn(3, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
    // The three come at 0, 1 and 2 s.
    Step(2.5);
    ASSERT_EQ(recorder.Changes.size(), 3u);
    PeoplePlayer* second = recorder.Changes[1].Passenger;
    PeoplePlayer* first = recorder.Changes[0].Passenger;
    second->SetSpeed(7.5f);
    second->SetPlanePlatformIndex(2);
    // The second passenger is returned before the first, so the reuse below shows that the order
    // of return counts, not the order of spawning.
    EventManager::Send(GameDefine::ClearPeopleEvent, second);
    EventManager::Send(GameDefine::ClearPeopleEvent, first);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(second->Owner()->Position(), PeoplePlayer::HiddenPosition);
    EXPECT_FLOAT_EQ(second->GetSpeed(), PeoplePlayer::WalkingSpeed);
    EXPECT_EQ(second->GetPlanePlatformIndex(), 0);
    // Three were out and two came back.
    EXPECT_EQ(PassengerStats::Get().Now, 1);

    Spawn(1, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    Step(Frame);
    ASSERT_EQ(recorder.Changes.size(), 4u);
    EXPECT_EQ(recorder.Changes[3].Passenger, second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Owner()->Position(), m_SpawnPoint->Position());
    // Two were pooled and one was taken out again.
    EXPECT_EQ(m_Players->Pool().size(), 1u);
    // Spawned counts reused passengers too, 3 + 1 = 4. Peak stays at 3 because the reuse only
    // raised the number present from 1 to 2.
    EXPECT_EQ(PassengerStats::Get().Spawned, 4);
    EXPECT_EQ(PassengerStats::Get().Peak, 3);
}

TEST_F(PlayerControllerTest, APassengerReturnedTwiceIsPooledOnce) {
    StateChangeRecorder recorder;
    Spawn(1, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
    Step(Frame);
    ASSERT_EQ(recorder.Changes.size(), 1u);
    EventManager::Send(GameDefine::ClearPeopleEvent, recorder.Changes[0].Passenger);
    // With two entries in the pool the same passenger could be handed to two spawns at once, and a
    // second decrease would take Now to -1.
    EventManager::Send(GameDefine::ClearPeopleEvent, recorder.Changes[0].Passenger);
    EXPECT_EQ(m_Players->Pool().size(), 1u);
    EXPECT_EQ(PassengerStats::Get().Now, 0);
}

TEST_F(PlayerControllerTest, AReturnedPassengerNeverCallsBackIntoTheAirport) {
    StateChangeRecorder recorder;
    Spawn(1, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
    Step(Frame);
    PeoplePlayer* passenger = recorder.Changes.at(0).Passenger;
    int calls = 0;
    passenger->SetLeave([&calls](PeoplePlayer*) { ++calls; });
    EventManager::Send(GameDefine::ClearPeopleEvent, passenger);
    // One second more than the full patience: a timer that survived the return would have called
    // back by now, on a passenger that may already serve another batch.
    Step(PeoplePlayer::PatienceSeconds + 1.0);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace passengertest
