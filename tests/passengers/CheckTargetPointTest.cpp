/*
 * Follows passengers through a check point with a single counter. A passenger spawned in the check
 * state is put on the waiting list at once, moves to the counter's queue when the counter is
 * built, is served, and leaves in the waiting state with the served count raised. The
 * parameterised suite repeats the same trip at two tutorial steps and counts what the tutorial
 * hears.
 */
#include "passengers/CheckTargetPoint.h"

#include "TargetPointBaseFixture.h"
#include "core/GlobalData.h"
#include "passengers/PassengerStats.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

// A check with one counter (check part 9/1/0) and its stand area far from the spawn point.
class CheckTargetPointTest : public PassengerTest {
protected:
    CheckTargetPointTest() {
        m_Area = Marker("CheckArea", {-20.0f, 0.0f, 10.0f});
        Marker("Counter", {-30.0f, 0.0f, -10.0f});
        engine::Json ranks = engine::Json::array();
        ranks.push_back({{"MaxCount", 4},
                         {"Space", {0, 0, 1}},
                         {"Part", {{"Module", ToInt(AirportModule::CheckModule)}, {"Id", 1}, {"Index", 0}}},
                         {"InitTarget", "../Counter"}});
        m_Check = AddPoint<CheckTargetPoint>(
            "CheckTargetPoint", {},
            PointFields({{"m_RankPointList", ranks}, {"m_InitPoint", {{"StartPoint", "../CheckArea"}}}}));
    }
    PeoplePlayer* Newcomer() {
        // The recorder has to exist before the spawn, because the passenger is taken from the
        // first state change it hears; at() throws if there was none.
        StateChangeRecorder recorder;
        Spawn(1, PeopleTargetState::StateCheck, PeoplePathState::StateInit, m_SpawnPoint);
        return recorder.Changes.at(0).Passenger;
    }

    engine::GameObject* m_Area = nullptr;
    CheckTargetPoint* m_Check = nullptr;
};

TEST_F(CheckTargetPointTest, BuildsEightyStandPointsInFourRowsOfTwenty) {
    // Point i stands in row i / 20 and column i % 20, 1.25 apart: point 79 is row 3, column 19, at
    // x 23.75 and z -3.75.
    const auto& points = m_Check->m_InitPoint.InitPointList;
    ASSERT_EQ(points.size(), 80u);
    EXPECT_EQ(points[0]->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(points[19]->LocalPosition(), glm::vec3(19 * 1.25f, 0.0f, 0.0f));
    EXPECT_EQ(points[20]->LocalPosition(), glm::vec3(0.0f, 0.0f, -1.25f));
    EXPECT_EQ(points[79]->LocalPosition(), glm::vec3(19 * 1.25f, 0.0f, -3 * 1.25f));
    EXPECT_EQ(points[79]->Parent(), m_Area);
}

TEST_F(CheckTargetPointTest, APassengerIsListedAtOnceAndPlacedWhileStillWalking) {
    PeoplePlayer* passenger = Newcomer();
    // The counter is not built yet, so the passenger can be on the waiting list and in no queue.
    EXPECT_EQ(m_Check->m_InitPoint.PlayerList, std::vector<PeoplePlayer*>{passenger});
    Build(AirportModule::CheckModule, 1, 0);
    // At 5 units a second the passenger has covered about 1.5 units by now, far short of the stand
    // area.
    Step(0.3);
    EXPECT_EQ(m_Check->m_RankPointList[0].PlayerList, std::vector<PeoplePlayer*>{passenger});
    EXPECT_NE(passenger->GetTarget(), nullptr) << "on its way to the counter";
    EXPECT_FALSE(passenger->IsLeaving()) << "it never stood waiting";
    // 40 units at 5 per second, then 5 seconds of service at level 1.
    Step(15.0);
    // Walking takes 40 / 5 = 8 s and service 5 s, so the whole visit of 13 s fits into the 15 s
    // played.
    EXPECT_EQ(passenger->GetPeopleTargetState().TargetState, PeopleTargetState::StateWaiting);
    EXPECT_EQ(PassengerStats::Get().Served.Check, 1);
}

struct CheckGuideCase {
    std::int32_t GuideIndex;
};

class CheckGuideTest : public CheckTargetPointTest, public ::testing::WithParamInterface<CheckGuideCase> {};

// 15: a service started; 16: it ended. Neither points anywhere.
TEST_P(CheckGuideTest, TheTutorialHearsOfItsStepOnce) {
    // The step is set before the passenger exists, so that it is current when service starts and
    // ends.
    GlobalData::Instance().LocalSave.SetGuideIndex(GetParam().GuideIndex, false);
    Build(AirportModule::CheckModule, 1, 0);
    GuideRecorder guide;
    Newcomer();
    Step(20.0);
    // One null entry means one message without an object to point at. An empty list would mean the
    // tutorial heard nothing, and two entries that it heard twice.
    EXPECT_EQ(guide.PointedAt, std::vector<engine::GameObject*>{nullptr});
}

INSTANTIATE_TEST_SUITE_P(Steps, CheckGuideTest, ::testing::Values(CheckGuideCase{15}, CheckGuideCase{16}));

} // namespace
} // namespace passengertest
