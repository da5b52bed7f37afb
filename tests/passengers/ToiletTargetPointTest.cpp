/*
 * Runs passengers through a toilet hall with two stalls and checks where they queue, how long they
 * stay and what is left behind. The fixture lays out markers, queues, stalls and an exit, then
 * opens the module and builds the part both stalls belong to. Visitors are spawned at the stand
 * point and stepped through time, while the tests read the hall's public lists, the door events
 * and the passenger statistics. Bystanders fill stalls or queues without being visitors
 * themselves.
 */
#include "passengers/ToiletTargetPoint.h"

#include "TargetPointBaseFixture.h"
#include "core/EventManager.h"
#include "passengers/PassengerStats.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

// Toilets with two stalls of part 5/1/0, each with a queue of three; the stand point is the
// spawn point.
class ToiletTargetPointTest : public PassengerTest {
protected:
    ToiletTargetPointTest() {
        engine::Json ranks = engine::Json::array();
        engine::Json stalls = engine::Json::array();
        for (int s = 0; s < 2; ++s) {
            const std::string n = std::to_string(s);
            // Queue 0 starts at z = -3 and queue 1 at z = 3, with its stall three units further
            // along x. The Space of -1 on x makes a queue grow away from its stall.
            Marker("Queue" + n, {-55.0f, 0.0f, -3.0f + 6.0f * static_cast<float>(s)});
            Marker("Stall" + n, {-52.0f, 0.0f, -3.0f + 6.0f * static_cast<float>(s)});
            ranks.push_back(
                {{"MaxCount", 3},
                 {"Space", {-1, 0, 0}},
                 {"Part", {{"Module", ToInt(AirportModule::ToiletModule)}, {"Id", 1}, {"Index", 0}}},
                 {"InitTarget", "../Queue" + n}});
            stalls.push_back(
                {{"Part", {{"Module", ToInt(AirportModule::ToiletModule)}, {"Id", 1}, {"Index", 0}}},
                 {"Chair", {{{"PointA", "../Stall" + n}}}}});
        }
        Marker("ToiletExit", {-58.0f, 0.0f, 0.0f});
        m_Toilet = AddPoint<ToiletTargetPoint>(
            "ToiletTargetPoint", {0.0f, 0.0f, 0.0f},
            PointFields({{"m_InitPoint", {{"InitPointList", {"../SpawnPoint"}}}},
                         {"m_RankPointList", ranks},
                         {"m_ChairPointList", stalls},
                         {"m_LeavePoint", {{"InitPointList", {"../ToiletExit"}}}}}));
        Open(AirportModule::ToiletModule);
        // Both stalls name part 1/0, so this single build serves the two of them.
        Build(AirportModule::ToiletModule, 1, 0);
    }

    // The recorder lives for this call alone, so its first change belongs to the passenger just
    // spawned. If the spawn reported no change, at(0) throws and the test fails here.
    PeoplePlayer* Visitor() {
        StateChangeRecorder recorder;
        Spawn(1, PeopleTargetState::StateToilet, PeoplePathState::StateInit, m_SpawnPoint);
        return recorder.Changes.at(0).Passenger;
    }
    // A passenger with null states heads nowhere, so it can be placed by hand in a stall or a
    // queue to take up room.
    PeoplePlayer* Bystander() {
        StateChangeRecorder recorder;
        Spawn(1, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
        return recorder.Changes.at(0).Passenger;
    }

    ToiletTargetPoint* m_Toilet = nullptr;
};

struct StallCase {
    const char* Name;
    bool FirstStallOccupied;
    int WaitingAtSecond;
    // Index of the queue the visitor is expected to join.
    std::int32_t Queue;
};

class ToiletQueueTest : public ToiletTargetPointTest, public ::testing::WithParamInterface<StallCase> {};

// The load of a stall is its waiting passengers plus one if it is occupied, and the lower index
// wins a tie. With the first stall occupied and nobody waiting the loads are 1 and 0, so queue 1
// is chosen. With one waiting at the second they are 1 and 1, so queue 0 is.
TEST_P(ToiletQueueTest, AnOccupiedStallCountsAsOneMoreInItsQueue) {
    if (GetParam().FirstStallOccupied) {
        m_Toilet->m_ChairPointList[0].Chair[0].Player = Bystander();
    }
    for (int i = 0; i < GetParam().WaitingAtSecond; ++i) {
        m_Toilet->m_RankPointList[1].PlayerList.push_back(Bystander());
    }
    PeoplePlayer* visitor = Visitor();
    Step(2 * Frame);
    EXPECT_EQ(visitor->GetRankId(), GetParam().Queue);
    EXPECT_EQ(visitor->GetPeopleTargetState().PathState, PeoplePathState::StateRank);
    // The place in the queue equals the number already waiting there. Bystanders are added to
    // queue 1 alone, so a visitor in queue 0 stands at place 0.
    EXPECT_EQ(visitor->GetRankindex(), GetParam().Queue == 1 ? GetParam().WaitingAtSecond : 0);
}

INSTANTIATE_TEST_SUITE_P(Stalls, ToiletQueueTest,
                         ::testing::Values(StallCase{"BothFree", false, 0, 0},
                                           StallCase{"FirstOccupied", true, 0, 1},
                                           StallCase{"OccupiedTiesWithOneWaiting", true, 1, 0}),
                         [](const ::testing::TestParamInfo<StallCase>& param) {
                             return std::string(param.param.Name);
                         });

TEST_F(ToiletTargetPointTest, AVisitStaysFifteenSecondsBehindTheDoorAndReturnsToTheHall) {
    std::vector<ToiletDoorData> doors;
    // The event manager calls a method on an object, so the recorder is a small struct pointing at
    // the vector outside it.
    struct DoorRecorder {
        std::vector<ToiletDoorData>* Doors;
        void On(const std::any& arg) { Doors->push_back(std::any_cast<ToiletDoorData>(arg)); }
    } door{&doors};
    EventManager::Add(GameDefine::ToiletDoorChangeEvent, &door, &DoorRecorder::On);
    PeoplePlayer* visitor = Visitor();
    Step(3.0);
    EXPECT_EQ(visitor->GetPeopleTargetState().PathState, PeoplePathState::StateChair);
    EXPECT_EQ(m_Toilet->m_ChairPointList[0].Chair[0].Player, visitor);
    // This makes 15 seconds since the spawn, but the walk used up some of them, so the stay itself
    // has not ended yet.
    Step(12.0);
    EXPECT_EQ(visitor->GetPeopleTargetState().PathState, PeoplePathState::StateChair) << "still inside";
    // At 21 seconds the stay and the walk out are both over, and the last door command has been
    // sent as well.
    Step(6.0);
    EXPECT_EQ(visitor->GetPeopleTargetState().TargetState, PeopleTargetState::StateWaiting);
    EXPECT_EQ(m_Toilet->m_ChairPointList[0].Chair[0].Player, nullptr);
    EXPECT_TRUE(m_Toilet->m_TempPeopleList.empty());
    EXPECT_EQ(PassengerStats::Get().Served.Toilet, 1);
    // The recorder is a local object and must be unregistered before it goes out of scope, or the
    // event manager would keep a pointer to it.
    EventManager::Remove(GameDefine::ToiletDoorChangeEvent, &door, &DoorRecorder::On);
    // Open to walk in, shut while inside, open to walk out, shut two seconds later with nobody waiting.
    ASSERT_EQ(doors.size(), 4u);
    const float expected[] = {1.0f, -1.0f, 1.0f, -1.0f};
    for (std::size_t i = 0; i < doors.size(); ++i) {
        EXPECT_EQ(doors[i].Index, 0);
        EXPECT_EQ(doors[i].Value, expected[i]) << i;
    }
}

TEST_F(ToiletTargetPointTest, ConstructionStartSendsEveryVisitorAwayOnce) {
    std::vector<PeoplePlayer*> visitors;
    for (int i = 0; i < 4; ++i) {
        visitors.push_back(Visitor());
    }
    Step(3.0);
    EventManager::Send(GameDefine::ModuleBuildStartEvent,
                       BuildTimeData{AirportModule::ToiletModule, nullptr});
    for (PeoplePlayer* visitor : visitors) {
        EXPECT_FALSE(visitor->IsActive());
    }
    // The pool holds one entry per returned passenger, so a visitor returned twice, say from both
    // its queue and the people list, would show up as a fifth.
    EXPECT_EQ(m_Players->Pool().size(), 4u);
    EXPECT_TRUE(m_Toilet->m_TempPeopleList.empty());
    EXPECT_EQ(m_Toilet->m_ChairPointList[0].Chair[0].Player, nullptr);
    EXPECT_TRUE(m_Toilet->m_RankPointList[1].PlayerList.empty());
    // Longer than the fifteen-second stay, so a countdown that was still running would have
    // counted a served visitor by now.
    Step(20.0);
    EXPECT_EQ(PassengerStats::Get().Served.Toilet, 0) << "the stall countdowns were stopped";
}

} // namespace
} // namespace passengertest
