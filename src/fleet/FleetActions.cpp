/*
 * Guards and carries out two player actions: scheduling a plane and opening a line. Each Check
 * tests its conditions in a fixed order and reports the first that fails; each Apply runs Check
 * again and touches the save only when it is Ok. For a line, Check also puts the price in its
 * result, and Apply charges that same figure.
 */
#include "fleet/FleetActions.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Log.h"
#include "fleet/PlaneFleet.h"

#include <algorithm>
#include <any>

namespace {

using GameDefine::GameProp;

RecordSaveData& Save() {
    return GlobalData::Instance().RecordSave;
}

std::string LineText(std::int32_t line) {
    return "line " + std::to_string(line);
}

} // namespace

ActionCheck AssignPlaneAction::Check() const {
    // Look-ups leave records with no copies: only a plane the player holds can fly.
    if (PlaneId == 0 || !PlaneFleet::IsOwned(PlaneId)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   "plane " + std::to_string(PlaneId) + " is not in the fleet");
    }
    if (!PlaneFleet::IsSlot(Line, Hour)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   LineText(Line) + " has no hour " + std::to_string(Hour));
    }
    if (!Save().GetLineLockState(Line)) {
        return ActionCheck::Refuse(ActionRefusal::Locked, LineText(Line) + " is not unlocked");
    }
    const std::int32_t holder = Save().GetTimeTablePlane(Line, Hour);
    // Compared before the holder test below, so sending plane 7 to the slot it already flies gives
    // AlreadyDone, not Occupied, whatever ReplaceHolder says.
    if (holder == PlaneId) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, "the plane already flies that slot");
    }
    if (holder != 0 && !ReplaceHolder) {
        return ActionCheck::Refuse(ActionRefusal::Occupied, LineText(Line) + " at hour " +
                                                                std::to_string(Hour) + " flies plane " +
                                                                std::to_string(holder));
    }
    return {};
}

ActionCheck AssignPlaneAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    // The flag alone picks the route: with ReplaceHolder set, an empty slot is filled through
    // FillSlot as well.
    if (ReplaceHolder) {
        PlaneFleet::FillSlot(Line, Hour, PlaneId);
    } else {
        PlaneFleet::AssignToFreeSlot(PlaneId, Line, Hour);
    }
    return check;
}

std::int32_t UnlockLineAction::AirportLevel() {
    return Save().GetUpgradeLevel(ToInt(GameDefine::AirportModule::AirportModule), 0, 0);
}

ActionCheck UnlockLineAction::Check() const {
    const auto* row = GlobalData::Instance().LinesConfig.GetData(Line);
    // A table row is not enough: the line must also lie between FirstLine and LastLine, both
    // included.
    if (row == nullptr || Line < PlaneFleet::FirstLine || Line > PlaneFleet::LastLine) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, "the line table has no " + LineText(Line));
    }
    if (Save().GetLineLockState(Line)) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, LineText(Line) + " is open already");
    }
    // The cost is set whether or not Refusal found an obstacle, so the price of a shut line can be
    // shown before it is affordable.
    ActionCheck check = Refusal(*row);
    check.Cost = {{ToInt(GameProp::GoldProp), row->LockGold}};
    return check;
}

ActionCheck UnlockLineAction::Refusal(const LinesConfigData::LineData& row) const {
    for (std::int32_t earlier = PlaneFleet::FirstLine; earlier < Line; ++earlier) {
        if (!Save().GetLineLockState(earlier)) {
            return ActionCheck::Refuse(ActionRefusal::OutOfOrder, LineText(earlier) + " must open first");
        }
    }
    if (Save().GetGamePropCount(GameProp::AirportGrade) < Decimal(row.LockLevel)) {
        return ActionCheck::Refuse(ActionRefusal::Locked,
                                   "the airport grade must reach " + std::to_string(row.LockLevel),
                                   GameProp::AirportGrade);
    }
    if (AirportLevel() < Line) {
        return ActionCheck::Refuse(ActionRefusal::Locked,
                                   "the airport must reach level " + std::to_string(Line));
    }
    // Tested last, so NotEnoughProp means gold is the only thing still lacking.
    if (Save().GetGamePropCount(GameProp::GoldProp) < Decimal(row.LockGold)) {
        return ActionCheck::Refuse(ActionRefusal::NotEnoughProp,
                                   std::to_string(row.LockGold) + " gold is needed", GameProp::GoldProp);
    }
    return {};
}

ActionCheck UnlockLineAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    AudioManager::PlaySound("unlockLineShow");
    // An Ok check has passed through the cost assignment in Check, so the list holds one entry
    // here.
    const std::int32_t gold = check.Cost.front().Count;
    Save().AddGamePropCount(GameProp::GoldProp, -Decimal(gold));
    Save().SetLineLock(Line, true);
    // Both writes come before either event, so a listener sees the gold taken and the line open
    // together.
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::GoldProp));
    EventManager::Send(GameDefine::UpdateLinesEvent);
    return check;
}
