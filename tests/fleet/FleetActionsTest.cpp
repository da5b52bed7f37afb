/*
 * Tests the two fleet actions that change the save: opening a line and giving a plane a slot.
 * Check says whether an action would go through and, if not, why and what is missing; Apply
 * reports the same kind of result and, on success, changes the save. Each test puts the save into
 * a known state, runs an action and compares the refusal, the save and the logged events. A
 * refusal must leave both save and log untouched.
 */
#include "fleet/FleetActions.h"

#include "FleetTest.h"

#include <gtest/gtest.h>

using fleettest::FleetTest;
using GameDefine::GameProp;
using testsupport::EventLog;

namespace {

class FleetActions : public FleetTest {
protected:
    // Sets what an unlock depends on besides the order of the lines. It overwrites earlier values,
    // so it also refills gold that has been spent.
    static void SetAirport(std::int32_t grade, std::int32_t level, std::int64_t gold) {
        Save().SetGamePropCount(GameProp::AirportGrade, Decimal(grade));
        Save().SetUpgradeLevel(ToInt(GameDefine::AirportModule::AirportModule), 0, 0, level);
        Save().SetGamePropCount(GameProp::GoldProp, Decimal(gold));
    }
};

TEST_F(FleetActions, UnlockingALineChecksGradeThenAirportLevelThenGold) {
    struct Case {
        const char* Name;
        std::int32_t Grade;
        std::int32_t Level;
        std::int64_t Gold;
        ActionRefusal Refusal;
        GameProp Missing;
    };
    // Line 2 opens at grade 5, airport level 2, for 1000 gold.
    const Case cases[] = {
        {"everything short names the grade", 4, 1, 999, ActionRefusal::Locked, GameProp::AirportGrade},
        {"grade met, airport level short", 5, 1, 999, ActionRefusal::Locked, GameProp::NullProp},
        {"grade and level met, gold short", 5, 2, 999, ActionRefusal::NotEnoughProp, GameProp::GoldProp},
        {"gold short alone", 50, 4, 999, ActionRefusal::NotEnoughProp, GameProp::GoldProp},
    };
    // The conditions are tried in a fixed order and the first that fails is reported: grade 4 of 5
    // hides the short level and the short gold. The airport level is not a prop, so that refusal
    // names NullProp.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAirport(c.Grade, c.Level, c.Gold);
        // Created after SetAirport so that the setup's own changes to the save are not logged.
        EventLog events({GameDefine::UpdateGamePropCountEvent.data(), GameDefine::UpdateLinesEvent.data()});
        const ActionCheck check = UnlockLineAction{2}.Apply();
        EXPECT_EQ(check.Refusal, c.Refusal) << check.Reason;
        EXPECT_EQ(check.MissingProp, c.Missing);
        EXPECT_FALSE(check.Reason.empty());
        // The price is reported even when the refusal has nothing to do with gold.
        EXPECT_EQ(check.Cost, (std::vector<IdCount>{{ToInt(GameProp::GoldProp), 1000}}));
        EXPECT_FALSE(Save().GetLineLockState(2));
        EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp), Decimal(c.Gold));
        EXPECT_TRUE(events.Events().empty());
    }
}

TEST_F(FleetActions, UnlockingTakesTheGoldOpensTheLineAndAnnouncesBoth) {
    SetAirport(5, 2, 1000);
    // Check spends nothing: the Apply below still finds the line shut and all 1000 gold in place.
    ASSERT_TRUE(UnlockLineAction{2}.Check().Ok());
    EventLog events({GameDefine::UpdateGamePropCountEvent.data(), GameDefine::UpdateLinesEvent.data()});
    EXPECT_TRUE(UnlockLineAction{2}.Apply().Ok());
    EXPECT_TRUE(Save().GetLineLockState(2));
    EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp), Decimal(0));
    // The order counts: the gold update goes out before the line update.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"UpdateGamePropCount:10000", "UpdateLines"}));
    // A second unlock is refused and costs nothing.
    SetAirport(5, 2, 1000);
    // With the full price available again, the refusal can come from nothing but the line being
    // open already.
    EXPECT_EQ(UnlockLineAction{2}.Apply().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp), Decimal(1000));
}

TEST_F(FleetActions, OnlyTheFirstShutLineOfTheTableCanOpen) {
    // Grade, level and gold are enough for all the lines, so the refusals below are down to order
    // alone.
    SetAirport(100, 4, 1000000);
    EXPECT_EQ(UnlockLineAction{3}.Check().Refusal, ActionRefusal::OutOfOrder);
    EXPECT_EQ(UnlockLineAction{4}.Check().Refusal, ActionRefusal::OutOfOrder);
    // Lines run from 1 to 4. Ids outside that range are Invalid, not OutOfOrder.
    for (const std::int32_t line : {0, 5, -1}) {
        EXPECT_EQ(UnlockLineAction{line}.Check().Refusal, ActionRefusal::Invalid) << line;
    }
    ASSERT_TRUE(UnlockLineAction{2}.Apply().Ok());
    ASSERT_TRUE(UnlockLineAction{3}.Apply().Ok());
    EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp), Decimal(1000000 - 1000 - 20000));
    EXPECT_TRUE(UnlockLineAction{4}.Check().Ok());
}

TEST_F(FleetActions, AssigningChecksThePlaneTheSlotAndTheLine) {
    Save().SetLineLock(2, true);
    Save().GetPlaneData(501).CountValue = 1;
    Save().GetPlaneData(502).CountValue = 1;
    Assign(502, 1, 5);
    Assign(501, 2, 7);
    struct Case {
        const char* Name;
        AssignPlaneAction Action;
        ActionRefusal Refusal;
    };
    const Case cases[] = {
        {"a free slot on an open line", {501, 1, 6}, ActionRefusal::None},
        {"the slot the plane flies already", {501, 2, 7}, ActionRefusal::AlreadyDone},
        {"a slot another plane flies", {501, 1, 5}, ActionRefusal::Occupied},
        {"the same slot, to be replaced", {501, 1, 5, true}, ActionRefusal::None},
        {"a line not unlocked", {501, 3, 5}, ActionRefusal::Locked},
        {"no such line", {501, 5, 5}, ActionRefusal::Invalid},
        {"no such hour", {501, 1, 24}, ActionRefusal::Invalid},
        {"a plane the player does not hold", {503, 1, 6}, ActionRefusal::Invalid},
    };
    // The cases can share one setup because Check changes nothing. Hours run from 0 to 23, so 24
    // is the first bad one. The fourth value of an action allows replacing the plane in the slot;
    // left out, a taken slot gives Occupied.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ActionCheck check = c.Action.Check();
        EXPECT_EQ(check.Refusal, c.Refusal) << check.Reason;
        EXPECT_TRUE(check.Cost.empty());
    }
    // Refused applies change nothing.
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_FALSE((AssignPlaneAction{501, 1, 5}.Apply().Ok()));
    EXPECT_FALSE((AssignPlaneAction{501, 3, 5}.Apply().Ok()));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 502);
    EXPECT_EQ(Save().GetTimeTablePlane(2, 7), 501);
    EXPECT_TRUE(events.Events().empty());
    ExpectTimetableConsistent();
}

TEST_F(FleetActions, AssignedPlanesMoveAndOnlyTheFreeSlotFormAnnouncesIt) {
    Save().SetLineLock(2, true);
    Save().GetPlaneData(501).CountValue = 1;
    Save().GetPlaneData(502).CountValue = 1;
    Assign(502, 1, 5);
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    ASSERT_TRUE((AssignPlaneAction{501, 2, 3}.Apply().Ok()));
    EXPECT_EQ(Save().GetTimeTablePlane(2, 3), 501);
    EXPECT_EQ(events.Events(), std::vector<std::string>{"PlaneLineChange:501"});
    // Drops the first move's event, so that the empty log at the end speaks for the replacement
    // alone.
    events.Clear();
    ASSERT_TRUE((AssignPlaneAction{501, 1, 5, true}.Apply().Ok()));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 501);
    // The move empties 501's old slot, and the displaced 502 is left without a line, stored as 0.
    EXPECT_EQ(Save().GetTimeTablePlane(2, 3), 0);
    EXPECT_EQ(Save().GetPlaneData(502).LineValue, 0);
    EXPECT_TRUE(events.Events().empty());
    ExpectTimetableConsistent();
}

} // namespace
