#include "progression/DebugActions.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/ModuleConstruction.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Platform.h"

#include <any>
#include <string>

namespace debugactions {

namespace {

void BackToStartScene() {
    // At the end of the frame: the button that asked is part of the scene that goes.
    engine::Engine::Get().LoadSceneAsync(std::string(StartSceneName));
}

} // namespace

void AddProp(GameDefine::GameProp prop, std::string_view amount) {
    const Decimal added = Decimal::Parse(amount).value_or(Decimal(0));
    GlobalData::Instance().RecordSave.AddGamePropCount(prop, added);
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
}

void ClearData() {
    if (TimeManager* timers = TimeManager::Instance()) {
        timers->ClearCallTimer();
    }
    Platform::ForgetPending();
    GlobalData& data = GlobalData::Instance();
    data.LocalSave.CreateLocalData();
    data.RecordSave.CreateRecordData();
    GlobalData::InitRecordData();
    GlobalData::NewDay();
    GlobalData::InitShopTimer();
    data.LocalSave.Save();
    data.RecordSave.Save();
    engine::LogInfo("debug: the saves were cleared, a new game starts");
    BackToStartScene();
}

void MaxUpgrade() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // A construction under way ends first, as its countdown would: its level counts once, its
    // booked power is not booked again, and no countdown is left running for a finished module.
    for (const UpgradeConfigData::UpgradeData& row : GlobalData::Instance().UpgradeConfig.GetData()) {
        if (row.Id == 0 && row.Index == 0 &&
            save.GetModuleState(row.Module, 0, 0) == GameDefine::AirportModuleState::Creating) {
            ModuleConstruction::BuildTimeFinish(static_cast<GameDefine::AirportModule>(row.Module));
        }
    }
    const UpgradeConfigData& table = GlobalData::Instance().UpgradeConfig;
    for (const UpgradeConfigData::UpgradeData& row : table.GetData()) {
        // Level by level, free, with each level's attributes and grade points: the airport's totals
        // then match its parts, as if every upgrade had been bought. A main level that a countdown
        // finishes earns no grade points of its own.
        for (std::int32_t level = save.GetUpgradeLevel(row.Module, row.Id, row.Index); level < row.MaxLevel;
             level = save.AddUpgradeLevel(row.Module, row.Id, row.Index)) {
            GlobalData::AddUpgradeAttr(row.Module, row.Id, row.Index, level, 0);
            if (row.Id != 0 || row.Index != 0 || table.GetBuildTime(row.Module, level) == 0) {
                GlobalData::AddAirportGrade(row.Module, row.Id, row.Index, level);
            }
        }
        if (save.GetUpgradeLevel(row.Module, row.Id, row.Index) > 0) {
            save.SetModuleState(row.Module, row.Id, row.Index, GameDefine::AirportModuleState::Upgrade);
        }
    }
    save.Save();
    BackToStartScene();
}

void CloseTutorial() {
    GlobalData::SkipGuide();
    BackToStartScene();
}

} // namespace debugactions
