/*
 * Applies the result of a finished construction to the saved progress and tells the rest of the
 * game about it. BuildTimeFinish checks the saved state, raises companion parts on a first build,
 * then raises the main part and closes the construction. Each raised part gets attributes, a
 * level, grade points and an event. The order matters, because rewards are looked up by the level
 * being left and listeners run in the middle of the sequence.
 */
#include "construction/ModuleConstruction.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"

#include <any>

namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;

void SendPartUpgrade(AirportModule module, std::int32_t id, std::int32_t index) {
    AirportUpgrade upgrade;
    upgrade.Module = module;
    upgrade.Id = id;
    upgrade.Index = index;
    upgrade.Selected = false;
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, std::any(upgrade));
}

} // namespace

// Code that starts or looks up the timer has to use the same name, or ClearTimer below will miss
// it. Module 2 gives "ModuleBuildTimer2".
std::string ModuleConstruction::TimerName(AirportModule module) {
    return std::string(GameDefine::ModuleBuildTimer) + std::to_string(ToInt(module));
}

void ModuleConstruction::BuildTimeFinish(AirportModule module) {
    RecordSaveData& record = GlobalData::Instance().RecordSave;
    const std::int32_t number = ToInt(module);
    if (record.GetModuleState(number, 0, 0) != AirportModuleState::Creating) {
        return;
    }
    const std::int32_t level = record.GetUpgradeLevel(number, 0, 0);
    // Level 0 means the module has never been built, so later upgrades skip the companion parts.
    // This must be tested before the main part's level is raised.
    if (level == 0) {
        switch (module) {
        case AirportModule::RestaurantModule:
        case AirportModule::VipLoungeModule:
            BuildCompanionPart(module, 1, 0, 0);
            break;
        case AirportModule::SupermarketModule:
            BuildCompanionPart(module, 1, 0, 0);
            BuildCompanionPart(module, 2, 0, 0);
            break;
        default:
            break;
        }
    }
    // Like an instant upgrade, the level left adds its attributes and grade points; only the power
    // it uses is left out, as ordering the construction already booked it.
    GlobalData::AddUpgradeAttr(number, 0, 0, level, ToInt(GameProp::PowerSubProp));
    AddAirportGrade(module, 0, 0, level);
    // Raised only after attributes and grade points were taken for the old level: leaving level 3
    // pays out the values of level 3 and then stores 4.
    record.AddUpgradeLevel(number, 0, 0);
    SendPartUpgrade(module, 0, 0);
    record.SetBuildTime(number, 0, 0, 0);
    // Leaving Creating is what makes a later call return at the first check. It comes after the
    // events, so their listeners see the new level together with the old state.
    record.SetModuleState(number, 0, 0, AirportModuleState::Upgrade);
    record.SetBuildVideoTimes(number, 0, 0, 0);
    if (TimeManager* timers = TimeManager::Instance()) {
        timers->ClearTimer(TimerName(module));
    }
}

void ModuleConstruction::BuildCompanionPart(AirportModule module, std::int32_t id, std::int32_t index,
                                            std::int32_t level) {
    const std::int32_t number = ToInt(module);
    // The last argument is 0 here, where the main part passes the power property to leave out.
    GlobalData::AddUpgradeAttr(number, id, index, level, 0);
    GlobalData::Instance().RecordSave.AddUpgradeLevel(number, id, index);
    SendPartUpgrade(module, id, index);
    AddAirportGrade(module, id, index, level);
}

void ModuleConstruction::AddAirportGrade(AirportModule module, std::int32_t id, std::int32_t index,
                                         std::int32_t level) {
    GlobalData& data = GlobalData::Instance();
    // The value returned by the save is passed on to the rate-us check and the analytics. The
    // event names only the property, so listeners have to fetch the count themselves.
    const Decimal grade = data.RecordSave.AddGamePropCount(
        GameProp::AirportGrade, data.UpgradeConfig.GetAirportExp(ToInt(module), id, index, level));
    GlobalData::ConsiderRateUs(grade);
    data.AdjustSave.AirportData(grade);
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::AirportGrade));
}
