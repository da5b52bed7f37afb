/*
 * Checks the extra bus that a claimed boost calls out. An event with a passenger count starts the
 * trip; at its stop the bus sends out a request to create that many passengers, waits, drives on
 * to the end of the path and switches itself off. The trip is steered by events and played time,
 * with a catcher recording the requests.
 */
#include "passengers/AdditionalBus.h"

#include "ArrivalComponentsFixture.h"

#include <gtest/gtest.h>

using namespace arrivaltest;

namespace {

// Waypoint n one second after the start: the stop is waypoint 2 (21 s), the end waypoint 5.
class AdditionalBusTest : public ArrivalTest {
protected:
    AdditionalBusTest() {
        MakePath("ExtraRoad", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}});
        MakePoint("ExtraDoor", {20.0f, 0.0f, 2.0f});
        m_Bus = AddConfigured<AdditionalBus>(
            engine::GameObject::Create("AdditionalBus", m_Airport),
            {{"m_Path", "../ExtraRoad"}, {"m_PeopleInitPoint", "../ExtraDoor"}, {"m_Speed", 10}});
        Play(1.0 / 60.0);
    }
    static void Claim(std::int32_t people) { EventManager::Send(GameDefine::AdditionalPeopleEvent, people); }

    AdditionalBus* m_Bus = nullptr;
    EventCatcher m_CreatePeople{GameDefine::CreatePeopleEvent};
};

TEST_F(AdditionalBusTest, WaitsUntilCalledThenBringsThePassengersWithTheSparkle) {
    Play(30.0);
    EXPECT_EQ(m_CreatePeople.Count(), 0u) << "it stands still until the boost is claimed";
    Claim(30);
    // The stop lies 20 units out and the bus covers 10 a second, so it arrives at 2.0 s, just
    // before this ends.
    Play(2.1);
    ASSERT_EQ(m_CreatePeople.Count(), 1u);
    const auto init = m_CreatePeople.Arg<PlayerInit>(0);
    EXPECT_EQ(init.Count, 30);
    EXPECT_TRUE(init.IsEffect);
    EXPECT_EQ(init.TargetState, GameDefine::PeopleTargetState::StateTicket);
    EXPECT_EQ(init.PathState, GameDefine::PeoplePathState::StateInit);
    EXPECT_EQ(init.Point, m_Airport->FindChild("ExtraDoor"));
    // The wait lasts from 2 s to 23 s after the claim: this check falls at 22.9 s and the next at
    // 23.2 s.
    Play(20.8);
    EXPECT_TRUE(m_Bus->IsPause());
    Play(0.3);
    EXPECT_FALSE(m_Bus->IsPause());
    Play(3.1);
    EXPECT_FALSE(m_Bus->Owner()->ActiveSelf());

    Claim(5);
    EXPECT_TRUE(m_Bus->Owner()->ActiveSelf()) << "it still listens while parked";
    Play(2.1);
    ASSERT_EQ(m_CreatePeople.Count(), 2u);
    EXPECT_EQ(m_CreatePeople.Arg<PlayerInit>(1).Count, 5);
}

TEST_F(AdditionalBusTest, ASecondClaimBeforeTheStopRestartsTheTripWithOnlyTheSecondBatch) {
    Claim(30);
    Play(1.5);
    Claim(12);
    // Now 3.4 s after the first claim, whose trip would have stopped at 2.0 s, but 1.9 s after the
    // second.
    Play(1.9);
    EXPECT_EQ(m_CreatePeople.Count(), 0u) << "the trip started over";
    Play(0.2);
    ASSERT_EQ(m_CreatePeople.Count(), 1u);
    EXPECT_EQ(m_CreatePeople.Arg<PlayerInit>(0).Count, 12);
    EXPECT_EQ(m_Bus->PeopleCount(), 12);
}

TEST_F(AdditionalBusTest, AtTutorialStepTenItsStopMovesTheTutorialOn) {
    EventCatcher guideNext(GameDefine::GuideNextEvent);
    GlobalData::Instance().LocalSave.SetGuideIndex(10, false);
    Claim(8);
    Play(2.1);
    EXPECT_EQ(guideNext.Count(), 1u);
}

} // namespace
