#pragma once

#include "core/GlobalData.h"
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"

#include <cstdint>

namespace fleettest {

// A started game whose plane, route and facility tables are small ones made for these tests:
// planes 501 (Business, +120 %, stars cost 2, 3, 4, 5, 6), 502 (Intercity, purple, +100 %) and 503
// (Sightseeing, blue, +80 %); lines 1 (Business, ticket 50), 2 (Sightseeing, 100; opens at grade 5
// for 1000 gold), 3 (grade 10, 20000 gold) and 4 (grade 20, 300000 gold); ticket desks and check
// both process 10 passengers an hour, so the airport's rate R is 10.
class FleetTest : public testsupport::GameTest {
protected:
    FleetTest();

    static GlobalData& Hub() { return GlobalData::Instance(); }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    // Puts a plane into a slot directly, as a fleet screen would have left it.
    static void Assign(std::int32_t plane, std::int32_t line, std::int32_t hour);
    // Every plane record and every slot agree about who flies when.
    static void ExpectTimetableConsistent();

    testsupport::ResourceOverlay Resources;
};

} // namespace fleettest
