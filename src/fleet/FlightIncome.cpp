/*
 * Works out what a flight earns and pays it into the save. Of only calculates; Pay calls it, adds
 * the gold and passengers, announces each change and updates the shared FlightStats. HourlyAmount
 * and PayHourly split the hourly gold the same way.
 */
#include "fleet/FlightIncome.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "fleet/FlightStats.h"
#include "fleet/PlaneFleet.h"

#include <any>

namespace {

using GameDefine::GameProp;

void SendPropChanged(GameProp prop) {
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
}

} // namespace

std::optional<FlightIncome> FlightIncome::Of(std::int32_t planeId) {
    GlobalData& data = GlobalData::Instance();
    const PlaneConfigData::PlaneData* table = data.PlaneConfig.GetData(planeId);
    // A plane missing from the table earns nothing, and Pay then returns before changing the save.
    if (table == nullptr) {
        return std::nullopt;
    }
    const float occupancy = GlobalData::GetPlaneOccupancy(planeId);
    const RecordSaveData::PlaneData& plane = data.RecordSave.GetPlaneData(planeId);
    // The occupancy is a percentage and the fraction is dropped: at 62.7 with room for 200, 125.4
    // becomes 125 people. The gold below uses this whole number.
    const auto people = static_cast<std::int32_t>(occupancy / 100.0f * GameDefine::PlaneMaxPeople);
    const auto ticket = static_cast<float>(data.LinesConfig.GetLineTicket(plane.LineValue));
    const auto bonus = static_cast<float>(PlaneFleet::PerkBonus(plane.MasteryValue, plane.LineValue));
    const float addition = static_cast<float>(table->PlaneAddition) / 100.0f;
    // With an addition of 150 (1.5), 125 people, a ticket of 3 and a bonus of 1 this is 562.5,
    // paid as 562.
    const float gold = bonus * ((addition * static_cast<float>(people)) * ticket);
    return FlightIncome{people, static_cast<std::int64_t>(gold)};
}

std::optional<FlightIncome> FlightIncome::Pay(std::int32_t planeId) {
    std::optional<FlightIncome> income = Of(planeId);
    if (!income) {
        return std::nullopt;
    }
    GlobalData& data = GlobalData::Instance();
    data.RecordSave.AddGamePropCount(GameProp::GoldProp, Decimal(income->Gold));
    SendPropChanged(GameProp::GoldProp);
    // The fast-forward after launch replays time the player did not watch: it earns, but nobody
    // is counted as carried.
    if (!data.GameAddSpeedState) {
        data.RecordSave.AddGamePropCount(GameProp::TransportPeople, Decimal(income->People));
        SendPropChanged(GameProp::TransportPeople);
    }
    FlightStats& stats = FlightStats::Get();
    // Outside the condition above, so fast-forwarded flights count here too.
    ++stats.Flights;
    stats.FlightGold += income->Gold;
    return income;
}

std::int64_t FlightIncome::HourlyAmount() {
    // Fractions are cut, so 12.9 gives 12.
    return GlobalData::Instance().RecordSave.GetGamePropCount(GameProp::RewardGoldProp).Truncate().ToInt64();
}

std::int64_t FlightIncome::PayHourly() {
    const std::int64_t amount = HourlyAmount();
    // The reward count is read but not reduced, so the next call can pay it again.
    GlobalData::Instance().RecordSave.AddGamePropCount(GameProp::GoldProp, Decimal(amount));
    SendPropChanged(GameProp::GoldProp);
    FlightStats::Get().HourlyGold += amount;
    return amount;
}
