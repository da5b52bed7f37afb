#include "app/AutoPlayer.h"

#include "app/SaveKeys.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "fleet/FleetActions.h"
#include "fleet/FlightStats.h"
#include "fleet/PlaneFleet.h"
#include "passengers/ArrivalStats.h"
#include "passengers/PassengerStats.h"
#include "progression/TaskActions.h"
#include "shop/ChestActions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;

GlobalData& Hub() {
    return GlobalData::Instance();
}

double Held(GameProp prop) {
    return PropAmount(Hub().RecordSave, prop).ToDouble();
}

// A game hour passes in half a real minute.
constexpr double GameHoursPerMinute = 60.0 / (60.0 * GameDefine::GameTimeRatio);

// The waiting hall's parts that hold seats: the seat rows, the comfort seats and the sofa corner.
bool IsHallSeatGroup(const AirportPartData& part) {
    return part.Module == AirportModule::WaitingModule && (part.Id == 1 || part.Id == 6 || part.Id == 7);
}

// What the running airport says a purchase is worth, measured so far in this run.
struct Economy {
    double Minutes = 0.0;
    // Shop takings per passenger: flights pay by the timetable, not by who boards.
    double GoldPerPassenger = 1.0;
    double ArrivalsPerMinute = 0.0;
    // Over the last game day, so that the wait for a price follows the airport as it grows.
    double IncomePerMinute = 0.0;
    double Grade = 0.0;
    bool TicketShort = false;
    bool CheckShort = false;
    // Passengers give up in the hall, or arrive faster than the planes take them away.
    bool HallShort = false;
    double BoardedPerMinute = 0.0;
    double FlightGoldPerMinute = 0.0;
    // The desks' hourly capacity (HourEfficiency) at the ticket hall and at security, and the most
    // of it the timetable can use: a flight's load is the lower capacity times the hours since the
    // previous departure, at most a full plane.
    double TicketCapacity = 0.0;
    double CheckCapacity = 0.0;
    double UsableCapacity = 0.0;

    // Gold per real minute that `added` capacity at one desk module brings the flights.
    double CapacityGain(AirportModule module, double added) const {
        const bool ticket = module == AirportModule::TicketModule;
        const double now = std::min({TicketCapacity, CheckCapacity, UsableCapacity});
        const double after = std::min({ticket ? TicketCapacity + added : TicketCapacity,
                                       ticket ? CheckCapacity : CheckCapacity + added, UsableCapacity});
        return FlightGoldPerMinute * std::max(after - now, 0.0) / std::max(now, 1.0);
    }

    // A level of the airport opens the route of its number: the planes move there and each
    // passenger pays that route's ticket instead of the best one open now. Nothing while the
    // grade is still short of the route.
    double RouteGain(std::int32_t airportLevel) const {
        const auto* line = Hub().LinesConfig.GetData(airportLevel);
        if (line == nullptr || Hub().RecordSave.GetLineLockState(airportLevel) ||
            Grade < static_cast<double>(line->LockLevel)) {
            return 0.0;
        }
        std::int32_t bestOpen = 0;
        for (std::int32_t open = PlaneFleet::FirstLine; open <= PlaneFleet::LastLine; ++open) {
            if (Hub().RecordSave.GetLineLockState(open)) {
                bestOpen = std::max(bestOpen, Hub().LinesConfig.GetLineTicket(open));
            }
        }
        const double ratio = static_cast<double>(line->LinesTicket) / std::max(bestOpen, 1);
        return FlightGoldPerMinute * std::max(ratio - 1.0, 0.0);
    }

    double ServedPerMinute(AirportModule module) const {
        const PassengerStats::ServedCounts& served = PassengerStats::Get().Served;
        std::int64_t count = 0;
        switch (module) {
        case AirportModule::RestaurantModule:
            count = served.Restaurant;
            break;
        case AirportModule::SupermarketModule:
            count = served.Supermarket;
            break;
        case AirportModule::VipLoungeModule:
            count = served.Vip;
            break;
        case AirportModule::SmokingModule:
            count = served.Smoking;
            break;
        case AirportModule::ToiletModule:
            count = served.Toilet;
            break;
        default:
            break;
        }
        // A shop not built yet has served nobody; a fifth of the arrivals is a fair first guess.
        return std::max(static_cast<double>(count) / Minutes, 0.2 * ArrivalsPerMinute);
    }

    // Gold per real minute that a level adds, from the change of its attributes. Capacity at the
    // desks only counts in full where passengers are being turned away.
    double Gain(const AirportPartData& part, std::int32_t level) const {
        const UpgradeConfigData& table = Hub().UpgradeConfig;
        const auto change = [&](GameProp prop) {
            return static_cast<double>(table.GetLevleUpValueNowCount(part, level + 1, ToInt(prop)) -
                                       table.GetLevleUpValueNowCount(part, level, ToInt(prop)));
        };
        const bool deskShort = (part.Module == AirportModule::TicketModule && TicketShort) ||
                               (part.Module == AirportModule::CheckModule && CheckShort);
        const double passengerValue = GoldPerPassenger * GameHoursPerMinute;
        double gain = change(GameProp::RewardGoldProp) * GameHoursPerMinute;
        gain += change(GameProp::DealGoldProp) * ServedPerMinute(part.Module);
        // A desk serves one passenger per service time; a shorter time, or a new counter, is
        // passengers a minute more. The hourly capacity figure only sizes the flights' loads.
        if (part.Module == AirportModule::TicketModule || part.Module == AirportModule::CheckModule) {
            const auto perMinute = [&](std::int32_t at) {
                const float seconds = table.GetLevleUpValueNowCount(part, at, ToInt(GameProp::ConsumeTime));
                return seconds > 0.0f ? 60.0 / seconds : 0.0;
            };
            gain += (perMinute(level + 1) - perMinute(level)) * GoldPerPassenger * (deskShort ? 1.0 : 0.1);
        }
        if (part.Module == AirportModule::TicketModule || part.Module == AirportModule::CheckModule) {
            gain += CapacityGain(part.Module, change(GameProp::HourEfficiency));
        }
        // More arrivals are worth something only while every one of them gets away.
        gain += change(GameProp::VisitorAmountProp) * passengerValue *
                (TicketShort || CheckShort || HallShort ? 0.0 : 1.0);
        // Planes board only seated passengers: a new group of hall seats lets more of them fly.
        if (HallShort && level == 0 && IsHallSeatGroup(part)) {
            gain += 0.2 * BoardedPerMinute * std::max(GoldPerPassenger, 10.0);
        }
        // Grade opens routes and raises the grocery stall's takings; a small share of the income
        // per grade point keeps it a tie-breaker between otherwise equal levels. A level finished
        // by a countdown earns no points.
        const bool countdown =
            part.Id == 0 && part.Index == 0 && table.GetBuildTime(ToInt(part.Module), level) != 0;
        const double points =
            countdown ? 0.0 : table.GetAirportExp(ToInt(part.Module), part.Id, part.Index, level);
        gain += points * 0.05 * IncomePerMinute / std::max(Grade, 20.0);
        if (part.Module == AirportModule::AirportModule && part.Id == 0 && part.Index == 0) {
            gain += RouteGain(level + 1);
        }
        return std::max(gain, 0.0);
    }
};

Economy Measure(const AutoPlayer::Counts& now, const AutoPlayer::Counts& dayAgo, bool ticketShort,
                bool checkShort, bool hallShort) {
    Economy economy;
    economy.Minutes = std::max(now.Seconds / 60.0, 1.0 / 60.0);
    const double dayMinutes = std::max((now.Seconds - dayAgo.Seconds) / 60.0, 1.0 / 60.0);
    if (now.Spawned > 0) {
        economy.GoldPerPassenger = std::max(now.ShopGold / static_cast<double>(now.Spawned), 1.0);
    }
    economy.ArrivalsPerMinute = static_cast<double>(now.Spawned) / economy.Minutes;
    economy.IncomePerMinute = (now.Income - dayAgo.Income) / dayMinutes;
    economy.Grade = Held(GameProp::AirportGrade);
    economy.TicketShort = ticketShort;
    economy.CheckShort = checkShort;
    // Once a whole game day has been seen, every plane has flown: more departing passengers than
    // boarded in it will end up giving up in the hall. A little room is kept, as a day's
    // boardings vary with how many sit when each plane lands.
    const bool dayOver =
        now.Seconds - dayAgo.Seconds >= AutoPlayer::GameDaySeconds - AutoPlayer::ThinkEverySeconds;
    const std::int64_t departing = now.Departing - dayAgo.Departing;
    const std::int64_t boarded = now.Boarded - dayAgo.Boarded;
    economy.HallShort =
        hallShort || (dayOver && static_cast<double>(departing) > 0.95 * static_cast<double>(boarded));
    economy.BoardedPerMinute = static_cast<double>(boarded) / dayMinutes;
    economy.FlightGoldPerMinute = (now.FlightGold - dayAgo.FlightGold) / dayMinutes;
    economy.TicketCapacity =
        GlobalData::GetModuleAttr({AirportModule::TicketModule, 0, 0}, ToInt(GameProp::HourEfficiency));
    economy.CheckCapacity =
        GlobalData::GetModuleAttr({AirportModule::CheckModule, 0, 0}, ToInt(GameProp::HourEfficiency));
    std::int32_t flying = 0;
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        for (std::int32_t hour = 0; hour < PlaneFleet::HoursPerDay; ++hour) {
            flying += Hub().RecordSave.GetTimeTablePlane(line, hour) != 0 ? 1 : 0;
        }
    }
    economy.UsableCapacity =
        static_cast<double>(GameDefine::PlaneMaxPeople) * flying / PlaneFleet::HoursPerDay;
    return economy;
}

std::string PartName(const AirportPartData& part) {
    return std::to_string(ToInt(part.Module)) + "/" + std::to_string(part.Id) + "/" +
           std::to_string(part.Index);
}

std::int32_t GoldIn(const ActionCheck& check) {
    for (const IdCount& price : check.Cost) {
        if (price.Id == ToInt(GameProp::GoldProp)) {
            return price.Count;
        }
    }
    return 0;
}

bool ShortOfGoldOnly(const ActionCheck& check) {
    return check.Ok() ||
           (check.Refusal == ActionRefusal::NotEnoughProp && check.MissingProp == GameProp::GoldProp);
}

// One purchase of a part: its build when the module is not built, else its next level.
struct PartStep {
    AirportPartData Part;
    bool Build = false;

    ActionCheck Check() const {
        return Build ? BuildPartAction{Part}.Check() : UpgradePartAction{Part}.Check();
    }
    ActionCheck Apply() const {
        return Build ? BuildPartAction{Part}.Apply() : UpgradePartAction{Part}.Apply();
    }
};

AirportModuleState ModuleState(AirportModule module) {
    return Hub().RecordSave.GetModuleState(ToInt(module), 0, 0);
}

// What can be bought for `part` at all: nothing while its module is being built or when the
// level comes along with the module's own.
std::optional<PartStep> StepFor(const AirportPartData& part) {
    const AirportModuleState state = ModuleState(part.Module);
    if (state == AirportModuleState::Creating) {
        return std::nullopt;
    }
    if (state == AirportModuleState::NoCreate) {
        if (part.Id != 0 || part.Index != 0) {
            return std::nullopt;
        }
        return PartStep{part, true};
    }
    if (GlobalData::ComesAlong(part)) {
        return std::nullopt;
    }
    return PartStep{part, false};
}

// The step that has to come first for `step`: the level a requirement names, the power its
// construction draws, or `step` itself when only gold is missing. Nothing when it cannot happen.
std::optional<PartStep> FirstStep(const PartStep& step, const Economy& economy, int depth = 0) {
    if (depth > 8) {
        return std::nullopt;
    }
    // The requirement first: the price check would only say that the gold is short.
    const std::int32_t level = Hub().RecordSave.GetUpgradeLevel(step.Part);
    const auto* demand =
        Hub().UpgradeConfig.GetLevelUpDemand(ToInt(step.Part.Module), step.Part.Id, step.Part.Index, level);
    if (demand != nullptr && Hub().RecordSave.GetUpgradeLevel(demand->Module, 0, 0) < demand->TargetLevel) {
        const auto neededStep = StepFor({static_cast<AirportModule>(demand->Module), 0, 0});
        return neededStep ? FirstStep(*neededStep, economy, depth + 1) : std::nullopt;
    }
    const ActionCheck check = step.Check();
    if (ShortOfGoldOnly(check)) {
        return step;
    }
    if (check.Refusal == ActionRefusal::NotEnoughProp && check.MissingProp == GameProp::PowerAddProp) {
        // The cheapest power level that can be had.
        std::optional<PartStep> best;
        std::int32_t bestGold = 0;
        for (const auto& row : Hub().UpgradeConfig.GetData()) {
            if (row.Module != ToInt(AirportModule::PowerModule)) {
                continue;
            }
            const AirportPartData source{AirportModule::PowerModule, row.Id, row.Index};
            if (Hub().RecordSave.GetUpgradeLevel(source) >= row.MaxLevel) {
                continue;
            }
            const auto sourceStep = StepFor(source);
            const auto first = sourceStep ? FirstStep(*sourceStep, economy, depth + 1) : std::nullopt;
            if (first) {
                const std::int32_t gold = GoldIn(first->Check());
                if (!best || gold < bestGold) {
                    best = first;
                    bestGold = gold;
                }
            }
        }
        return best;
    }
    return std::nullopt;
}

// Gold per real minute a step adds: a build brings its main part's first level and the parts
// that come along with it, the module's other parts are purchases of their own.
double GainOf(const PartStep& step, const Economy& economy) {
    if (!step.Build) {
        return economy.Gain(step.Part, Hub().RecordSave.GetUpgradeLevel(step.Part));
    }
    double gain = economy.Gain(step.Part, 0);
    for (const AirportPartData& part : GlobalData::PartsBroughtBy(step.Part.Module, 0)) {
        gain += economy.Gain(part, 0);
    }
    return gain;
}

// Real minutes until a step has paid for itself: the wait for its gold at the present income,
// then its price over what it adds. Ranking by this rather than by income per gold keeps a
// player from saving half an hour for a slightly better deal while cheaper ones pay back sooner.
double MinutesToPayBack(double price, double gain, const Economy& economy) {
    if (gain <= 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    const double wait =
        std::max(price - Held(GameProp::GoldProp), 0.0) / std::max(economy.IncomePerMinute, 1.0);
    return wait + price / gain;
}

double MinutesToPayBack(const PartStep& step, const Economy& economy) {
    return MinutesToPayBack(GoldIn(step.Check()), GainOf(step, economy), economy);
}

// The next route when only its gold is missing.
const LinesConfigData::LineData* NextLineShortOfGold() {
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        const ActionCheck check = UnlockLineAction{line}.Check();
        if (check.Refusal == ActionRefusal::AlreadyDone) {
            continue;
        }
        const bool goldOnly =
            check.Refusal == ActionRefusal::NotEnoughProp && check.MissingProp == GameProp::GoldProp;
        return goldOnly ? Hub().LinesConfig.GetData(line) : nullptr;
    }
    return nullptr;
}

// Hours from `hour` to the nearest flown hour of the line, round the clock; a day for an empty line.
std::int32_t GapToFlownHours(std::int32_t line, std::int32_t hour) {
    std::int32_t gap = PlaneFleet::HoursPerDay;
    for (std::int32_t other = 0; other < PlaneFleet::HoursPerDay; ++other) {
        if (Hub().RecordSave.GetTimeTablePlane(line, other) != 0) {
            const std::int32_t apart = std::abs(other - hour);
            gap = std::min({gap, apart, PlaneFleet::HoursPerDay - apart});
        }
    }
    return gap;
}

using DayHours = std::array<bool, PlaneFleet::HoursPerDay>;

// The hours of `count` departures spread evenly over the day, the first at `offset`.
DayHours EvenDay(std::int32_t count, std::int32_t offset) {
    DayHours hours{};
    for (std::int32_t k = 0; k < count; ++k) {
        hours[(offset + k * PlaneFleet::HoursPerDay / count) % PlaneFleet::HoursPerDay] = true;
    }
    return hours;
}

std::int32_t Shared(const DayHours& a, const DayHours& b) {
    std::int32_t shared = 0;
    for (std::int32_t hour = 0; hour < PlaneFleet::HoursPerDay; ++hour) {
        shared += a[hour] && b[hour] ? 1 : 0;
    }
    return shared;
}

} // namespace

void AutoPlayer::Step(double seconds) {
    if (seconds + 1e-9 >= m_NextSample) {
        m_NextSample += SampleEverySeconds;
        Sample(seconds);
    }
    if (seconds + 1e-9 < m_NextThink) {
        return;
    }
    m_NextThink = seconds + ThinkEverySeconds;
    Think(seconds);
}

void AutoPlayer::Think(double seconds) {
    if (Hub().IsGuide) {
        return;
    }
    const PassengerStats::GaveUpCounts& gaveUp = PassengerStats::Get().GaveUpAt;
    m_TicketShort = gaveUp.Ticket > m_GaveUpAtTicket;
    m_CheckShort = gaveUp.Check > m_GaveUpAtCheck;
    m_HallShort = gaveUp.Hall > m_GaveUpInHall;
    m_GaveUpAtTicket = gaveUp.Ticket;
    m_GaveUpAtCheck = gaveUp.Check;
    m_GaveUpInHall = gaveUp.Hall;

    TakeFreeThings(seconds);
    OpenNextLine(seconds);
    AssignIdlePlanes(seconds);
    MovePlanesToBetterLines(seconds);
    SpreadDepartures(seconds);
    BuyBestPart(seconds);
}

void AutoPlayer::TakeFreeThings(double seconds) {
    for (const std::int32_t task : ChooseTaskRows(Hub().TaskConfig.GetData().size())) {
        const ClaimTaskAction claim{task};
        if (claim.Check().Ok()) {
            claim.Apply();
            Record(seconds, "claim task " + std::to_string(task));
        }
    }
    // The hourly video chest too: a player after planes watches it.
    for (const BuyType way : {BuyType::Free, BuyType::Key, BuyType::Video}) {
        FreeChestAction chest;
        chest.Way = way;
        while (FreeChestAction::CurrentWay(chest.KeyType, chest.KeyCount) == way && chest.Check().Ok()) {
            const ChestOpening opened = chest.Apply();
            Record(seconds, std::string(way == BuyType::Free  ? "free"
                                        : way == BuyType::Key ? "key"
                                                              : "video") +
                                " chest: plane " + std::to_string(opened.PlaneId));
        }
    }
    // The plane boxes whose keys the tasks have given; gems are kept.
    for (const auto& [chest, key] : {std::pair{GameDefine::ShopChest::SeniorChest, GameProp::PurpleKey},
                                     std::pair{GameDefine::ShopChest::BoutiqueChest, GameProp::GoldKey}}) {
        BuyChestAction box;
        box.ChestType = chest;
        box.KeyType = key;
        while (box.PaysWithKeys() && box.Check().Ok()) {
            const ChestOpening opened = box.Apply();
            Record(seconds,
                   "key box " + std::to_string(ToInt(chest)) + ": plane " + std::to_string(opened.PlaneId));
        }
    }
    for (const auto& row : Hub().PlaneConfig.GetDataList()) {
        while (PlaneFleet::CanStarUp(row.PlaneId) && PlaneFleet::StarUp(row.PlaneId)) {
            Record(seconds, "star up plane " + std::to_string(row.PlaneId));
        }
    }
}

std::int64_t AutoPlayer::TicketValue(std::int32_t plane, std::int32_t line) {
    const std::int32_t mastery = Hub().RecordSave.GetPlaneData(plane).MasteryValue;
    return static_cast<std::int64_t>(PlaneFleet::PerkBonus(mastery, line)) *
           Hub().LinesConfig.GetLineTicket(line);
}

std::optional<AssignPlaneAction> AutoPlayer::BestSlotFor(std::int32_t plane) {
    std::optional<AssignPlaneAction> best;
    std::int64_t bestValue = 0;
    std::int32_t bestGap = 0;
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        const std::int64_t value = TicketValue(plane, line);
        for (std::int32_t hour = 0; hour < PlaneFleet::HoursPerDay; ++hour) {
            const AssignPlaneAction assign{plane, line, hour};
            if (!assign.Check().Ok()) {
                continue;
            }
            // The line whose ticket pays most (twice on a line that favours the plane's mastery);
            // on a line, the free hour farthest from the flown ones spreads departures over the day.
            const std::int32_t gap = GapToFlownHours(line, hour);
            if (!best || value > bestValue || (value == bestValue && gap > bestGap)) {
                best = assign;
                bestValue = value;
                bestGap = gap;
            }
        }
    }
    return best;
}

void AutoPlayer::AssignIdlePlanes(double seconds) {
    for (const std::int32_t plane : PlaneFleet::UnassignedPlanes()) {
        if (const std::optional<AssignPlaneAction> best = BestSlotFor(plane)) {
            best->Apply();
            Record(seconds, "assign plane " + std::to_string(plane) + " to line " +
                                std::to_string(best->Line) + " at " + std::to_string(best->Hour) + ":00");
        }
    }
}

void AutoPlayer::MovePlanesToBetterLines(double seconds) {
    // Ids first: a move rewrites the plane records being walked.
    std::vector<std::pair<std::int32_t, std::int32_t>> flying;
    for (const auto& plane : Hub().RecordSave.GetPlaneDataList()) {
        if (plane.LineValue != 0) {
            flying.emplace_back(plane.Id, plane.LineValue);
        }
    }
    for (const auto& [plane, line] : flying) {
        const std::optional<AssignPlaneAction> best = BestSlotFor(plane);
        if (best && TicketValue(plane, best->Line) > TicketValue(plane, line)) {
            best->Apply();
            Record(seconds, "move plane " + std::to_string(plane) + " to line " + std::to_string(best->Line) +
                                " at " + std::to_string(best->Hour) + ":00");
        }
    }
}

void AutoPlayer::SpreadDepartures(double seconds) {
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        DayHours flown{};
        std::int32_t count = 0;
        for (std::int32_t hour = 0; hour < PlaneFleet::HoursPerDay; ++hour) {
            flown[hour] = Hub().RecordSave.GetTimeTablePlane(line, hour) != 0;
            count += flown[hour] ? 1 : 0;
        }
        if (count < 2) {
            continue;
        }
        // The even day that keeps most departures where they are; one plane a look moves into it,
        // which keeps at least as many in place for the next look, so the day settles.
        DayHours even{};
        std::int32_t kept = -1;
        for (std::int32_t offset = 0; offset < PlaneFleet::HoursPerDay; ++offset) {
            const DayHours candidate = EvenDay(count, offset);
            if (const std::int32_t shared = Shared(candidate, flown); shared > kept) {
                even = candidate;
                kept = shared;
            }
        }
        if (kept == count) {
            continue;
        }
        std::int32_t from = 0;
        while (!flown[from] || even[from]) {
            ++from;
        }
        std::int32_t to = 0;
        while (flown[to] || !even[to]) {
            ++to;
        }
        const std::int32_t plane = Hub().RecordSave.GetTimeTablePlane(line, from);
        if (AssignPlaneAction{plane, line, to}.Apply().Ok()) {
            Record(seconds, "move plane " + std::to_string(plane) + " to line " + std::to_string(line) +
                                " at " + std::to_string(to) + ":00");
        }
    }
}

void AutoPlayer::OpenNextLine(double seconds) {
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        const UnlockLineAction unlock{line};
        const ActionCheck check = unlock.Check();
        if (check.Refusal == ActionRefusal::AlreadyDone) {
            continue;
        }
        if (check.Ok()) {
            unlock.Apply();
            Record(seconds, "unlock line " + std::to_string(line));
        }
        return;
    }
}

AutoPlayer::Counts AutoPlayer::CountsNow(double seconds) {
    const PassengerStats& passengers = PassengerStats::Get();
    const ArrivalStats& arrivals = ArrivalStats::Get();
    const FlightStats& flights = FlightStats::Get();
    const double shops = arrivals.ShopIncome.ToDouble();
    const auto flown = static_cast<double>(flights.FlightGold);
    return Counts{seconds,
                  passengers.Spawned,
                  passengers.Spawned - passengers.ArrivedByPlane,
                  passengers.Boarded,
                  shops,
                  flown,
                  shops + arrivals.GroceryIncome.ToDouble() + flown +
                      static_cast<double>(flights.HourlyGold)};
}

void AutoPlayer::BuyBestPart(double seconds) {
    const Counts now = CountsNow(seconds);
    m_LastDay.push_back(now);
    while (now.Seconds - m_LastDay.front().Seconds > GameDaySeconds) {
        m_LastDay.pop_front();
    }
    const Economy economy = Measure(now, m_LastDay.front(), m_TicketShort, m_CheckShort, m_HallShort);
    std::optional<PartStep> best;
    double bestMinutes = std::numeric_limits<double>::infinity();
    for (const auto& row : Hub().UpgradeConfig.GetData()) {
        const AirportPartData part{static_cast<AirportModule>(row.Module), row.Id, row.Index};
        if (Hub().RecordSave.GetUpgradeLevel(part) >= row.MaxLevel) {
            continue;
        }
        const auto step = StepFor(part);
        if (!step) {
            continue;
        }
        const double minutes = MinutesToPayBack(*step, economy);
        if (minutes < bestMinutes) {
            if (const auto first = FirstStep(*step, economy)) {
                best = first;
                bestMinutes = minutes;
            }
        }
    }
    // The next route is a purchase too: while it pays back soonest, the gold is kept for it.
    if (const auto* line = NextLineShortOfGold()) {
        if (MinutesToPayBack(line->LockGold, economy.RouteGain(line->LineId), economy) < bestMinutes) {
            return;
        }
    }
    // Saving up: the best purchase waits for its gold rather than a worse one being bought now.
    if (best && best->Check().Ok()) {
        const ActionCheck done = best->Apply();
        if (done.Ok()) {
            Record(seconds, std::string(best->Build ? "build " : "upgrade ") + PartName(best->Part) +
                                " for " + std::to_string(GoldIn(done)) + " gold");
        }
    }
}

void AutoPlayer::Record(double seconds, std::string action) {
    m_Timeline.push_back(
        {seconds, std::move(action), Held(GameProp::AirportGrade), Held(GameProp::GoldProp)});
}

void AutoPlayer::Sample(double seconds) {
    const PassengerStats& passengers = PassengerStats::Get();
    const ArrivalStats& arrivals = ArrivalStats::Get();
    const FlightStats& flights = FlightStats::Get();
    std::int32_t linesOpen = 0;
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        linesOpen += UnlockLineAction{line}.Check().Refusal == ActionRefusal::AlreadyDone ? 1 : 0;
    }
    m_Samples.push_back(engine::Json{{"seconds", seconds},
                                     {"spawned", passengers.Spawned},
                                     {"gave_up", passengers.GaveUp},
                                     {"income",
                                      {{"hourly", flights.HourlyGold},
                                       {"shops", arrivals.ShopIncome.ToDouble()},
                                       {"grocery", arrivals.GroceryIncome.ToDouble()},
                                       {"flights", flights.FlightGold}}},
                                     {"lines_open", linesOpen},
                                     {"grade", Held(GameProp::AirportGrade)}});
}

engine::Json AutoPlayer::Report() const {
    engine::Json timeline = engine::Json::array();
    for (const Entry& entry : m_Timeline) {
        timeline.push_back(engine::Json{{"seconds", entry.Seconds},
                                        {"action", entry.Action},
                                        {"grade", entry.Grade},
                                        {"gold", entry.Gold}});
    }
    return engine::Json{{"timeline", std::move(timeline)}, {"samples", m_Samples}};
}
