/*
 * Checks the actions that schedule a plane, clear a slot and change a perk. Check gives a refusal
 * reason without being followed by a change, while Apply is expected to test the same conditions
 * itself and to leave the save alone when it refuses. Costs are returned with the result, and
 * success shows in the save and in the events sent.
 */
#include "FleetTest.h"
#include "fleet/ChangePerkAction.h"
#include "fleet/ClearSlotAction.h"
#include "fleet/FleetActions.h"
#include "fleet/PlaneFleet.h"

#include <gtest/gtest.h>

using fleettest::FleetTest;
using testsupport::EventLog;

namespace {

using GameDefine::GameProp;

class SlotAndPerkActionsTest : public FleetTest {
protected:
    SlotAndPerkActionsTest() {
        Save().GetPlaneData(501).CountValue = 1;
        Save().GetPlaneData(502).CountValue = 2;
        Save().SetLineLock(2, true);
    }
};

TEST_F(SlotAndPerkActionsTest, APlaneWithNoCopiesCannotBeScheduled) {
    // A look-up made this record: the player holds no copy of plane 503.
    Save().GetPlaneData(503);
    // Both the plain and the replacing form must refuse, and Apply is called despite the failed
    // Check to show that it does not rely on the caller.
    for (const bool replace : {false, true}) {
        const AssignPlaneAction action{503, 1, 6, replace};
        EXPECT_EQ(action.Check().Refusal, ActionRefusal::Invalid);
        EXPECT_FALSE(action.Apply().Ok());
    }
    EXPECT_EQ(Save().GetTimeTablePlane(1, 6), 0);
    EXPECT_EQ(Save().GetPlaneData(503).LineValue, 0);
}

TEST_F(SlotAndPerkActionsTest, ClearingASlotUnassignsItsPlaneAndAnEmptySlotIsRefused) {
    Assign(501, 2, 3);
    EXPECT_EQ(ClearSlotAction(2, 4).Check().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(ClearSlotAction(0, 3).Check().Refusal, ActionRefusal::Invalid);
    ASSERT_TRUE(ClearSlotAction(2, 3).Apply().Ok());
    EXPECT_EQ(Save().GetTimeTablePlane(2, 3), 0);
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), (std::vector<std::int32_t>{502, 501}));
    ExpectTimetableConsistent();
}

TEST_F(SlotAndPerkActionsTest, APerkChangeCostsTenGems) {
    struct Case {
        std::int32_t Gems;
        ActionRefusal Refusal;
        std::int32_t GemsAfter;
        std::int32_t Mastery;
    };
    // The price is 10, so 25 gems leave 15 and exactly 10 leave 0. With 9 the action is refused
    // and both gems and mastery stay as they were.
    for (const Case& c : {Case{10, ActionRefusal::None, 0, 3}, Case{25, ActionRefusal::None, 15, 3},
                          Case{9, ActionRefusal::NotEnoughProp, 9, 1}}) {
        SCOPED_TRACE(c.Gems);
        Save().SetGamePropCount(GameProp::GemstoneProp, c.Gems);
        Save().SetPlaneMastery(501, 1);
        // Created after the gems and mastery are set, so that it records only what Apply sends.
        EventLog events(
            {GameDefine::PlaneMasteryChangeEvent.data(), GameDefine::UpdateGamePropCountEvent.data()});
        const ActionCheck check = ChangePerkAction(501, 3).Apply();
        EXPECT_EQ(check.Refusal, c.Refusal);
        // The cost is reported on a refusal too.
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
