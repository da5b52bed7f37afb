#include "DataTest.h"
#include "data/DataFilePath.h"

#include <gtest/gtest.h>

using datatest::DataTest;

namespace {

// With the fixture's facility table a fresh save processes R = 10 passengers an hour: the ticket
// hall gives 20 at level 0 and the check 10.
class FlightEconomy : public DataTest {
protected:
    FlightEconomy() {
        ReadTables();
        Save().Read(DataFilePath::RecordSaveData);
    }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    static void Assign(std::int32_t plane, std::int32_t line, std::int32_t hour) {
        Save().SetTimeTablePlane(line, hour, plane);
        Save().SetPlaneLine(plane, line);
        Save().SetPlaneTime(plane, hour);
    }
};

} // namespace

TEST_F(FlightEconomy, PassengersAreThoseArrivedSinceTheLatestEarlierDeparture) {
    ASSERT_FLOAT_EQ(GlobalData::GetInAirportPeopleCount(), 10.0f);
    Save().SetLineLock(1, true);
    Assign(5, 1, 5);
    Assign(7, 1, 2);
    EXPECT_EQ(GlobalData::GetPlaneLinesTime(5, 5), 3);
    EXPECT_EQ(GlobalData::GetLintTimePlanePeopleCount(5, 1, 5), 30);
    EXPECT_FLOAT_EQ(GlobalData::GetPlaneOccupancy(5, 1, 5), 75.0f);
    // Plane 7 waits from hour 5 of the day before; its count is not capped at the 40 seats.
    EXPECT_EQ(GlobalData::GetPlaneLinesTime(7, 2), 21);
    EXPECT_EQ(GlobalData::GetLintTimePlanePeopleCount(7, 1, 2), 210);
    EXPECT_FLOAT_EQ(GlobalData::GetPlaneOccupancy(7), 100.0f);
    // Ticket income of a day: (30 + 210) passengers at 12.
    EXPECT_EQ(GlobalData::GetAllPlaneTicket(), 2880);
}

TEST_F(FlightEconomy, WaitingHoursOverTheOpenLines) {
    struct Case {
        const char* Name;
        std::vector<std::int32_t> OpenLines;
        std::vector<std::array<std::int32_t, 3>> Slots; // plane, line, hour
        std::int32_t Plane;
        std::int32_t Hour;
        std::int32_t Hours;
    };
    const Case cases[] = {
        {"alone on the only open line", {1}, {{5, 1, 5}}, 5, 5, 25},
        {"no line open", {}, {{5, 1, 5}}, 5, 5, 0},
        {"the hour before midnight", {1}, {{5, 1, 0}, {7, 1, 23}}, 5, 0, 1},
        {"another line departed earlier", {1, 2}, {{5, 1, 10}, {7, 2, 8}}, 5, 10, 2},
        {"a locked line does not count", {1}, {{5, 1, 10}, {7, 2, 8}}, 5, 10, 25},
        {"same hour on another line", {1, 2}, {{3, 1, 2}, {4, 2, 2}}, 3, 2, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Save().CreateRecordData();
        for (std::int32_t line : c.OpenLines) {
            Save().SetLineLock(line, true);
        }
        for (const auto& [plane, line, hour] : c.Slots) {
            Assign(plane, line, hour);
        }
        EXPECT_EQ(GlobalData::GetPlaneLinesTime(c.Plane, c.Hour), c.Hours);
    }
}

TEST_F(FlightEconomy, LowerLinesBoardFirstAtTheSameHour) {
    Save().SetLineLock(1, true);
    Save().SetLineLock(2, true);
    Assign(3, 1, 2);
    Assign(4, 2, 2);
    EXPECT_EQ(GlobalData::GetPlanePeopleOffset(1, 2), 0);
    EXPECT_EQ(GlobalData::GetPlanePeopleOffset(2, 2), 40);
    // 10 × 24 − 40 = 200 passengers: full.
    EXPECT_EQ(GlobalData::GetLintTimePlanePeopleCount(4, 2, 2), 200);
    EXPECT_FLOAT_EQ(GlobalData::GetPlaneOccupancy(4), 100.0f);
    // A locked lower line takes no seats.
    Save().SetLineLock(1, false);
    EXPECT_EQ(GlobalData::GetPlanePeopleOffset(2, 2), 0);
}

TEST_F(FlightEconomy, ProfitIsEvaluatedInFloatsAndTruncated) {
    Save().SetLineLock(1, true);
    Save().SetLineLock(2, true);
    // Plane 5 (bonus 130 %, line 1's mastery: doubled) at 75 % on line 1 at ticket 12.
    Assign(5, 1, 5);
    Assign(7, 1, 2);
    EXPECT_EQ(GlobalData::GetPlanelProfit(5), 936);
    // Plane 7 (bonus 110 %, another mastery) full at ticket 12.
    EXPECT_EQ(GlobalData::GetPlanelProfit(7), 528);
    // Plane 8 (bonus 103 %) at 25 % on line 2 at ticket 20: 20 × (0.25 × 1.03 × 40) is 206 exactly,
    // but 205.99998 in floats, which truncates to 205.
    Assign(8, 2, 3);
    Assign(1, 1, 23);
    EXPECT_EQ(GlobalData::GetPlaneLinesTime(8, 3), 1);
    EXPECT_FLOAT_EQ(GlobalData::GetPlaneOccupancy(8), 25.0f);
    EXPECT_EQ(GlobalData::GetPlanelProfit(8), 205);
    // The hour-23 slot counts in the line's profit.
    EXPECT_EQ(GlobalData::GetLineProfit(1), GlobalData::GetPlanelProfit(5) + GlobalData::GetPlanelProfit(7) +
                                                GlobalData::GetPlanelProfit(1));
    EXPECT_GT(GlobalData::GetPlanelProfit(1), 0);
    Save().SetLineLock(2, false);
    EXPECT_EQ(GlobalData::GetLineProfit(2), 0);
}

TEST_F(FlightEconomy, NothingFliesWithoutALineOrACapacity) {
    Save().SetLineLock(1, true);
    EXPECT_FLOAT_EQ(GlobalData::GetPlaneOccupancy(5), 0.0f);
    EXPECT_EQ(GlobalData::GetPlanelProfit(5), 0);
    EXPECT_EQ(GlobalData::GetPlanelProfit(6), 0); // not in the plane table
    Assign(5, 1, 5);
    // The check's (9,1,0) has no values at level 2, so the airport processes no one.
    Save().SetUpgradeLevel(9, 1, 0, 2);
    ASSERT_FLOAT_EQ(GlobalData::GetInAirportPeopleCount(), 0.0f);
    EXPECT_EQ(GlobalData::GetLintTimePlanePeopleCount(5, 1, 5), 0);
    EXPECT_FLOAT_EQ(GlobalData::GetPlaneOccupancy(5), 0.0f);
    EXPECT_EQ(GlobalData::GetPlanelProfit(5), 0);
    EXPECT_EQ(GlobalData::GetAllPlaneTicket(), 0);
}

TEST(GameTimeFormat, ShowsTheComponentsThatAreNotZero) {
    struct Case {
        std::int64_t Seconds;
        const char* Text;
    };
    const Case cases[] = {{0, "0s"},          {5, "5s"},     {60, "1m "},
                          {3725, "1h 2m 5s"}, {7200, "2h "}, {3605, "1h 5s"},
                          {90000, "1h "},     {86400, "0s"}, {59 * 60 + 59, "59m 59s"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalData::GetGameTimeFormat(std::chrono::seconds(c.Seconds)), c.Text) << c.Seconds;
    }
}
