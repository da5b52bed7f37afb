// Facility attribute rules: constructions and upgrades pay their costs and move the airport-wide
// totals in the progress save; a module's current attribute values are summed from its parts.
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <any>

namespace {

using GameDefine::GameProp;

// The payload is a GameProp inside std::any, so a listener must any_cast to GameProp, not to an
// integer. The parameter is a plain number because cost and attribute rows name their totals that
// way.
void SendPropChanged(std::int32_t prop) {
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(static_cast<GameProp>(prop)));
}

// A function-local static exists from its first use, so the opener can be installed at any time.
// An empty function means none is installed.
std::function<void()>& RateUsPanelOpener() {
    static std::function<void()> open;
    return open;
}

} // namespace

// Charges the price of the part's saved level and starts the construction. The level itself stays
// as it is; ModuleConstruction::BuildTimeFinish raises it for a main part. Nothing here tests
// whether the price can be paid, so callers run the action's Check first. A level without a price
// row changes nothing and sends nothing.
void GlobalData::NoCreateChangeData(const AirportPartData& part) {
    GlobalData& data = Instance();
    const std::int32_t module = ToInt(part.Module);
    const std::int32_t level = data.RecordSave.GetUpgradeLevel(part);
    const auto* costs = data.UpgradeConfig.GetLevelUpConsume(module, part.Id, part.Index, level);
    if (!costs) {
        return;
    }
    for (const IdCount& cost : costs->IdCountList) {
        // The price names power by its capacity total, but the amount is booked on the total in
        // use. With a capacity of 100, 50 in use and a price of 30, capacity stays 100 and use
        // becomes 80.
        if (cost.Id == ToInt(GameProp::PowerAddProp)) {
            // The power a construction takes stays in use.
            data.RecordSave.AddGamePropCount(GameProp::PowerSubProp, cost.Count);
            SendPropChanged(ToInt(GameProp::PowerSubProp));
        } else {
            data.RecordSave.AddGamePropCount(cost.Id, -Decimal(cost.Count));
            SendPropChanged(cost.Id);
        }
    }
    std::int32_t seconds = data.UpgradeConfig.GetBuildTime(module, level);
    data.RecordSave.SetBuildTime(module, part.Id, part.Index, ToolHelper::GetTimeDifference(seconds));
    data.RecordSave.SetModuleState(module, part.Id, part.Index, GameDefine::AirportModuleState::Creating);
    data.RecordSave.SetBuildVideoTimes(module, part.Id, part.Index, 0);
    // Sent last, so a listener already finds the new state and build time in the save.
    EventManager::Send(GameDefine::ModuleBuildEvent, std::any(module));
}

// Raises a part at once: pays, adds attributes and grade, then lifts the level. Every table lookup
// uses the level being left, so the saved level must rise last. Returns the unchanged level if
// there is no price row. Affordability is the caller's concern.
std::int32_t GlobalData::UpgradedChangeData(std::int32_t module, std::int32_t id, std::int32_t index) {
    GlobalData& data = Instance();
    const std::int32_t level = data.RecordSave.GetUpgradeLevel(module, id, index);
    const auto* costs = data.UpgradeConfig.GetLevelUpConsume(module, id, index, level);
    if (!costs) {
        return level;
    }
    for (const IdCount& cost : costs->IdCountList) {
        // Power is not paid from a total here. What the level uses arrives as a PowerSubProp
        // attribute through AddUpgradeAttr, so booking the price too would count it twice.
        if (cost.Id == ToInt(GameProp::PowerAddProp)) {
            continue;
        }
        data.RecordSave.AddGamePropCount(cost.Id, -Decimal(cost.Count));
        SendPropChanged(cost.Id);
    }
    AddUpgradeAttr(module, id, index, level, 0);
    AddAirportGrade(module, id, index, level);
    return data.RecordSave.AddUpgradeLevel(module, id, index);
}

// The level passed in is the one being left. The value AddGamePropCount returns serves both the
// rate-us threshold and AdjustSave, so the points must be added before either runs.
void GlobalData::AddAirportGrade(std::int32_t module, std::int32_t id, std::int32_t index,
                                 std::int32_t level) {
    GlobalData& data = Instance();
    const Decimal grade = data.RecordSave.AddGamePropCount(
        GameProp::AirportGrade, data.UpgradeConfig.GetAirportExp(module, id, index, level));
    ConsiderRateUs(grade);
    data.AdjustSave.AirportData(grade);
    SendPropChanged(ToInt(GameProp::AirportGrade));
}

// Lists the companion parts as module, id and index for a main part leaving levelLeft. A
// supermarket leaving level 0 brings 1/0 and 2/0; leaving level 1 it brings nothing.
std::vector<AirportPartData> GlobalData::PartsBroughtBy(GameDefine::AirportModule module,
                                                        std::int32_t levelLeft) {
    using GameDefine::AirportModule;
    switch (module) {
    case AirportModule::RestaurantModule:
    case AirportModule::VipLoungeModule:
        return levelLeft == 0 ? std::vector<AirportPartData>{{module, 1, 0}} : std::vector<AirportPartData>{};
    case AirportModule::SupermarketModule:
        return levelLeft == 0 ? std::vector<AirportPartData>{{module, 1, 0}, {module, 2, 0}}
                              : std::vector<AirportPartData>{};
    // The index follows the level: leaving level 3 brings part 1 with index 3. There is no upper
    // bound here; ComesAlong stops at the main part's MaxLevel.
    case AirportModule::AirportModule:
        return {{module, 1, levelLeft}};
    default:
        return {};
    }
}

// Tells whether a part still at level 0 will arrive with a later main level, in which case
// UpgradePartAction::Check refuses to sell it. With the airport's main part at level 2 of 5, part
// 1 with index 2 to 4 comes along, while index 1 does not.
bool GlobalData::ComesAlong(const AirportPartData& part) {
    GlobalData& data = Instance();
    const auto* main = data.UpgradeConfig.GetData({part.Module, 0, 0});
    if (main == nullptr || data.RecordSave.GetUpgradeLevel(part) != 0) {
        return false;
    }
    // Only the levels still ahead of the main part bring anything now.
    for (std::int32_t level = data.RecordSave.GetUpgradeLevel({part.Module, 0, 0}); level < main->MaxLevel;
         ++level) {
        const std::vector<AirportPartData> parts = PartsBroughtBy(part.Module, level);
        if (std::find(parts.begin(), parts.end(), part) != parts.end()) {
            return true;
        }
    }
    return false;
}

// Companion parts cost nothing but give their attributes and grade points. Callers must pass the
// main part's level from before its raise: a first build that passed 1 instead of 0 would bring no
// restaurant part.
void GlobalData::BringPartsAlong(GameDefine::AirportModule module, std::int32_t levelLeft) {
    RecordSaveData& record = Instance().RecordSave;
    for (const AirportPartData& part : PartsBroughtBy(module, levelLeft)) {
        const std::int32_t number = ToInt(part.Module);
        const std::int32_t level = record.GetUpgradeLevel(part);
        AddUpgradeAttr(number, part.Id, part.Index, level, 0);
        AddAirportGrade(number, part.Id, part.Index, level);
        record.AddUpgradeLevel(number, part.Id, part.Index);
        AirportUpgrade upgraded;
        // The cast assigns just the base part of the event, leaving Selected to be set separately.
        // It is false here and true for the part ordered through UpgradePartAction.
        static_cast<AirportPartData&>(upgraded) = part;
        upgraded.Selected = false;
        EventManager::Send(GameDefine::AirportPartUpgradeEvent, std::any(upgraded));
    }
}

std::int32_t GlobalData::UpgradedChangeData(const AirportPartData& part) {
    return UpgradedChangeData(ToInt(part.Module), part.Id, part.Index);
}

// Adds AddCount, the gain of the level being left, so it must run before the level is raised.
// Attributes whose id equals fitterid are skipped: a finished construction passes PowerSubProp,
// because that power was booked when it was ordered.
void GlobalData::AddUpgradeAttr(std::int32_t module, std::int32_t id, std::int32_t index, std::int32_t level,
                                std::int32_t fitterid) {
    GlobalData& data = Instance();
    const auto* value = data.UpgradeConfig.GetLevelUpValue(module, id, index, level);
    if (!value) {
        return;
    }
    for (const LevelUpAttr& attr : value->LevelUpAttrList) {
        if (attr.Id == fitterid) {
            continue;
        }
        data.RecordSave.AddGamePropCount(attr.Id, Decimal::FromFloat(attr.AddCount));
        SendPropChanged(attr.Id);
    }
}

// Uses just the module of its argument and covers all its configured parts. The result lives in a
// shared list that the next call clears, so copy what you need before calling again.
const std::vector<LevelUpAttr>& GlobalData::GetModuleAttrList(const AirportPartData& data) {
    GlobalData& hub = Instance();
    const std::int32_t module = ToInt(data.Module);
    // Copies of the save entries: creating one may move the others.
    s_UpgradeDataList.clear();
    for (const UpgradeConfigData::UpgradeData* row : hub.UpgradeConfig.GetData(module)) {
        s_UpgradeDataList.push_back(hub.RecordSave.GetUpgradeData(module, row->Id, row->Index));
    }
    s_LevelUpAttrPool.clear();
    for (const RecordSaveData::UpgradeData& part : s_UpgradeDataList) {
        if (const auto* attrs = hub.UpgradeConfig.GetLevleUpAttr(module, part.Id, part.Index, part.Level)) {
            s_LevelUpAttrPool.insert(s_LevelUpAttrPool.end(), attrs->begin(), attrs->end());
        }
    }
    // This is a reference to the table's own list, so the sort reorders it in place. The result
    // rows therefore come in ascending id order.
    std::vector<std::int32_t>& ids = hub.UpgradeConfig.GetLevelUpAttr(module);
    std::sort(ids.begin(), ids.end());
    s_ModuleAttrList.clear();
    for (std::int32_t id : ids) {
        Decimal sum;
        for (const LevelUpAttr& attr : s_LevelUpAttrPool) {
            // NowCount is a level's full value, not its gain, so one entry per part is enough. Two
            // parts with 30 and 20 give one row of 50.
            if (attr.Id == id) {
                sum += Decimal::FromFloat(attr.NowCount);
            }
        }
        s_ModuleAttrList.push_back({id, sum.ToFloat(), 0.0f});
    }
    return s_ModuleAttrList;
}

// Returns 0 for an id the module does not list, so a caller cannot tell a missing attribute from
// one that is zero.
float GlobalData::GetModuleAttr(const AirportPartData& data, std::int32_t id) {
    const auto& attrs = GetModuleAttrList(data);
    auto found =
        std::find_if(attrs.begin(), attrs.end(), [id](const LevelUpAttr& attr) { return attr.Id == id; });
    return found == attrs.end() ? 0.0f : found->NowCount;
}

// The slower of the two modules sets the flow: 120 at the ticket desks and 90 at the check give
// 90. Both values are copied out as floats because the second lookup overwrites the list behind
// the first.
float GlobalData::GetInAirportPeopleCount() {
    s_PartData.Module = GameDefine::AirportModule::TicketModule;
    float ticket = GetModuleAttr(s_PartData, ToInt(GameProp::HourEfficiency));
    s_PartData.Module = GameDefine::AirportModule::CheckModule;
    float check = GetModuleAttr(s_PartData, ToInt(GameProp::HourEfficiency));
    return std::min(ticket, check);
}

void GlobalData::ConsiderRateUs(const Decimal& grade) {
    RecordSaveData& record = Instance().RecordSave;
    if (record.GetRateUsState() || grade < Decimal(GameDefine::RateUsGrade) || record.GetDayRateUsState()) {
        return;
    }
    // The draw happens at most once a day. The day's flag is set below whether or not the panel
    // opens, and NewDay clears it.
    if (engine::Random::Range(0, 100) >= 50) {
        if (RateUsPanelOpener()) {
            RateUsPanelOpener()();
        } else {
            engine::LogWarning("the rate-us panel cannot be opened: no panel layer is installed");
        }
    }
    record.SetDayRateUsState(true);
}

void GlobalData::SetRateUsPanelOpener(std::function<void()> open) {
    RateUsPanelOpener() = std::move(open);
}
