#include "progression/DailyFigures.h"

#include "core/GlobalData.h"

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
    figures.Visitors = {
        (save.GetGamePropCount(GameProp::VisitorAmountProp) * Decimal(HoursPerDay)).ToDouble(),
        VisitorReference};
    figures.TicketDesk = {DailyEfficiency(GameDefine::AirportModule::TicketModule), TicketReference};
    figures.Check = {DailyEfficiency(GameDefine::AirportModule::CheckModule), CheckReference};
    figures.PlaneSeats = {static_cast<double>(FlownHours() * GameDefine::PlaneMaxPeople), PlaneSeatReference};
    return figures;
}
