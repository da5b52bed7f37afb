#include "core/ModuleConstruction.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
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

void ModuleConstruction::BuildTimeFinish(AirportModule module) {
    RecordSaveData& record = GlobalData::Instance().RecordSave;
    const std::int32_t number = ToInt(module);
    if (record.GetModuleState(number, 0, 0) != AirportModuleState::Creating) {
        return;
    }
    const std::int32_t level = record.GetUpgradeLevel(number, 0, 0);
    GlobalData::BringPartsAlong(module, level);
    // The level left adds its attributes (a paid level that added nothing would be lost gold); the
    // power it uses is left out, as ordering the construction already booked it. A countdown earns
    // no grade points of its own: only the companion parts it brings along add theirs, and the
    // tables' grade curve is built on that.
    GlobalData::AddUpgradeAttr(number, 0, 0, level, ToInt(GameProp::PowerSubProp));
    record.AddUpgradeLevel(number, 0, 0);
    SendPartUpgrade(module, 0, 0);
    record.SetBuildTime(number, 0, 0, 0);
    record.SetModuleState(number, 0, 0, AirportModuleState::Upgrade);
    record.SetBuildVideoTimes(number, 0, 0, 0);
    if (TimeManager* timers = TimeManager::Instance()) {
        timers->ClearTimer(BuildTimerName(module));
    }
}
