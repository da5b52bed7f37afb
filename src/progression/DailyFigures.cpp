#include "progression/DailyFigures.h"

#include "core/GlobalData.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using GameDefine::GameProp;

constexpr std::int32_t HoursPerDay = 24;
constexpr std::int32_t FirstLine = 1;
constexpr std::int32_t LastLine = 4;

// Hours of the timetable flown on the unlocked routes.
std::int32_t FlownHours() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    std::int32_t hours = 0;
    for (const std::int32_t line : save.GetLineUnlockList()) {
        if (line < FirstLine || line > LastLine) {
            continue;
        }
        for (std::int32_t hour = 0; hour < HoursPerDay; ++hour) {
            hours += save.GetTimeTablePlane(line, hour) != 0 ? 1 : 0;
        }
    }
    return hours;
}

double DailyEfficiency(GameDefine::AirportModule module) {
    const AirportPartData first{module, 0, 0};
    return static_cast<double>(GlobalData::GetModuleAttr(first, ToInt(GameProp::HourEfficiency))) *
           HoursPerDay;
}

// The bars measure against the game's own content, so a fully grown airport shows no warning; a
// table that gives nothing still divides by one.
CapacityBar Against(double value, double reference) {
    return {value, std::max(reference, 1.0)};
}

// A day of `attribute` with every part of `module` (of every module when none) at its last level.
double DailyTop(GameProp attribute, std::optional<GameDefine::AirportModule> module = std::nullopt) {
    double top = 0.0;
    for (const UpgradeConfigData::UpgradeData& row : GlobalData::Instance().UpgradeConfig.GetData()) {
        if (!module || row.Module == ToInt(*module)) {
            top += GlobalData::Instance().UpgradeConfig.GetLevleUpValueNowCount(
                row.Module, row.Id, row.Index, row.MaxLevel, ToInt(attribute));
        }
    }
    return top * HoursPerDay;
}

// Every plane type flying one slot of the timetable.
double DailySeatsTop() {
    const auto slots = static_cast<std::size_t>((LastLine - FirstLine + 1) * HoursPerDay);
    const std::size_t planes = GlobalData::Instance().PlaneConfig.GetDataList().size();
    return static_cast<double>(std::min(planes, slots) * GameDefine::PlaneMaxPeople);
}

} // namespace

DailyFigures DailyFigures::Compute() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    DailyFigures figures;
    figures.Subsidies = static_cast<std::int32_t>(
        (save.GetGamePropCount(GameProp::RewardGoldProp) * Decimal(HoursPerDay)).ToInt64());
    const Decimal boost = save.GetAdsRewardState() ? *Decimal::Parse("1.5") : Decimal(1);
    figures.DealGold = static_cast<std::int32_t>(
        (save.GetGamePropCount(GameProp::DealGoldProp) * Decimal(HoursPerDay) * boost).ToInt64());
    figures.PlaneTicket = GlobalData::GetAllPlaneTicket();
    figures.DayProfit = figures.Subsidies + figures.DealGold + figures.PlaneTicket;
    using GameDefine::AirportModule;
    figures.Visitors =
        Against((save.GetGamePropCount(GameProp::VisitorAmountProp) * Decimal(HoursPerDay)).ToDouble(),
                DailyTop(GameProp::VisitorAmountProp));
    for (auto [bar, module] : {std::pair{&figures.TicketDesk, AirportModule::TicketModule},
                               std::pair{&figures.Check, AirportModule::CheckModule}}) {
        *bar = Against(DailyEfficiency(module), DailyTop(GameProp::HourEfficiency, module));
    }
    figures.PlaneSeats =
        Against(static_cast<double>(FlownHours() * GameDefine::PlaneMaxPeople), DailySeatsTop());
    return figures;
}
