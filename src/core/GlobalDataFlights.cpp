// Flight economy: passengers, occupancy and income of the timetable. The formulas, their float
// arithmetic and the truncations are those every fleet screen, the flight income and the offline
// profit agree on, so they are evaluated exactly in the order written here.
#include "core/GlobalData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Both ends are inclusive, which is why the loops compare with <=.
constexpr std::int32_t FirstLine = 1;
constexpr std::int32_t LastLine = 4;
constexpr std::int32_t HoursPerDay = 24;
// A plane alone on the open lines waits a whole day and one hour.
constexpr std::int32_t NoEarlierDeparture = 25;

// The remainder of a negative number is negative in C++, hence the second step: -1 becomes -1,
// then 23. Without it, looking back past midnight would ask for a negative hour.
std::int32_t WrapHour(std::int32_t hour) {
    return ((hour % HoursPerDay) + HoursPerDay) % HoursPerDay;
}

// R × waiting hours − seats already taken by lower lines of the same hour.
float WaitingPeople(std::int32_t id, std::int32_t line, std::int32_t time) {
    // The result can be zero or negative when lower lines take more seats than there are people;
    // callers treat that as an empty plane. At 10 people an hour and 3 hours of waiting, 30 remain
    // before the seats are deducted.
    float rate = GlobalData::GetInAirportPeopleCount();
    return rate * static_cast<float>(GlobalData::GetPlaneLinesTime(id, time)) -
           static_cast<float>(GlobalData::GetPlanePeopleOffset(line, time));
}

} // namespace

// Gives the hours since the closest earlier departure of another plane on any open line, looking
// back across midnight. For hour 2 with another plane at hour 23, the answer is 3. With no open
// line it is 0.
std::int32_t GlobalData::GetPlaneLinesTime(std::int32_t id, std::int32_t time) {
    RecordSaveData& record = Instance().RecordSave;
    std::int32_t shortest = 0;
    bool anyOpen = false;
    for (std::int32_t line = FirstLine; line <= LastLine; ++line) {
        // A true lock state means the line is open, despite the name.
        if (!record.GetLineLockState(line)) {
            continue;
        }
        std::int32_t hours = NoEarlierDeparture;
        // Starting at 1 leaves out the hour itself until step 24 wraps round to it. Another plane
        // in the same hour therefore counts as a departure one day ago.
        for (std::int32_t back = 1; back <= HoursPerDay; ++back) {
            std::int32_t plane = record.GetTimeTablePlane(line, WrapHour(time - back));
            if (plane != 0 && plane != id) {
                hours = back;
                break;
            }
        }
        // The first open line must set the value: a minimum against the initial 0 would stay 0.
        shortest = anyOpen ? std::min(shortest, hours) : hours;
        anyOpen = true;
    }
    return shortest;
}

std::int32_t GlobalData::GetPlanePeopleOffset(std::int32_t line, std::int32_t time) {
    RecordSaveData& record = Instance().RecordSave;
    std::int32_t offset = 0;
    for (std::int32_t lower = FirstLine; lower < line && lower <= LastLine; ++lower) {
        if (record.GetLineLockState(lower) && record.GetTimeTablePlane(lower, time) != 0) {
            offset += GameDefine::PlaneMaxPeople;
        }
    }
    return offset;
}

// Fractions are dropped, so 12.9 people give 12. No upper cap applies here, whereas the percentage
// in GetPlaneOccupancy stops at 100.
std::int32_t GlobalData::GetLintTimePlanePeopleCount(std::int32_t id, std::int32_t line, std::int32_t time) {
    float people = WaitingPeople(id, line, time);
    return people <= 0.0f ? 0 : static_cast<std::int32_t>(people);
}

float GlobalData::GetPlaneOccupancy(std::int32_t id, std::int32_t line, std::int32_t time) {
    float people = WaitingPeople(id, line, time);
    if (people <= 0.0f) {
        return 0.0f;
    }
    return std::min(people / static_cast<float>(GameDefine::PlaneMaxPeople) * 100.0f, 100.0f);
}

// A LineValue of 0 means the plane is on no line and so is empty.
float GlobalData::GetPlaneOccupancy(std::int32_t id) {
    const RecordSaveData::PlaneData& plane = Instance().RecordSave.GetPlaneData(id);
    if (plane.LineValue == 0) {
        return 0.0f;
    }
    std::int32_t line = plane.LineValue;
    std::int32_t time = plane.TimeValue;
    return GetPlaneOccupancy(id, line, time);
}

// Returns 0 for an id the plane table lacks. A plane on no line also earns 0, through its
// occupancy.
std::int32_t GlobalData::GetPlanelProfit(std::int32_t id) {
    GlobalData& data = Instance();
    const PlaneConfigData::PlaneData* table = data.PlaneConfig.GetData(id);
    if (!table) {
        return 0;
    }
    float occupancy = GetPlaneOccupancy(id);
    const RecordSaveData::PlaneData& plane = data.RecordSave.GetPlaneData(id);
    float ticket = static_cast<float>(data.LinesConfig.GetLineTicket(plane.LineValue));
    float addition = static_cast<float>(table->PlaneAddition);
    // A matching mastery doubles the income. Occupancy 50 and addition 120 give 0.5 × 1.2 = 0.6 of
    // a full plane's tickets, or 1.2 with the match. The fraction is cut once, at the end.
    float mastery = plane.MasteryValue == data.LinesConfig.GetLineMastery(plane.LineValue) ? 2.0f : 1.0f;
    float profit = mastery * (ticket * ((occupancy / 100.0f) * (addition / 100.0f) *
                                        static_cast<float>(GameDefine::PlaneMaxPeople)));
    return static_cast<std::int32_t>(profit);
}

std::int32_t GlobalData::GetLineProfit(std::int32_t line) {
    RecordSaveData& record = Instance().RecordSave;
    if (!record.GetLineLockState(line)) {
        return 0;
    }
    std::int32_t total = 0;
    for (std::int32_t hour = 0; hour < HoursPerDay; ++hour) {
        if (std::int32_t plane = record.GetTimeTablePlane(line, hour); plane != 0) {
            total += GetPlanelProfit(plane);
        }
    }
    return total;
}

Decimal GlobalData::GetIncomeFigure() {
    RecordSaveData& save = Instance().RecordSave;
    // The ticket total covers a whole day, so dividing by 24 gives an hourly figure. It is an
    // integer division: 100 becomes 4.
    return save.GetGamePropCount(GameDefine::GameProp::RewardGoldProp) +
           save.GetGamePropCount(GameDefine::GameProp::DealGoldProp) + Decimal(GetAllPlaneTicket() / 24);
}

// Counts people times ticket price for each occupied slot on the open lines. Unlike
// GetPlanelProfit, it applies neither the plane's addition nor the mastery bonus.
std::int32_t GlobalData::GetAllPlaneTicket() {
    GlobalData& data = Instance();
    std::int32_t total = 0;
    for (std::int32_t line = FirstLine; line <= LastLine; ++line) {
        if (!data.RecordSave.GetLineLockState(line)) {
            continue;
        }
        std::int32_t ticket = data.LinesConfig.GetLineTicket(line);
        for (std::int32_t hour = 0; hour < HoursPerDay; ++hour) {
            if (std::int32_t plane = data.RecordSave.GetTimeTablePlane(line, hour); plane != 0) {
                total += GetLintTimePlanePeopleCount(plane, line, hour) * ticket;
            }
        }
    }
    return total;
}

// The sign is dropped and zero components are left out: 90061 seconds give "1h 1m 1s", the day
// being lost. An exact hour gives "1h " with its trailing blank, and an exact day gives "0s".
std::string GlobalData::GetGameTimeFormat(std::chrono::seconds ts) {
    // The components of the duration, as a time span has them: days are not shown.
    std::int64_t total = std::llabs(ts.count());
    std::int64_t hours = total / 3600 % 24;
    std::int64_t minutes = total / 60 % 60;
    std::int64_t seconds = total % 60;
    std::string text;
    if (hours != 0) {
        text += std::to_string(hours) + "h ";
    }
    if (minutes != 0) {
        text += std::to_string(minutes) + "m ";
    }
    if (seconds != 0) {
        text += std::to_string(seconds) + "s";
    }
    return text.empty() ? "0s" : text;
}
