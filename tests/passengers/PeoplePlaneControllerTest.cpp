/*
 * Follows planes from a timetable slot to the gate and back into the pool. CreatePlaneEvent makes
 * a line look up its slot for the given hour and send a plane; at the gate the plane unloads and
 * reports its landing, then waits for the PlaneFlyEvent of the same hour, which pays for the
 * flight and sends it off. The save must hold the stand's level, the line locks and the timetable
 * before the create event is sent. Most checks count events, since the main rule is that one
 * flight is paid once.
 */
#include "passengers/PeoplePlaneController.h"

#include "ArrivalComponentsFixture.h"
#include "passengers/ArrivalStats.h"
#include "passengers/PeoplePlane.h"

#include <gtest/gtest.h>

using namespace arrivaltest;

namespace {

constexpr std::int32_t Hour = 9;
constexpr std::int32_t PlaneId = 101;
const AirportPartData Stand{GameDefine::AirportModule::AirportModule, 0, 0};

// A taxiway of 10-unit legs driven at 10 units a second: the plane stands at the gate (waypoint 2)
// 2 s after it appears and is back in the pool (waypoint 4) 2 s after it leaves the gate.
class PeoplePlaneTest : public ArrivalTest {
protected:
    // Both lines are open and hold the same plane at the same hour. This does not disturb tests
    // with one line, because nothing flies for a line until MakeLine adds its controller.
    PeoplePlaneTest() {
        MakePath("Taxiway", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
        MakePoint("Gate", {20.0f, 0.0f, 3.0f});
        SetLevel(Stand, 1);
        for (std::int32_t line : {1, 2}) {
            Save().SetLineLock(line, true);
            Save().SetTimeTablePlane(line, Hour, PlaneId);
        }
    }

    // Lines share the taxiway, the gate and the stand; m_NowLine alone sets one controller apart
    // from another.
    PeoplePlaneController* MakeLine(std::int32_t line) {
        return AddConfigured<PeoplePlaneController>(
            engine::GameObject::Create("Line" + std::to_string(line), m_Airport),
            {{"m_NowPart", {{"Module", 10}, {"Id", 0}, {"Index", 0}}},
             {"m_NowLine", line},
             {"m_ResPath", "Prefabs/Arrivals/"},
             {"m_PlanePath", "../Taxiway"},
             {"m_PeopleInitPoint", "../Gate"}});
    }
    static void Send(std::string_view event, std::int32_t hour) { EventManager::Send(event, hour); }
    // Null for no plane and for several, so a non-null result also proves that the pool holds
    // exactly one.
    static PeoplePlane* OnlyPlane(const PeoplePlaneController& line) {
        return line.ObjectPool().size() == 1 ? line.ObjectPool().front().PlaneObject : nullptr;
    }

    EventCatcher m_CreatePeople{GameDefine::CreatePeopleEvent};
    EventCatcher m_PlaneLands{GameDefine::PlaneLandsEvent};
    EventCatcher m_PlaneGold{GameDefine::PlaneGoldPropEvent};
};

TEST_F(PeoplePlaneTest, APlaneLandsForItsSlotUnloadsTakesOffOnItsHourAndIsPaidOnce) {
    auto* line = MakeLine(1);
    Send(GameDefine::CreatePlaneEvent, Hour);
    PeoplePlane* plane = OnlyPlane(*line);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(line->ObjectPool().front().Index, PlaneId);
    Play(2.1);
    ASSERT_TRUE(plane->IsAtStand());
    EXPECT_EQ(SoundsPlayed("station_broadcast"), 1u);
    ASSERT_EQ(m_CreatePeople.Count(), 1u);
    const auto init = m_CreatePeople.Arg<PlayerInit>(0);
    EXPECT_EQ(init.Count, 10);
    // Plane passengers start with other states than those from the bus, which sends StateTicket
    // and StateInit.
    EXPECT_EQ(init.TargetState, GameDefine::PeopleTargetState::StateBoard);
    EXPECT_EQ(init.PathState, GameDefine::PeoplePathState::StateLeave);
    EXPECT_EQ(init.Point, m_Airport->FindChild("Gate"));
    ASSERT_EQ(m_PlaneLands.Count(), 1u);
    // The landing event carries the number of the line, not the plane's id.
    EXPECT_EQ(m_PlaneLands.Arg<std::int32_t>(0), 1);
    EXPECT_EQ(ArrivalStats::Get().ArrivedByPlane, 10);

    // Twenty seconds without a call show that no timer of that length sends the plane away.
    Play(20.0);
    EXPECT_TRUE(plane->IsAtStand()) << "it waits for its hour's take-off";
    Send(GameDefine::PlaneFlyEvent, Hour + 1);
    EXPECT_TRUE(plane->IsAtStand()) << "another hour's take-off is not its own";
    EXPECT_EQ(m_PlaneGold.Count(), 0u);

    Send(GameDefine::PlaneFlyEvent, Hour);
    // There is no Play between the call and this check: the payment is sent while the take-off
    // event is being handled, not when the plane reaches the pool.
    ASSERT_EQ(m_PlaneGold.Count(), 1u);
    const auto flight = m_PlaneGold.Arg<PlaneData>(0);
    EXPECT_EQ(flight.Id, PlaneId);
    EXPECT_EQ(flight.Line, 1);
    EXPECT_EQ(flight.Time, Hour);
    EXPECT_EQ(SoundsPlayed("plane_fly"), 1u);
    // This call comes while the plane is still rolling out, the one after the next Play when it is
    // inactive in the pool. Neither may pay.
    Send(GameDefine::PlaneFlyEvent, Hour);
    EXPECT_EQ(m_PlaneGold.Count(), 1u) << "a plane that left is not paid again";
    Play(2.1);
    EXPECT_FALSE(plane->Owner()->ActiveSelf());
    Send(GameDefine::PlaneFlyEvent, Hour);
    EXPECT_EQ(m_PlaneGold.Count(), 1u) << "nor while it rests in the pool";
}

TEST_F(PeoplePlaneTest, TheNextDaysFlightReusesThePlaneAndIsStillPaidOnce) {
    auto* line = MakeLine(1);
    // A day takes 4.2 s, 2.1 in and 2.1 out, so the plane is idle again before the next create
    // event. If each reuse added one more listener for the take-off, day 2 would pay twice and the
    // count would be 3.
    for (int day = 1; day <= 3; ++day) {
        Send(GameDefine::CreatePlaneEvent, Hour);
        Play(2.1);
        Send(GameDefine::PlaneFlyEvent, Hour);
        Play(2.1);
        EXPECT_EQ(line->ObjectPool().size(), 1u);
        EXPECT_EQ(m_PlaneGold.Count(), static_cast<std::size_t>(day)) << "day " << day;
    }
}

TEST_F(PeoplePlaneTest, AReusedPlaneFliesTheHourOfItsNewSlot) {
    auto* line = MakeLine(1);
    Send(GameDefine::CreatePlaneEvent, Hour);
    Play(2.1);
    Send(GameDefine::PlaneFlyEvent, Hour);
    Play(2.1);
    Save().SetTimeTablePlane(1, Hour + 3, PlaneId);
    Send(GameDefine::CreatePlaneEvent, Hour + 3);
    Play(2.1);
    // The old slot is still in the timetable, but the plane at the gate now belongs to hour 12, so
    // the call for hour 9 must leave the count at 1.
    Send(GameDefine::PlaneFlyEvent, Hour);
    EXPECT_EQ(m_PlaneGold.Count(), 1u);
    Send(GameDefine::PlaneFlyEvent, Hour + 3);
    ASSERT_EQ(m_PlaneGold.Count(), 2u);
    EXPECT_EQ(m_PlaneGold.Arg<PlaneData>(1).Time, Hour + 3);
    EXPECT_EQ(line->ObjectPool().size(), 1u);
}

TEST_F(PeoplePlaneTest, ATakeOffCallWhileTaxiingInLeavesRightAfterUnloading) {
    MakeLine(1);
    Send(GameDefine::CreatePlaneEvent, Hour);
    Play(1.0);
    // The plane is halfway to the gate, so it cannot leave yet, but the call must be remembered:
    // no second one is sent, and at 2.2 s the unloading, the landing and the payment have all
    // happened.
    Send(GameDefine::PlaneFlyEvent, Hour);
    EXPECT_EQ(m_PlaneGold.Count(), 0u);
    Play(1.2);
    EXPECT_EQ(m_CreatePeople.Count(), 1u);
    EXPECT_EQ(m_PlaneLands.Count(), 1u);
    EXPECT_EQ(m_PlaneGold.Count(), 1u);
}

TEST_F(PeoplePlaneTest, EachLineHasItsOwnPlanesEvenForTheSamePlaneAtTheSameHour) {
    auto* first = MakeLine(1);
    auto* second = MakeLine(2);
    Send(GameDefine::CreatePlaneEvent, Hour);
    ASSERT_NE(OnlyPlane(*first), nullptr);
    ASSERT_NE(OnlyPlane(*second), nullptr);
    EXPECT_NE(OnlyPlane(*first), OnlyPlane(*second));
    Play(2.1);
    ASSERT_EQ(m_PlaneLands.Count(), 2u);
    // The order in which the two lines land is left open, so the sum 1 + 2 = 3 is checked instead
    // of each value.
    EXPECT_EQ(m_PlaneLands.Arg<std::int32_t>(0) + m_PlaneLands.Arg<std::int32_t>(1), 3);
    // One event reaches the planes of both lines, which gives two payments.
    Send(GameDefine::PlaneFlyEvent, Hour);
    EXPECT_EQ(m_PlaneGold.Count(), 2u);
}

// Each case spoils a single condition for a flight and leaves the others as the fixture has them.
// A StandLevel of 0 means not built and a SlotPlane of 0 an empty slot.
struct NoFlightCase {
    const char* Name;
    bool LineOpen;
    std::int32_t StandLevel;
    std::int32_t SlotPlane;
};

class NoFlight : public PeoplePlaneTest, public ::testing::WithParamInterface<NoFlightCase> {};

TEST_P(NoFlight, NothingComes) {
    // These values replace the ones the fixture wrote, and must do so before the create event
    // reads them.
    Save().SetLineLock(1, GetParam().LineOpen);
    SetLevel(Stand, GetParam().StandLevel);
    Save().SetTimeTablePlane(1, Hour, GetParam().SlotPlane);
    auto* line = MakeLine(1);
    Send(GameDefine::CreatePlaneEvent, Hour);
    // A plane would unload at 2 s, so three seconds are enough to show that none came.
    Play(3.0);
    EXPECT_TRUE(line->ObjectPool().empty());
    EXPECT_EQ(m_CreatePeople.Count(), 0u);
    EXPECT_EQ(m_PlaneLands.Count(), 0u);
}

// The last argument turns Name into part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NoFlight,
                         ::testing::Values(NoFlightCase{"LockedLine", false, 1, PlaneId},
                                           NoFlightCase{"StandNotBuilt", true, 0, PlaneId},
                                           NoFlightCase{"EmptySlot", true, 1, 0},
                                           NoFlightCase{"PlaneWithoutModel", true, 1, 102}),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
