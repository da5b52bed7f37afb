/*
 * Exercises the fleet rules directly on the save, with no panel involved: raising stars, perk
 * bonuses, timetable moves and the list of idle planes. Each test prepares plane records, calls
 * PlaneFleet and reads back the save and the logged events. A scheduled plane is recorded on two
 * sides, in the timetable slot and in its own line and hour, and the tests that move planes end by
 * checking that both agree. AssignToFreeSlot announces a move, while FillSlot and ClearSlot are
 * expected to send no line-change event.
 */
#include "fleet/PlaneFleet.h"

#include "FleetTest.h"

#include <gtest/gtest.h>

using fleettest::FleetTest;
using testsupport::EventLog;

namespace {

using PlaneFleetTest = FleetTest;

TEST_F(PlaneFleetTest, StarUpSpendsSpareCopiesAndNeverTheOneInService) {
    struct Case {
        const char* Name;
        std::int32_t Plane;
        std::int32_t Copies;
        std::int32_t Stars;
        bool Raised;
        std::int32_t CopiesAfter;
        std::int32_t StarsAfter;
    };
    // A raise needs more copies than the step costs, because one must stay in service. With 3
    // copies and a cost of 2, one is left and the raise succeeds; with 2 copies none would be
    // left, so it is refused. At two stars the cost is the second entry, 3, so 4 copies leave 1.
    const Case cases[] = {
        // Plane 501's steps cost 2, 3, 4, 5, 6; stars 0 and 1 both read the first entry.
        {"three copies pay the first step", 501, 3, 0, true, 1, 1},
        {"the second step costs the first entry again", 501, 3, 1, true, 1, 2},
        {"the copy in service is not spent", 501, 2, 0, false, 2, 0},
        {"a single copy cannot be raised", 502, 1, 0, false, 1, 0},
        {"the third step reads the second entry", 501, 4, 2, true, 1, 3},
        {"five stars is the top", 502, 9, 5, false, 9, 5},
        {"a plane the table does not know", 999, 9, 0, false, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both values are overwritten for every row, so the rows for 501 and 502 do not depend on
        // the ones before them.
        RecordSaveData::PlaneData& plane = Save().GetPlaneData(c.Plane);
        plane.CountValue = c.Copies;
        plane.StarCount = c.Stars;
        // A new log for each row keeps an earlier raise out of the expected list.
        EventLog events({GameDefine::PlaneStarChangeEvent.data()});
        EXPECT_EQ(PlaneFleet::StarUp(c.Plane), c.Raised);
        EXPECT_EQ(Save().GetPlaneCount(c.Plane), c.CopiesAfter);
        EXPECT_EQ(Save().GetPlaneStar(c.Plane), c.StarsAfter);
        const std::vector<std::string> expected =
            c.Raised ? std::vector<std::string>{"PlaneStarChangeEvent:" + std::to_string(c.Plane)}
                     : std::vector<std::string>{};
        EXPECT_EQ(events.Events(), expected);
    }
}

TEST_F(PlaneFleetTest, TheListFlagComparesTheCostWithAllCopiesAndHasNoStarLimit) {
    RecordSaveData::PlaneData& plane = Save().GetPlaneData(502);
    plane.CountValue = 2;
    plane.StarCount = 5;
    // The flag and the rule differ on purpose in this test: the flag counts the copy in service
    // and ignores the five-star limit, so it can show on a plane that cannot be raised. Its cost
    // here is 2, since two copies show it and one does not.
    EXPECT_TRUE(PlaneFleet::ShowStarUpFlag(502));
    EXPECT_FALSE(PlaneFleet::CanStarUp(502));
    plane.CountValue = 1;
    EXPECT_FALSE(PlaneFleet::ShowStarUpFlag(502));
}

TEST_F(PlaneFleetTest, EachStarShowsTenMoreAddition) {
    Save().GetPlaneData(501).StarCount = 3;
    // Three stars add 30 to the plane's base of 120. A plane outside the table shows 0.
    EXPECT_EQ(PlaneFleet::ShownAddition(501), 150);
    EXPECT_EQ(PlaneFleet::ShownAddition(999), 0);
}

TEST_F(PlaneFleetTest, APlaneEarnsDoubleOnALineOfItsOwnMastery) {
    EXPECT_EQ(PlaneFleet::PerkBonus(1, 1), 2);
    EXPECT_EQ(PlaneFleet::PerkBonus(2, 1), 1);
    EXPECT_EQ(PlaneFleet::PerkBonus(2, 2), 2);
    // A line the table does not have favours no real mastery.
    EXPECT_EQ(PlaneFleet::PerkBonus(1, 9), 1);
}

TEST_F(PlaneFleetTest, AssigningToAFreeSlotMovesThePlaneAndAnnouncesIt) {
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    ASSERT_TRUE(PlaneFleet::AssignToFreeSlot(501, 1, 5));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 501);
    // Reassigning empties the old slot.
    ASSERT_TRUE(PlaneFleet::AssignToFreeSlot(501, 2, 7));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 0);
    EXPECT_EQ(Save().GetTimeTablePlane(2, 7), 501);
    EXPECT_EQ(Save().GetPlaneData(501).LineValue, 2);
    EXPECT_EQ(Save().GetPlaneData(501).TimeValue, 7);
    // The move sends one event for the new assignment and none for the slot it empties.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"PlaneLineChange:501", "PlaneLineChange:501"}));
    ExpectTimetableConsistent();
}

TEST_F(PlaneFleetTest, AssigningRefusesATakenSlotAndSlotsThatDoNotExist) {
    Assign(502, 1, 5);
    // Giving 501 a slot beforehand shows that a refused move leaves the old assignment alone.
    Assign(501, 3, 3);
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    struct Case {
        std::int32_t Line;
        std::int32_t Hour;
    };
    for (const Case& c : {Case{1, 5}, Case{0, 5}, Case{5, 5}, Case{1, 24}, Case{1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.Line << "/" << c.Hour);
        EXPECT_FALSE(PlaneFleet::AssignToFreeSlot(501, c.Line, c.Hour));
    }
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 502);
    EXPECT_EQ(Save().GetTimeTablePlane(3, 3), 501);
    EXPECT_TRUE(events.Events().empty());
    ExpectTimetableConsistent();
}

TEST_F(PlaneFleetTest, FillingATakenSlotLeavesTheDisplacedPlaneUnassigned) {
    Assign(502, 1, 5);
    // Both planes need a copy, as UnassignedPlanes lists owned planes only. 501 is then missing
    // from the result because it flies, not because it is unowned.
    Save().GetPlaneData(502).CountValue = 1;
    Save().GetPlaneData(501).CountValue = 1;
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    ASSERT_TRUE(PlaneFleet::FillSlot(1, 5, 501));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 501);
    EXPECT_EQ(Save().GetPlaneData(502).LineValue, 0);
    EXPECT_EQ(Save().GetPlaneData(502).TimeValue, 0);
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), std::vector<std::int32_t>{502});
    EXPECT_TRUE(events.Events().empty());
    ExpectTimetableConsistent();
}

TEST_F(PlaneFleetTest, FillingWithAnAssignedPlaneEmptiesItsOldSlot) {
    Assign(501, 2, 9);
    ASSERT_TRUE(PlaneFleet::FillSlot(1, 5, 501));
    EXPECT_EQ(Save().GetTimeTablePlane(2, 9), 0);
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 501);
    ExpectTimetableConsistent();
}

TEST_F(PlaneFleetTest, ClearingASlotUnassignsItsPlane) {
    Assign(503, 4, 23);
    EventLog events({GameDefine::PlaneLineChangeEvent.data()});
    PlaneFleet::ClearSlot(4, 23);
    EXPECT_EQ(Save().GetTimeTablePlane(4, 23), 0);
    EXPECT_EQ(Save().GetPlaneData(503).LineValue, 0);
    EXPECT_EQ(Save().GetPlaneData(503).TimeValue, 0);
    EXPECT_TRUE(events.Events().empty());
    ExpectTimetableConsistent();
}

TEST_F(PlaneFleetTest, UnassignedPlanesAreTheOwnedOnesHighestGradeFirst) {
    Save().GetPlaneData(501).CountValue = 1;
    Save().GetPlaneData(503).CountValue = 2;
    Save().GetPlaneData(502).CountValue = 4;
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), (std::vector<std::int32_t>{502, 503, 501}));
    Assign(502, 1, 1);
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), (std::vector<std::int32_t>{503, 501}));
    // A record a look-up made holds no copy: the player does not own that plane.
    Save().GetPlaneData(503).CountValue = 0;
    EXPECT_EQ(PlaneFleet::UnassignedPlanes(), (std::vector<std::int32_t>{501}));
    // A record with no copies and a plane that was never recorded both count as not owned.
    EXPECT_FALSE(PlaneFleet::IsOwned(503));
    EXPECT_FALSE(PlaneFleet::IsOwned(777));
}

TEST_F(PlaneFleetTest, ARandomRunOfOperationsKeepsTheTimetableConsistent) {
    // A fixed walk through every operation, checking the invariant after each one.
    const std::int32_t planes[] = {501, 502, 503};
    for (int step = 0; step < 300; ++step) {
        const std::int32_t plane = planes[(step * 7) % 3];
        const std::int32_t line = 1 + (step * 5) % 4;
        const std::int32_t hour = (step * 11) % 3;
        switch (step % 3) {
        case 0:
            PlaneFleet::AssignToFreeSlot(plane, line, hour);
            break;
        case 1:
            PlaneFleet::FillSlot(line, hour, plane);
            break;
        default:
            if (step % 5 == 0) {
                PlaneFleet::ClearSlot(line, hour);
            }
            break;
        }
        SCOPED_TRACE(step);
        ExpectTimetableConsistent();
        // Stops at the first broken step, since later failures would only follow from it.
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
