/*
 * Starts the game on small tables held here as text and offers helpers that write and check the
 * timetable. An assignment is stored twice, as a plane id in a slot and as a line and hour in the
 * plane's record. Assign writes both sides, and ExpectTimetableConsistent compares them after a
 * test has changed them.
 */
#include "FleetTest.h"

#include "data/GameDefine.h"
#include "fleet/FlightStats.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UIProfitTips.h"

#include <gtest/gtest.h>

namespace fleettest {

namespace {

constexpr std::string_view PlaneTable = R"([
{"PlaneId":501,"PlaneName":"PlaneName_101","PlaneGrade":0,"PlaneMastery":1,"LevelUpConsume":[2,3,4,5,6],"PlaneAddition":120},
{"PlaneId":502,"PlaneName":"PlaneName_102","PlaneGrade":2,"PlaneMastery":4,"LevelUpConsume":[1,1,1,1,1],"PlaneAddition":100},
{"PlaneId":503,"PlaneName":"PlaneName_103","PlaneGrade":1,"PlaneMastery":2,"LevelUpConsume":[1,2,3,4,5],"PlaneAddition":80}
])";

constexpr std::string_view LineTable = R"([
{"LineId":1,"LineName":"Coastal Hop","LineMastery":1,"LinesTicket":50,"LockLevel":0,"LockGold":0},
{"LineId":2,"LineName":"Sunny Isles","LineMastery":2,"LinesTicket":100,"LockLevel":5,"LockGold":1000},
{"LineId":3,"LineName":"Capital Express","LineMastery":3,"LinesTicket":1000,"LockLevel":10,"LockGold":20000},
{"LineId":4,"LineName":"Ocean Crossing","LineMastery":4,"LinesTicket":10000,"LockLevel":20,"LockGold":300000}
])";

// Ticket desks (6) and check (9) process 10 passengers an hour at every level; nothing costs anything.
constexpr std::string_view FacilityTable = R"([
{"Module":6,"Id":0,"Index":0,"TitleKey":"UpgradeName_6","MaxLevel":3,"LevelUpAttrList":[10006],
 "LevelUpValueList":[{"Level":0,"LevelUpAttrList":[{"Id":10006,"NowCount":10,"AddCount":0}]},
                     {"Level":1,"LevelUpAttrList":[{"Id":10006,"NowCount":10,"AddCount":0}]}]},
{"Module":9,"Id":0,"Index":0,"TitleKey":"UpgradeName_9","MaxLevel":3,"LevelUpAttrList":[10006],
 "LevelUpValueList":[{"Level":0,"LevelUpAttrList":[{"Id":10006,"NowCount":10,"AddCount":0}]},
                     {"Level":1,"LevelUpAttrList":[{"Id":10006,"NowCount":10,"AddCount":0}]}]}
])";

} // namespace

FleetTest::FleetTest() {
    // The tables go into the overlay before StartUp, so that they are in place when the game
    // starts.
    Resources.Write("Config/Config_Plane.json", std::string(PlaneTable));
    Resources.Write("Config/Config_Lines.json", std::string(LineTable));
    Resources.Write("Config/Config_UpGrade.json", std::string(FacilityTable));
    StartUp();
    // These figures are reached through statics rather than the fixture, so each test starts by
    // resetting them.
    FlightStats::Get().Reset();
    UIProfitTips::ResetShowCount();
}

void FleetTest::Assign(std::int32_t plane, std::int32_t line, std::int32_t hour) {
    Save().SetTimeTablePlane(line, hour, plane);
    Save().SetPlaneLine(plane, line);
    Save().SetPlaneTime(plane, hour);
}

void FleetTest::ExpectTimetableConsistent() {
    for (const RecordSaveData::PlaneData& plane : Save().GetPlaneDataList()) {
        // The line decides whether a plane is assigned, because hour 0 is a real slot and cannot
        // mark a free plane.
        if (plane.LineValue != 0) {
            EXPECT_EQ(Save().GetTimeTablePlane(plane.LineValue, plane.TimeValue), plane.Id)
                << "plane " << plane.Id << " is not in its slot";
        } else {
            EXPECT_EQ(plane.TimeValue, 0) << "unassigned plane " << plane.Id << " keeps an hour";
        }
    }
    // The pass above checks just the slot that a record names. This one starts from the slots and
    // so also finds a plane left behind in an old slot after a move.
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        for (std::int32_t hour = 0; hour < PlaneFleet::HoursPerDay; ++hour) {
            const std::int32_t id = Save().GetTimeTablePlane(line, hour);
            if (id != 0) {
                const RecordSaveData::PlaneData& plane = Save().GetPlaneData(id);
                EXPECT_EQ(plane.LineValue, line) << "slot " << line << "/" << hour;
                EXPECT_EQ(plane.TimeValue, hour) << "slot " << line << "/" << hour;
            }
        }
    }
}

} // namespace fleettest
