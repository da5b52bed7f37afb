// Save preparation at every start: the starting airport of a new save, the once-a-day reset and the
// countdown to the next free chest.
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"
#include "data/ToolHelper.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>

namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;

// Build state of each module's main part in a new game, modules 0 to 10 in order.
constexpr std::array<AirportModuleState, 11> StartingModuleStates{
    AirportModuleState::Upgrade,  // power plant
    AirportModuleState::NoCreate, // smoking room
    AirportModuleState::NoCreate, // restaurant
    AirportModuleState::NoCreate, // supermarket
    AirportModuleState::NoCreate, // VIP lounge
    AirportModuleState::NoCreate, // toilets
    AirportModuleState::Upgrade,  // ticket desks
    AirportModuleState::Upgrade,  // square
    AirportModuleState::Upgrade,  // waiting hall
    AirportModuleState::Upgrade,  // check
    AirportModuleState::Upgrade,  // the airport
};

// The parts a new airport starts with, each raised from level 0 to 1 like a player's upgrade.
constexpr std::array<std::array<std::int32_t, 3>, 9> StarterParts{{
    {0, 0, 0},
    {7, 0, 0},
    {6, 0, 0},
    {6, 1, 2},
    {9, 0, 0},
    {9, 1, 0},
    {8, 0, 0},
    {10, 0, 0},
    {10, 1, 0},
}};

// The level a new airport gives a part.
std::int32_t StartingLevel(const GuideConfigData::AirportPart& part) {
    const bool starter = std::any_of(StarterParts.begin(), StarterParts.end(), [&](const auto& starterPart) {
        return starterPart == std::array<std::int32_t, 3>{part.Module, part.Id, part.Index};
    });
    return starter ? 1 : 0;
}

// A step that has the player tap a facility part, which the next steps then build or raise.
constexpr std::int32_t GuideTapPartStep = 1;

bool SameDate(engine::Ticks a, engine::Ticks b) {
    engine::CivilTime first = engine::ToCivil(a);
    engine::CivilTime second = engine::ToCivil(b);
    return first.Year == second.Year && first.Month == second.Month && first.Day == second.Day;
}

} // namespace

void GlobalData::InitRecordData() {
    GlobalData& data = Instance();
    RecordSaveData& record = data.RecordSave;
    if (record.GetFirstLandState()) {
        return;
    }
    record.SetGamePropCount(GameProp::GoldProp, 6508);
    record.SetGamePropCount(GameProp::GemstoneProp, 10);
    record.SetGamePropCount(GameProp::OfflineTimeProp, 1);
    record.SetGamePropCount(GameProp::AirportGrade, 2);
    record.SetLineLock(ToInt(GameDefine::PlaneLines::Normal0), true);
    for (std::int32_t module = 0; module < static_cast<std::int32_t>(StartingModuleStates.size()); ++module) {
        record.SetModuleState(module, 0, 0, StartingModuleStates[static_cast<std::size_t>(module)]);
    }
    for (const auto& [module, id, index] : StarterParts) {
        UpgradedChangeData(module, id, index);
    }
    InitTask();
    record.SetFirstLandState(true);
    data.AdjustSave.OpenDay();
}

void GlobalData::SkipGuide() {
    GlobalData& data = Instance();
    // The parts of the first tutorial (up to its end marker), each one level above a new airport's,
    // raised by the same rule as the upgrade panel's button.
    for (const GuideConfigData::GuideAttr& step : data.GuideConfig.GetData()) {
        if (step.CameraPos < 0) {
            break;
        }
        if (step.CameraPos != GuideTapPartStep) {
            continue;
        }
        const GuideConfigData::AirportPart& part = step.PartData;
        if (GuideRaisedPart(part)) {
            continue;
        }
        UpgradedChangeData(part.Module, part.Id, part.Index);
        AirportUpgrade upgraded;
        upgraded.Module = static_cast<AirportModule>(part.Module);
        upgraded.Id = part.Id;
        upgraded.Index = part.Index;
        EventManager::Send(GameDefine::AirportPartUpgradeEvent, std::any(upgraded));
    }
    data.IsGuide = false;
    data.RecordSave.SetGuideState(1);
    data.LocalSave.SetGuideIndex(0, false);
    data.RecordSave.Save();
    data.LocalSave.Save();
}

bool GlobalData::GuideRaisedPart(const GuideConfigData::AirportPart& part) {
    return Instance().RecordSave.GetUpgradeLevel(part.Module, part.Id, part.Index) > StartingLevel(part);
}

void GlobalData::InitTask() {
    GlobalData& data = Instance();
    for (const TaskConfigData::TaskData& task : data.TaskConfig.GetData()) {
        data.RecordSave.GetTaskData(task.TaskId);
    }
}

void GlobalData::NewDay() {
    RecordSaveData& record = Instance().RecordSave;
    engine::Ticks now = engine::Clock().Now();
    if (SameDate(record.GetLandTime(), now)) {
        return;
    }
    record.SetLandTime(now);
    record.SetFreeChestTimes(0);
    record.SetShopFreeChestTime(0);
    record.SetVideoTipsState(false);
    record.SetPlanePackageState(false);
    record.SetDayRateUsState(false);
}

void GlobalData::InitShopTimer() {
    TimeManager* timers = TimeManager::Instance();
    if (!timers) {
        engine::LogError("the free-chest countdown cannot start: there is no timer manager");
        return;
    }
    std::int32_t remaining = ToolHelper::GetTimeDifference(Instance().RecordSave.GetShopFreeChestTime());
    timers->AddTimer(
        GameDefine::ShopFreeChestTimer, static_cast<float>(remaining),
        [] {
            Instance().RecordSave.SetShopFreeChestTime(0);
            EventManager::Send(GameDefine::ShopFreeChestTimerChange);
        },
        nullptr, 1.0f, false);
}
