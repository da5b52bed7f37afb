#include "app/AutoPlayer.h"
#include "core/GlobalData.h"
#include "fleet/PlaneFleet.h"
#include "support/GameTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

// Where the greedy player flies its planes: on the open route that pays most, with the departures
// spread evenly over the day (a waiting passenger sees a plane soonest and every load is alike).

namespace {

class AutoPlayerPlanes : public testsupport::GameTest {
protected:
    static RecordSaveData& Save() { return GlobalData::Instance().RecordSave; }

    // The hours `line` departs at, in order.
    static std::vector<std::int32_t> Departures(std::int32_t line) {
        std::vector<std::int32_t> hours;
        for (std::int32_t hour = 0; hour < PlaneFleet::HoursPerDay; ++hour) {
            if (Save().GetTimeTablePlane(line, hour) != 0) {
                hours.push_back(hour);
            }
        }
        return hours;
    }
};

TEST_F(AutoPlayerPlanes, MovesThePlanesToTheBestRouteAndSpreadsTheirDepartures) {
    StartUp();
    GlobalData::SkipGuide();
    // Six planes bunched into the first morning hours of route 1, and route 2 just opened.
    const std::vector<std::int32_t> planes{101, 102, 103, 104, 105, 106};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const auto hour = static_cast<std::int32_t>(i);
        Save().GetPlaneData(planes[i]).CountValue = 1;
        Save().SetTimeTablePlane(1, hour, planes[i]);
        Save().SetPlaneLine(planes[i], 1);
        Save().SetPlaneTime(planes[i], hour);
    }
    Save().SetLineLock(2, true);

    AutoPlayer player;
    for (double seconds = 0.0; seconds < 30 * AutoPlayer::ThinkEverySeconds;
         seconds += AutoPlayer::ThinkEverySeconds) {
        player.Step(seconds);
    }

    // The six and whatever the day's free chests brought.
    ASSERT_TRUE(PlaneFleet::UnassignedPlanes().empty());
    std::vector<std::int32_t> flown;
    for (const auto& plane : Save().GetPlaneDataList()) {
        if (plane.CountValue > 0) {
            flown.push_back(plane.Id);
        }
    }
    ASSERT_GE(flown.size(), planes.size());
    EXPECT_TRUE(Departures(1).empty()) << "a plane stays on the route paying a fifteenth of route 2";
    for (const std::int32_t plane : flown) {
        EXPECT_EQ(Save().GetPlaneData(plane).LineValue, 2) << "plane " << plane;
    }
    const std::vector<std::int32_t> hours = Departures(2);
    ASSERT_EQ(hours.size(), flown.size());
    std::int32_t shortest = PlaneFleet::HoursPerDay;
    std::int32_t longest = 0;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const std::int32_t next =
            i + 1 < hours.size() ? hours[i + 1] : hours.front() + PlaneFleet::HoursPerDay;
        shortest = std::min(shortest, next - hours[i]);
        longest = std::max(longest, next - hours[i]);
    }
    EXPECT_LE(longest - shortest, 1) << hours.size() << " departures a day, from " << shortest << " to "
                                     << longest << " hours apart";
}

} // namespace
