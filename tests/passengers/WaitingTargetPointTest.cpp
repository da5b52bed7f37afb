/*
 * Follows passengers through a waiting hall: standing, being offered other places, sitting,
 * boarding when a plane lands, and leaving when patience runs out. MakeHall must run before
 * anybody is spawned, and tests that need usable seats also build the seat part. Seated passengers
 * are kept in a ready list in seating order, and a landing takes from its front. The tests compare
 * that list, the seats and the passengers' states, which have to agree after each way of leaving.
 */
#include "passengers/WaitingTargetPoint.h"

#include "TargetPointBaseFixture.h"
#include "core/EventManager.h"
#include "passengers/LeaveTargetPoint.h"
#include "passengers/PassengerStats.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

// A waiting hall whose one stand point is the spawn point, with one seat group (hall seats
// part 8/1/0) of `seats` seats in a row starting `seatDistance` from the spawn point, and an exit.
class WaitingTargetPointTest : public PassengerTest {
protected:
    // With zero seats the hall still has its one seat group, but with no chairs in it.
    void MakeHall(int seats, float seatDistance) {
        engine::Json chairs = engine::Json::array();
        for (int k = 0; k < seats; ++k) {
            const std::string name = "Seat" + std::to_string(k);
            // Seats lie half a unit apart along z, so seatDistance sets the length of the walk to
            // the first one.
            Marker(name,
                   m_SpawnPoint->Position() + glm::vec3(seatDistance, 0.0f, 0.5f * static_cast<float>(k)));
            chairs.push_back({{"PointA", "../" + name}});
        }
        engine::Json groups = engine::Json::array();
        groups.push_back(
            {{"Part", {{"Module", ToInt(AirportModule::WaitingModule)}, {"Id", 1}, {"Index", 0}}},
             {"Chair", chairs}});
        m_Hall =
            AddPoint<WaitingTargetPoint>("WaitingTargetPoint", {0.0f, 0.0f, 0.0f},
                                         PointFields({{"m_InitPoint", {{"InitPointList", {"../SpawnPoint"}}}},
                                                      {"m_ChairPointList", groups}}));
        // Those who give up walk here; the exit is three units from the spawn point.
        Marker("Exit", m_SpawnPoint->Position() + glm::vec3(0.0f, 0.0f, -3.0f));
        AddPoint<LeaveTargetPoint>("LeaveTargetPoint", {0.0f, 0.0f, 0.0f},
                                   PointFields({{"m_LeavePointList", {"../Exit"}}}));
    }

    // `count` passengers at once, each in a batch of its own.
    std::vector<PeoplePlayer*> SpawnTogether(int count, PeoplePathState path) {
        StateChangeRecorder recorder;
        for (int i = 0; i < count; ++i) {
            Spawn(1, PeopleTargetState::StateWaiting, path, m_SpawnPoint);
        }
        std::vector<PeoplePlayer*> people;
        // The passengers come out in the order their changes were reported. Changes made after
        // this call are not seen, as the recorder ends with it.
        for (const auto& change : recorder.Changes) {
            people.push_back(change.Passenger);
        }
        return people;
    }

    WaitingTargetPoint* m_Hall = nullptr;
};

TEST_F(WaitingTargetPointTest, WithNothingOpenEveryoneStaysInTheHallWithoutGivingUp) {
    MakeHall(0, 5.0f);
    SpawnTogether(4, PeoplePathState::StateInit);
    // Three minutes is well past the 50 seconds of patience, so nobody's patience may run down
    // while there is nothing to go to.
    Step(180.0);
    EXPECT_EQ(m_Hall->m_InitPoint.PlayerList.size(), 4u);
    EXPECT_EQ(PassengerStats::Get().GaveUp, 0);
}

TEST_F(WaitingTargetPointTest, WithOnlyTheToiletsOpenOneOfferInSixSucceeds) {
    MakeHall(0, 5.0f);
    Open(AirportModule::ToiletModule);
    Build(AirportModule::ToiletModule, 1, 0);
    SpawnTogether(30, PeoplePathState::StateInit);
    // Lets the arrivals settle first, so that their own state changes do not reach the recorder
    // created next.
    Step(2 * Frame);
    StateChangeRecorder recorder;
    const int frames = 60;
    Step(frames * Frame);
    const auto toToilets =
        std::count_if(recorder.Changes.begin(), recorder.Changes.end(), [](const auto& change) {
            return change.State.TargetState == PeopleTargetState::StateToilet;
        });
    // One offer is made per frame, so 60 frames give 60 / 6 = 10 departures. The 30 passengers are
    // enough that the hall does not run out of people to ask.
    EXPECT_EQ(toToilets, frames / 6);
    EXPECT_EQ(recorder.Changes.size(), static_cast<std::size_t>(toToilets))
        << "nothing else is offered with success";
}

TEST_F(WaitingTargetPointTest, ALandingBoardsTheFortyWhoSatFirstAndLeavesTheRestSeated) {
    MakeHall(60, 1.0f);
    Build(AirportModule::WaitingModule, 1, 0);
    SpawnTogether(55, PeoplePathState::StateChair);
    // Time for the 55 to walk to their seats; they are spawned already heading for a chair.
    Step(8.0);
    ASSERT_EQ(m_Hall->m_ReadyBoardList.size(), 55u);
    // A copy, because the landing removes the boarded passengers from the hall's own list.
    const std::vector<PeoplePlayer*> seatedOrder = m_Hall->m_ReadyBoardList;

    EventManager::Send(GameDefine::PlaneLandsEvent, std::int32_t{2});
    for (std::size_t i = 0; i < seatedOrder.size(); ++i) {
        PeoplePlayer* passenger = seatedOrder[i];
        if (i < 40) {
            EXPECT_EQ(passenger->GetPeopleTargetState().TargetState, PeopleTargetState::StateBoard) << i;
            EXPECT_EQ(passenger->GetPlanePlatformIndex(), 2);
            EXPECT_FLOAT_EQ(passenger->GetSpeed(), WaitingTargetPoint::BoardingSpeed);
            // Boarding must give up the seat as well as the place in the list, or the seat would
            // stay taken.
            EXPECT_EQ(passenger->GetChairTarget(), nullptr);
        } else {
            EXPECT_EQ(passenger->GetPeopleTargetState().PathState, PeoplePathState::StateChair) << i;
        }
    }
    // The 15 left over keep their order, so at the next landing they are still served by who sat
    // first.
    EXPECT_EQ(m_Hall->m_ReadyBoardList,
              std::vector<PeoplePlayer*>(seatedOrder.begin() + 40, seatedOrder.end()));

    // The stays of the boarded were cancelled; the others still end after 40 seconds.
    Step(WaitingTargetPoint::StaySeconds);
    for (std::size_t i = 0; i < seatedOrder.size(); ++i) {
        const auto target = seatedOrder[i]->GetPeopleTargetState().TargetState;
        EXPECT_EQ(target, i < 40 ? PeopleTargetState::StateBoard : PeopleTargetState::StateWaiting) << i;
    }
    EXPECT_TRUE(m_Hall->m_ReadyBoardList.empty());
}

TEST_F(WaitingTargetPointTest, ALandingWithNobodySeatedChangesNothing) {
    MakeHall(4, 1.0f);
    SpawnTogether(3, PeoplePathState::StateInit);
    // Arrivals finish changing state before the recorder starts, so a change it sees could come
    // only from the landing.
    Step(0.5);
    StateChangeRecorder recorder;
    EventManager::Send(GameDefine::PlaneLandsEvent, std::int32_t{1});
    EXPECT_TRUE(recorder.Changes.empty());
}

TEST_F(WaitingTargetPointTest, APassengerWhosePatienceEndsOnItsSeatIsLetGoOfEntirely) {
    // The seat is 60 units away: the walk takes 12 of the 50 seconds of patience, so patience runs
    // out two seconds before the 40-second stay would end.
    MakeHall(1, 60.0f);
    Build(AirportModule::WaitingModule, 1, 0);
    PeoplePlayer* passenger = SpawnTogether(1, PeoplePathState::StateInit).at(0);
    // The walk covers 60 units in 12 seconds, so by now the passenger has been seated for about 8.
    Step(20.0);
    ASSERT_EQ(m_Hall->m_ReadyBoardList, std::vector<PeoplePlayer*>{passenger});
    engine::GameObject* seat = passenger->GetChairTarget()->PointA;
    ASSERT_NE(seat, nullptr);

    // Brings the time to 51 seconds, between the end of patience at 50 and the end of the stay at
    // 52, so the two endings cannot be mixed up.
    Step(31.0);
    EXPECT_EQ(PassengerStats::Get().GaveUp, 1);
    EXPECT_TRUE(m_Hall->m_ReadyBoardList.empty());
    EXPECT_EQ(m_Hall->m_ChairPointList[0].Chair[0].Player, nullptr);
    EXPECT_EQ(passenger->GetChairTarget(), nullptr);
    EXPECT_EQ(passenger->GetPeopleTargetState().TargetState, PeopleTargetState::StateLeave)
        << "on its way out";
    // The way from the seat to the exit is about 60 units, or some 12 seconds at the same pace,
    // and 15 have passed since patience ended.
    Step(14.0);
    EXPECT_FALSE(passenger->IsActive()) << "it walked out and was returned";

    // The same object comes back as somebody else; neither the old stay nor a landing touch it.
    StateChangeRecorder recorder;
    Spawn(1, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
    // The rest of the test means something only if the pool hands out the very object that just
    // left.
    ASSERT_EQ(recorder.Changes.at(0).Passenger, passenger);
    EventManager::Send(GameDefine::PlaneLandsEvent, std::int32_t{1});
    Step(10.0);
    EXPECT_EQ(passenger->GetPeopleTargetState().TargetState, PeopleTargetState::StateNull);
    EXPECT_EQ(passenger->GetPeopleTargetState().PathState, PeoplePathState::StateNull);
}

} // namespace
} // namespace passengertest
