/*
 * Checks and carries out orders on facility parts: building, raising a level, and shortening a
 * running construction with gems or speed-ups. Apply always runs Check first and changes nothing
 * on a refusal, so Check alone can supply the reason for a screen. Payments and levels go to the
 * progress save, largely through GlobalData, while the countdown lives in TimeManager under the
 * name from BuildTimerName. The state of a module's main part, id 0 and index 0, governs the whole
 * module. During a construction the saved level is still the one being left, so times and prices
 * are looked up with it.
 */
#include "core/PartActions.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"
#include "engine/Clock.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;

GlobalData& Hub() {
    return GlobalData::Instance();
}

std::string PartText(const AirportPartData& part) {
    return "part " + std::to_string(ToInt(part.Module)) + "/" + std::to_string(part.Id) + "/" +
           std::to_string(part.Index);
}

bool PriceIsMet(const IdCount& price) {
    RecordSaveData& save = Hub().RecordSave;
    // With a capacity of 100 and 80 in use, a draw of 20 passes and 21 fails.
    if (price.Id == ToInt(GameProp::PowerAddProp)) {
        // Power is a capacity: what is in use plus what the level draws must fit in it.
        return save.GetGamePropCount(GameProp::PowerAddProp) >=
               save.GetGamePropCount(GameProp::PowerSubProp) + Decimal(price.Count);
    }
    return save.GetGamePropCount(price.Id) >= Decimal(price.Count);
}

// The price of the part's saved level, then its requirement.
ActionCheck CheckLevel(const AirportPartData& part) {
    const std::int32_t module = ToInt(part.Module);
    const std::int32_t level = Hub().RecordSave.GetUpgradeLevel(part);
    const auto* prices = Hub().UpgradeConfig.GetLevelUpConsume(module, part.Id, part.Index, level);
    if (prices == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, PartText(part) + " has no price for its level");
    }
    // The first price that is short ends the search and becomes the reason. The requirement is
    // looked at once all prices are met, so a refusal for a missing prop hides a locked level.
    ActionCheck check;
    for (const IdCount& price : prices->IdCountList) {
        if (!PriceIsMet(price)) {
            check = ActionCheck::Refuse(ActionRefusal::NotEnoughProp,
                                        "prop " + std::to_string(price.Id) + " is short",
                                        static_cast<GameProp>(price.Id));
            break;
        }
    }
    if (check.Ok()) {
        // A level without a requirement row is refused, not treated as free of conditions. The
        // requirement is compared with the main part of the module it names.
        const auto* demand = Hub().UpgradeConfig.GetLevelUpDemand(module, part.Id, part.Index, level);
        if (demand == nullptr) {
            check = ActionCheck::Refuse(ActionRefusal::Invalid,
                                        PartText(part) + " names no requirement for its level");
        } else if (Hub().RecordSave.GetUpgradeLevel(demand->Module, 0, 0) < demand->TargetLevel) {
            check = ActionCheck::Refuse(ActionRefusal::Locked, "module " + std::to_string(demand->Module) +
                                                                   " must reach level " +
                                                                   std::to_string(demand->TargetLevel));
        }
    }
    // The cost is filled in even when the answer is a refusal, so the price can still be shown. A
    // level with no price row returned earlier and carries none.
    check.Cost = prices->IdCountList;
    return check;
}

AirportModuleState MainPartState(AirportModule module) {
    return Hub().RecordSave.GetModuleState(ToInt(module), 0, 0);
}

std::int32_t MainPartLevel(AirportModule module) {
    return Hub().RecordSave.GetUpgradeLevel(ToInt(module), 0, 0);
}

// Demands both the saved state and a live countdown. The Apply methods that build on this use
// TimeManager::Instance() without a null test, so dropping the second condition would let them
// dereference null.
ActionCheck RefuseUnlessConstructing(AirportModule module) {
    if (MainPartState(module) != AirportModuleState::Creating) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   "module " + std::to_string(ToInt(module)) + " is not under construction");
    }
    TimeManager* timers = TimeManager::Instance();
    if (timers == nullptr || timers->GetTimer(BuildTimerName(module)) == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   "no countdown runs for module " + std::to_string(ToInt(module)));
    }
    return {};
}

void SendPropChanged(GameProp prop) {
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
}

} // namespace

// Names a countdown by module number alone, so a module has a single construction timer.
// ModuleConstruction::BuildTimeFinish clears it by the same name; any code touching the timer must
// build the name here.
std::string BuildTimerName(AirportModule module) {
    return std::string(GameDefine::ModuleBuildTimer) + std::to_string(ToInt(module));
}

// Building is possible while the module's main part is neither under construction nor built. These
// states are tested before the price, so a built part is reported as done even if its next level
// is too expensive.
ActionCheck BuildPartAction::Check() const {
    if (Hub().UpgradeConfig.GetData(Part) == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, "the facility table has no " + PartText(Part));
    }
    if (MainPartState(Part.Module) == AirportModuleState::Creating) {
        return ActionCheck::Refuse(ActionRefusal::Busy, PartText(Part) + " is under construction");
    }
    if (MainPartState(Part.Module) == AirportModuleState::Upgrade) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, PartText(Part) + " is built");
    }
    return CheckLevel(Part);
}

ActionCheck BuildPartAction::Apply() const {
    ActionCheck check = Check();
    if (check.Ok()) {
        // Check has to pass first, because NoCreateChangeData deducts without testing the balance.
        // The cost in the returned check is the one read before the payment.
        GlobalData::NoCreateChangeData(Part);
        Hub().AdjustSave.BuildingData(ToInt(Part.Module));
    }
    return check;
}

ActionCheck UpgradePartAction::Check() const {
    const auto* row = Hub().UpgradeConfig.GetData(Part);
    if (row == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, "the facility table has no " + PartText(Part));
    }
    // Tested ahead of CheckLevel, so a part at its top level is reported as done whatever the
    // price table holds for that level.
    if (Hub().RecordSave.GetUpgradeLevel(Part) >= row->MaxLevel) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, PartText(Part) + " is at its top level");
    }
    if (GlobalData::ComesAlong(Part)) {
        return ActionCheck::Refuse(ActionRefusal::Locked, PartText(Part) + " comes with its module's level");
    }
    // The main part's state is used for side parts too, so a construction blocks upgrades
    // throughout its module.
    if (MainPartState(Part.Module) == AirportModuleState::Creating) {
        return ActionCheck::Refuse(ActionRefusal::Busy, PartText(Part) + " is under construction");
    }
    return CheckLevel(Part);
}

// Only a main part whose current level has a build time goes through a countdown; other upgrades
// take effect at once.
bool UpgradePartAction::StartsConstruction() const {
    return Part.Id == 0 && Part.Index == 0 &&
           Hub().UpgradeConfig.GetBuildTime(ToInt(Part.Module), Hub().RecordSave.GetUpgradeLevel(Part)) != 0;
}

ActionCheck UpgradePartAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    // Here the price is paid and the countdown data saved, but the level does not rise and no part
    // upgrade event is sent. Both follow in ModuleConstruction::BuildTimeFinish.
    if (StartsConstruction()) {
        GlobalData::NoCreateChangeData(Part);
        return check;
    }
    // Read before UpgradedChangeData raises the level, since BringPartsAlong needs the level left.
    // A restaurant going from 0 to 1 must pass 0 to receive its part.
    const std::int32_t levelLeft = Hub().RecordSave.GetUpgradeLevel(Part);
    GlobalData::UpgradedChangeData(Part);
    if (Part.Id == 0 && Part.Index == 0) {
        GlobalData::BringPartsAlong(Part.Module, levelLeft);
    }
    AirportUpgrade upgraded;
    static_cast<AirportPartData&>(upgraded) = Part;
    upgraded.Selected = true;
    // Sent after the events of the companion parts, when the save already holds all the new
    // levels.
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, std::any(upgraded));
    return check;
}

// Truncating the elapsed share rounds the price up: a quick price of 100 at progress 0.259 deducts
// 25 and leaves 75. At progress 1 the price is 0.
std::int32_t FinishWithGemsAction::GemPrice(std::int32_t quickPrice, float progress) {
    const auto elapsedShare =
        static_cast<std::int32_t>(std::trunc(static_cast<float>(quickPrice) * progress));
    return quickPrice - elapsedShare;
}

// Gives the elapsed share from 0 to 1: with 150 of 600 seconds left it is 0.75. A missing timer
// counts as no progress, which means the full gem price. The length test also keeps the division
// away from zero.
float FinishWithGemsAction::Progress() const {
    TimeManager* timers = TimeManager::Instance();
    const Timer* timer = timers != nullptr ? timers->GetTimer(BuildTimerName(Module)) : nullptr;
    const std::int32_t maxTime = Hub().UpgradeConfig.GetBuildTime(ToInt(Module), MainPartLevel(Module));
    if (timer == nullptr || maxTime <= 0) {
        // A construction of no length is as good as done.
        return maxTime <= 0 ? 1.0f : 0.0f;
    }
    return std::clamp(1.0f - timer->TimerTime / static_cast<float>(maxTime), 0.0f, 1.0f);
}

std::int32_t FinishWithGemsAction::GemsCount() const {
    const std::int32_t quick = Hub().UpgradeConfig.GetQuickBuildConsume(ToInt(Module), MainPartLevel(Module));
    return GemPrice(quick, Progress());
}

// The price falls as the countdown runs, so the cost returned holds for the moment of the call. It
// is set when gems are short as well, but not when no construction is running.
ActionCheck FinishWithGemsAction::Check() const {
    ActionCheck check = RefuseUnlessConstructing(Module);
    if (!check.Ok()) {
        return check;
    }
    const std::int32_t gems = GemsCount();
    if (Hub().RecordSave.GetGamePropCount(GameProp::GemstoneProp) < Decimal(gems)) {
        check = ActionCheck::Refuse(ActionRefusal::NotEnoughProp, std::to_string(gems) + " gems are needed",
                                    GameProp::GemstoneProp);
    }
    check.Cost = {{ToInt(GameProp::GemstoneProp), gems}};
    return check;
}

ActionCheck FinishWithGemsAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    // Takes the price Check has just found and does not compute it again, so the amount paid
    // equals the cost returned.
    Hub().RecordSave.AddGamePropCount(GameProp::GemstoneProp, -Decimal(check.Cost.front().Count));
    SendPropChanged(GameProp::GemstoneProp);
    TimeManager::Instance()->ClearTimer(BuildTimerName(Module));
    return check;
}

// The limit counts speed-ups of the current construction; starting or finishing one sets the count
// back to 0. Without an ad ticket the check carries no cost.
ActionCheck SpeedUpBuildAction::Check() const {
    ActionCheck check = RefuseUnlessConstructing(Module);
    if (!check.Ok()) {
        return check;
    }
    RecordSaveData& save = Hub().RecordSave;
    if (save.GetBuildVideoTimes(ToInt(Module), 0, 0) >= GameDefine::UpgradeMaxVideoTimes) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, "every speed-up of the construction is used");
    }
    if (WithAdTicket) {
        if (save.GetGamePropCount(GameProp::AdsTicketProp) < Decimal(1)) {
            check = ActionCheck::Refuse(ActionRefusal::NotEnoughProp, "no ad ticket is held",
                                        GameProp::AdsTicketProp);
        }
        check.Cost = {{ToInt(GameProp::AdsTicketProp), 1}};
    }
    return check;
}

ActionCheck SpeedUpBuildAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    RecordSaveData& save = Hub().RecordSave;
    const std::int32_t module = ToInt(Module);
    // The cut is a share of the full build time, not of what is left, so each speed-up at the same
    // level is worth the same. With a Share of 4, a 3600 second build loses 900 seconds each time.
    // The division drops fractions.
    const std::int64_t cut = Hub().UpgradeConfig.GetBuildTime(module, MainPartLevel(Module)) / Share;
    save.AddBuildVideoTimes(module, 0, 0, 1);
    // The saved time is in ticks and the countdown in seconds. Both must move by the same cut, or
    // the save and the running timer would disagree about the finish.
    save.SetBuildTime(module, 0, 0,
                      engine::SubtractTicks(save.GetBuildTime(module, 0, 0), cut * engine::TicksPerSecond));
    // Report first, then move the countdown without a report: a countdown cut to nothing finishes
    // on the next frame step, not inside the button that asked for it.
    TimeManager* timers = TimeManager::Instance();
    const std::string name = BuildTimerName(Module);
    timers->UpdateTimer(name);
    timers->AddTime(name, -static_cast<float>(cut));
    // Without an ad ticket the speed-up still counts towards the limit, but nothing is deducted.
    if (WithAdTicket) {
        save.AddGamePropCount(GameProp::AdsTicketProp, Decimal(-1));
        SendPropChanged(GameProp::AdsTicketProp);
    }
    return check;
}
