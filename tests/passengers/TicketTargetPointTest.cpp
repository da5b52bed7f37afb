/*
 * Tests how the ticket hall places passengers in queues, serves them, loses their patience and
 * reports tutorial steps. The fixture configures three counters but builds none, so each test
 * decides which ones open and when. Bystanders fill queues directly, while Newcomer sends one real
 * passenger whose fate is then read from the queues, its state and PassengerStats. Timing carries
 * much of the meaning: service takes 4 s and patience 50 s, and the Step calls are chosen around
 * these limits.
 */
#include "passengers/TicketTargetPoint.h"

#include "TargetPointBaseFixture.h"
#include "core/GlobalData.h"
#include "passengers/PassengerStats.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

constexpr int Counters = 3;
constexpr int QueueLength = 3;

// A ticket hall with three counters (ticket parts 0 to 2), whose entry point is the spawn point.
class TicketTargetPointTest : public PassengerTest {
protected:
    TicketTargetPointTest() {
        engine::Json ranks = engine::Json::array();
        for (int q = 0; q < Counters; ++q) {
            // The counters stand at z = -6, 0 and 6, and counter q belongs to part index q, so
            // Build with index q opens just that queue.
            Marker("Counter" + std::to_string(q), {-40.0f, 0.0f, -6.0f + 6.0f * static_cast<float>(q)});
            ranks.push_back(
                {{"MaxCount", QueueLength},
                 {"Space", {-1.5, 0, 0}},
                 {"Part", {{"Module", ToInt(AirportModule::TicketModule)}, {"Id", 1}, {"Index", q}}},
                 {"InitTarget", "../Counter" + std::to_string(q)}});
        }
        m_Ticket = AddPoint<TicketTargetPoint>(
            "TicketTargetPoint", {-45.0f, 0.0f, 0.0f},
            PointFields({{"m_RankPointList", ranks}, {"m_StartPoint", {"../SpawnPoint"}}}));
    }

    // Passengers with no owner, standing in for people already queueing.
    std::vector<PeoplePlayer*> Bystanders(int count) {
        // The null state keeps the ticket hall from claiming them, so they stand only where a test
        // puts them. A count of 0 gives an empty list.
        StateChangeRecorder recorder;
        for (int i = 0; i < count; ++i) {
            Spawn(1, PeopleTargetState::StateNull, PeoplePathState::StateNull, m_SpawnPoint);
        }
        std::vector<PeoplePlayer*> people;
        for (const auto& change : recorder.Changes) {
            people.push_back(change.Passenger);
        }
        return people;
    }

    PeoplePlayer* Newcomer() {
        StateChangeRecorder recorder;
        Spawn(1, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
        // at() throws if the spawn announced nobody, so a failed spawn ends the test here.
        return recorder.Changes.at(0).Passenger;
    }

    // Returns the queue index and writes the position into place, both counted from 0. If the
    // passenger is in no queue it returns -1 and leaves place untouched.
    int QueueOf(const PeoplePlayer* passenger, std::size_t& place) const {
        for (std::size_t q = 0; q < m_Ticket->m_RankPointList.size(); ++q) {
            const auto& list = m_Ticket->m_RankPointList[q].PlayerList;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i] == passenger) {
                    place = i;
                    return static_cast<int>(q);
                }
            }
        }
        return -1;
    }

    TicketTargetPoint* m_Ticket = nullptr;
};

struct QueueChoiceCase {
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
    const char* Name;
    std::array<int, Counters> Waiting;
    std::array<bool, Counters> Built;
    int Queue; // -1: keeps waiting in the ticket hall
    // Position within the queue, equal to the number already waiting there; not checked when Queue
    // is -1.
    std::size_t Place;
};

class QueueChoiceTest : public TicketTargetPointTest,
                        public ::testing::WithParamInterface<QueueChoiceCase> {};

TEST_P(QueueChoiceTest, TheNewcomerJoinsTheFirstOfTheShortestOpenQueues) {
    const QueueChoiceCase& test = GetParam();
    for (int q = 0; q < Counters; ++q) {
        // Counters are built and queues filled before the newcomer spawns, so its first choice
        // already sees the final situation.
        if (test.Built[static_cast<std::size_t>(q)]) {
            Build(AirportModule::TicketModule, 1, q);
        }
        for (PeoplePlayer* waiting : Bystanders(test.Waiting[static_cast<std::size_t>(q)])) {
            // Written straight into the queue's list, which skips the hall's own choice and allows
            // any starting lengths.
            m_Ticket->m_RankPointList[static_cast<std::size_t>(q)].PlayerList.push_back(waiting);
        }
    }
    PeoplePlayer* newcomer = Newcomer();
    // Long enough for the newcomer to be placed, but shorter than the 4 s service, so no queue
    // gets shorter meanwhile.
    Step(0.5);
    std::size_t place = 0;
    const int queue = QueueOf(newcomer, place);
    EXPECT_EQ(queue, test.Queue);
    if (test.Queue >= 0) {
        EXPECT_EQ(place, test.Place);
        EXPECT_EQ(newcomer->GetPeopleTargetState().PathState, PeoplePathState::StateRank);
        EXPECT_FALSE(newcomer->IsLeaving()) << "placed passengers stop their patience";
        EXPECT_TRUE(m_Ticket->m_InitPoint.PlayerList.empty());
    } else {
        // An unplaced passenger stays on the entry point's list with its patience running, and can
        // still be placed later.
        EXPECT_EQ(m_Ticket->m_InitPoint.PlayerList, std::vector<PeoplePlayer*>{newcomer});
        EXPECT_TRUE(newcomer->IsLeaving());
    }
}

// In TwoOneOne, queues 1 and 2 both hold one person, so the lower index wins and the newcomer gets
// place 1 behind that person. In UnbuiltEmptyCounterSkipped, the empty queue 0 is closed, so queue
// 2 with one person beats queue 1 with two. In AllFull, each queue holds 3, which is QueueLength.
INSTANTIATE_TEST_SUITE_P(
    Queues, QueueChoiceTest,
    ::testing::Values(QueueChoiceCase{"TwoOneOne", {2, 1, 1}, {true, true, true}, 1, 1},
                      QueueChoiceCase{"AllEmpty", {0, 0, 0}, {true, true, true}, 0, 0},
                      QueueChoiceCase{"UnbuiltEmptyCounterSkipped", {0, 2, 1}, {false, true, true}, 2, 1},
                      QueueChoiceCase{"OnlyUnbuiltCounters", {0, 0, 0}, {false, false, false}, -1, 0},
                      QueueChoiceCase{"AllFull", {3, 3, 3}, {true, true, true}, -1, 0}),
    [](const ::testing::TestParamInfo<QueueChoiceCase>& param) { return std::string(param.param.Name); });

struct TicketPatienceCase {
    double Seconds;
    bool GaveUp;
};

class TicketPatienceTest : public TicketTargetPointTest,
                           public ::testing::WithParamInterface<TicketPatienceCase> {};

TEST_P(TicketPatienceTest, APassengerNeverPlacedLeavesAngryAfterFiftySeconds) {
    // No counter is built in this test, so the passenger can never be placed and only its patience
    // matters.
    PeoplePlayer* passenger = Newcomer();
    Step(GetParam().Seconds);
    const auto& state = passenger->GetPeopleTargetState();
    if (GetParam().GaveUp) {
        EXPECT_EQ(state.TargetState, PeopleTargetState::StateLeave);
        EXPECT_EQ(state.PathState, PeoplePathState::StateInit);
        EXPECT_TRUE(passenger->Owner()->FindChild("Emoji")->ActiveSelf());
        // A passenger that gives up must also leave the entry point's list, or the hall could
        // still place it in a queue.
        EXPECT_TRUE(m_Ticket->m_InitPoint.PlayerList.empty());
        EXPECT_EQ(PassengerStats::Get().GaveUp, 1);
    } else {
        EXPECT_EQ(state.TargetState, PeopleTargetState::StateTicket);
        EXPECT_EQ(m_Ticket->m_InitPoint.PlayerList.size(), 1u);
    }
}

// The two times enclose the 50 s limit; the extra 0.1 s leaves about six frames for the change to
// take effect.
INSTANTIATE_TEST_SUITE_P(Seconds, TicketPatienceTest,
                         ::testing::Values(TicketPatienceCase{49.0, false}, TicketPatienceCase{50.1, true}));

TEST_F(TicketTargetPointTest, APassengerPlacedAfterFortyNineSecondsDoesNotGiveUp) {
    PeoplePlayer* passenger = Newcomer();
    Step(49.0);
    // Opens a counter one second before patience runs out. The 20 s that follow take the total to
    // 69 s, well past the limit, so a patience timer still running would make the passenger leave.
    Build(AirportModule::TicketModule, 1, 2);
    Step(20.0);
    EXPECT_NE(passenger->GetPeopleTargetState().TargetState, PeopleTargetState::StateLeave);
    EXPECT_EQ(PassengerStats::Get().GaveUp, 0);
}

TEST_F(TicketTargetPointTest, AServedPassengerGoesToTheCheckAndTheNextWalksUp) {
    Build(AirportModule::TicketModule, 1, 0);
    StateChangeRecorder recorder;
    Spawn(2, PeopleTargetState::StateTicket, PeoplePathState::StateInit, m_SpawnPoint);
    Step(1.5);
    ASSERT_EQ(m_Ticket->m_RankPointList[0].PlayerList.size(), 2u);
    // Read from the queue rather than from the spawn order, because the position in the queue
    // decides who is served first.
    PeoplePlayer* first = m_Ticket->m_RankPointList[0].PlayerList[0];
    PeoplePlayer* second = m_Ticket->m_RankPointList[0].PlayerList[1];
    // The ticket counter serves in 4 s at level 1.
    Step(8.0);
    // The fixture has no check point, so nothing takes the passenger further and its state stays
    // at the check.
    EXPECT_EQ(first->GetPeopleTargetState().TargetState, PeopleTargetState::StateCheck);
    EXPECT_EQ(m_Ticket->m_RankPointList[0].PlayerList, std::vector<PeoplePlayer*>{second});
    EXPECT_EQ(second->GetTarget(), nullptr) << "the second stands at the counter";
    // Covers the rest of the second passenger's 4 s service, which could begin only after the
    // first was done.
    Step(6.0);
    EXPECT_EQ(second->GetPeopleTargetState().TargetState, PeopleTargetState::StateCheck);
    EXPECT_EQ(PassengerStats::Get().Served.Ticket, 2);
}

struct GuideCase {
    std::int32_t GuideIndex;
    bool PointsAtPassenger;
};

class TicketGuideTest : public TicketTargetPointTest, public ::testing::WithParamInterface<GuideCase> {};

// 11: the passenger reached its entry point; 12: its service started; 14: its service ended.
TEST_P(TicketGuideTest, TheTutorialHearsOfItsStepOnce) {
    // Set before the spawn, since the first of the three steps is already reached on arrival at
    // the entry point.
    GlobalData::Instance().LocalSave.SetGuideIndex(GetParam().GuideIndex, false);
    Build(AirportModule::TicketModule, 1, 0);
    GuideRecorder guide;
    PeoplePlayer* passenger = Newcomer();
    // Ten seconds cover the walk and the 4 s service, so all three moments occur in each run, and
    // only the one matching the current step may be announced.
    Step(10.0);
    ASSERT_EQ(guide.PointedAt.size(), 1u);
    // Step 12 sends its event without a passenger, which the recorder stores as null.
    EXPECT_EQ(guide.PointedAt[0], GetParam().PointsAtPassenger ? passenger->Owner() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, TicketGuideTest,
                         ::testing::Values(GuideCase{11, true}, GuideCase{12, false}, GuideCase{14, true}));

TEST_F(TicketTargetPointTest, OtherTutorialStepsHearNothing) {
    // Step 13 lies between the handled steps 12 and 14, so a range check in place of exact matches
    // would be caught here.
    GlobalData::Instance().LocalSave.SetGuideIndex(13, false);
    Build(AirportModule::TicketModule, 1, 0);
    GuideRecorder guide;
    Newcomer();
    Step(10.0);
    EXPECT_TRUE(guide.PointedAt.empty());
}

} // namespace
} // namespace passengertest
