#include "FleetTest.h"
#include "fleet/AssignPlaneAction.h"
#include "fleet/ChangePerkAction.h"
#include "fleet/PlaneFleet.h"

#include <gtest/gtest.h>

using fleettest::EventLog;
using fleettest::FleetTest;

namespace {

using GameDefine::GameProp;
using Mode = AssignPlaneAction::Mode;

class FleetActionsTest : public FleetTest {
protected:
    FleetActionsTest() {
        Save().GetPlaneData(501).CountValue = 1;
        Save().GetPlaneData(502).CountValue = 2;
        Save().SetLineLock(2, true);
    }
};

TEST_F(FleetActionsTest, AssigningIsRefusedWithNothingChanged) {
    Assign(502, 1, 5);
    // A look-up made this record: the player holds no copy of plane 503.
    Save().GetPlaneData(503);
    struct Case {
        const char* Name;
        std::int32_t Plane, Line, Hour;
        Mode How;
        ActionRefusal Refusal;
    };
    const Case cases[] = {
        {"a plane with no copies", 503, 1, 6, Mode::FillSlot, ActionRefusal::Invalid},
        {"a plane never recorded", 777, 1, 6, Mode::FreeSlot, ActionRefusal::Invalid},
        {"a locked line", 501, 3, 6, Mode::FillSlot, ActionRefusal::Locked},
        {"no such line", 501, 5, 6, Mode::FreeSlot, ActionRefusal::Invalid},
        {"no such hour", 501, 1, 24, Mode::FillSlot, ActionRefusal::Invalid},
        {"a taken slot through the assign panel", 501, 1, 5, Mode::FreeSlot, ActionRefusal::Busy},
    };
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const AssignPlaneAction action(c.Plane, c.Line, c.Hour, c.How);
        EXPECT_EQ(action.Check().Refusal, c.Refusal);
        EXPECT_FALSE(action.Apply().Ok());
    }
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 502);
    EXPECT_EQ(Save().GetTimeTablePlane(1, 6), 0);
    EXPECT_EQ(Save().GetPlaneData(501).LineValue, 0);
    EXPECT_EQ(Save().GetPlaneData(503).LineValue, 0);
    EXPECT_TRUE(events.Events().empty());
    ExpectTimetableConsistent();
}

TEST_F(FleetActionsTest, TheAssignPanelMovesThePlaneAndTheTimetableDisplacesTheHolder) {
    Assign(502, 1, 5);
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    ASSERT_TRUE(AssignPlaneAction(501, 2, 8, Mode::FreeSlot).Apply().Ok());
    EXPECT_EQ(events.Events(), std::vector<std::string>{"PlaneLineChange:501"});
    events.Clear();
    ASSERT_TRUE(AssignPlaneAction(501, 1, 5, Mode::FillSlot).Apply().Ok());
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(Save().GetTimeTablePlane(2, 8), 0);
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 501);
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), std::vector<std::int32_t>{502});
    ExpectTimetableConsistent();
}

TEST_F(FleetActionsTest, ClearingASlotUnassignsItsPlaneAndAnEmptySlotIsRefused) {
    Assign(501, 2, 3);
    EXPECT_EQ(ClearSlotAction(2, 4).Check().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(ClearSlotAction(0, 3).Check().Refusal, ActionRefusal::Invalid);
    ASSERT_TRUE(ClearSlotAction(2, 3).Apply().Ok());
    EXPECT_EQ(Save().GetTimeTablePlane(2, 3), 0);
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), (std::vector<std::int32_t>{502, 501}));
    ExpectTimetableConsistent();
}

TEST_F(FleetActionsTest, APerkChangeCostsTenGems) {
    struct Case {
        std::int32_t Gems;
        ActionRefusal Refusal;
        std::int32_t GemsAfter;
        std::int32_t Mastery;
    };
    for (const Case& c : {Case{10, ActionRefusal::None, 0, 3}, Case{25, ActionRefusal::None, 15, 3},
                          Case{9, ActionRefusal::NotEnoughProp, 9, 1}}) {
        SCOPED_TRACE(c.Gems);
        Save().SetGamePropCount(GameProp::GemstoneProp, c.Gems);
        Save().SetPlaneMastery(501, 1);
        EventLog events(
            {GameDefine::PlaneMasteryChangeEvent.data(), GameDefine::UpdateGamePropCountEvent.data()});
        const ActionCheck check = ChangePerkAction(501, 3).Apply();
        EXPECT_EQ(check.Refusal, c.Refusal);
        ASSERT_EQ(check.Cost.size(), 1u);
        EXPECT_EQ(check.Cost[0].Id, ToInt(GameProp::GemstoneProp));
        EXPECT_EQ(check.Cost[0].Count, 10);
        EXPECT_EQ(Save().GetGamePropCount(GameProp::GemstoneProp), Decimal(c.GemsAfter));
        EXPECT_EQ(Save().GetPlaneData(501).MasteryValue, c.Mastery);
        const bool changed = c.Refusal == ActionRefusal::None;
        EXPECT_EQ(events.Count("PlaneMasteryChange:501"), changed ? 1u : 0u);
        EXPECT_EQ(events.Count("UpdateGamePropCount:10001"), changed ? 1u : 0u);
    }
    // The mastery it already has, or one that does not exist, is no change.
    Save().SetGamePropCount(GameProp::GemstoneProp, 50);
    Save().SetPlaneMastery(501, 3);
    EXPECT_EQ(ChangePerkAction(501, 3).Check().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(ChangePerkAction(501, 5).Check().Refusal, ActionRefusal::Invalid);
    EXPECT_EQ(ChangePerkAction(503, 2).Check().Refusal, ActionRefusal::Invalid);
}

} // namespace
