/*
 * Follows one taxi from the stand's timer to its stop, through the two seconds in which it lets
 * passengers out, and back to the pool. The interval is random, so the test reads it from the
 * stand and measures every later moment from there.
 */
#include "passengers/PeopleTaxiController.h"

#include "ArrivalComponentsFixture.h"

#include <gtest/gtest.h>

using namespace arrivaltest;

namespace {

TEST_F(ArrivalTest, ATaxiLetsTwoPassengersOutInATwoSecondStopAndGoesBackToThePool) {
    SetLevel({GameDefine::AirportModule::SquareModule, 0, 0}, 1);
    SetLevel({GameDefine::AirportModule::SquareModule, 1, 0}, 1);
    // Waypoint n one second after the start: the stop is waypoint 4, the end waypoint 5.
    MakePath("TaxiRoad", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}});
    MakePoint("TaxiDoor", {40.0f, 0.0f, 2.0f});
    auto* stand =
        AddConfigured<PeopleTaxiController>(engine::GameObject::Create("TaxiStand", m_Airport),
                                            {{"m_NowPart", {{"Module", 7}, {"Id", 1}, {"Index", 0}}},
                                             {"m_PeopleInitPoint", "../TaxiDoor"},
                                             {"m_ResPath", "Prefabs/Arrivals/Taxi"},
                                             {"m_CarPath", "../TaxiRoad"},
                                             {"m_CarCount", 1}});
    EventCatcher createPeople(GameDefine::CreatePeopleEvent);
    // One frame lets the stand draw its interval, which must be known before the waits below can
    // be worked out.
    Play(1.0 / 60.0);
    const double interval = stand->CreateTime();
    ASSERT_GE(interval, 6.0);
    ASSERT_LE(interval, 8.0);

    // The stop is reached 4 s after the taxi starts, so this ends about 0.1 s before it and the
    // next step about 0.1 s after.
    Play(interval + 3.9);
    EXPECT_EQ(createPeople.Count(), 0u);
    Play(0.2);
    ASSERT_EQ(createPeople.Count(), 1u);
    EXPECT_EQ(createPeople.Arg<PlayerInit>(0).Count, 2);
    EXPECT_EQ(createPeople.Arg<PlayerInit>(0).TargetState, GameDefine::PeopleTargetState::StateTicket);
    PeopleTaxi* taxi = stand->ObjectPool().front().CarObject;
    EXPECT_TRUE(taxi->IsPause());
    // Counted from the start of the trip this ends near 5.9 s, with the departure due at 6 s; the
    // two steps after it end near 6.1 s and 7.1 s, past the end waypoint at 7 s.
    Play(1.8);
    EXPECT_TRUE(taxi->IsPause());
    Play(0.2);
    EXPECT_FALSE(taxi->IsPause());
    Play(1.0);
    EXPECT_FALSE(taxi->Owner()->ActiveSelf());
}

} // namespace
