/*
 * Decides whether a route line may be opened and, if so, takes the gold and opens it. Check
 * changes nothing and returns the first refusal it meets, or a passing result with the price.
 * Apply runs Check again itself, so a caller cannot skip the conditions or act on an outdated
 * answer.
 */
#include "fleet/UnlockLineAction.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Log.h"

#include <any>

namespace {

using GameDefine::GameProp;

std::int32_t AirportMainLevel(RecordSaveData& save) {
    return save.GetUpgradeLevel(ToInt(GameDefine::AirportModule::AirportModule), 0, 0);
}

} // namespace

ActionCheck UnlockLineAction::Check() const {
    GlobalData& data = GlobalData::Instance();
    const auto* line = data.LinesConfig.GetData(m_Line);
    // Must come first, as the later tests read the level and the price from this row.
    if (line == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   engine::Concat("line ", m_Line, " is not in the table"));
    }
    RecordSaveData& save = data.RecordSave;
    if (save.GetLineLockState(m_Line)) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, engine::Concat("line ", m_Line, " is open"));
    }
    if (save.GetGamePropCount(GameProp::AirportGrade) < Decimal(line->LockLevel)) {
        return ActionCheck::Refuse(ActionRefusal::Locked,
                                   engine::Concat("line ", m_Line, " needs airport grade ", line->LockLevel),
                                   GameProp::AirportGrade);
    }
    if (AirportMainLevel(save) < RequiredAirportLevel()) {
        return ActionCheck::Refuse(
            ActionRefusal::Locked,
            engine::Concat("line ", m_Line, " needs the airport at level ", RequiredAirportLevel()));
    }
    if (save.GetGamePropCount(GameProp::GoldProp) < Decimal(line->LockGold)) {
        ActionCheck check = ActionCheck::Refuse(
            ActionRefusal::NotEnoughProp, engine::Concat("line ", m_Line, " costs ", line->LockGold, " gold"),
            GameProp::GoldProp);
        // The price goes with the refusal too, so a caller can show what is missing.
        check.Cost = {IdCount{ToInt(GameProp::GoldProp), line->LockGold}};
        return check;
    }
    ActionCheck check;
    check.Cost = {IdCount{ToInt(GameProp::GoldProp), line->LockGold}};
    return check;
}

ActionCheck UnlockLineAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // The amount is the one Check put in Cost; front() relies on every passing result carrying
    // that entry.
    save.AddGamePropCount(GameProp::GoldProp, -Decimal(check.Cost.front().Count));
    save.SetLineLock(m_Line, true);
    // Sent after both changes, so listeners that read the save find the gold taken and the line
    // open.
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::GoldProp));
    EventManager::Send(GameDefine::UpdateLinesEvent);
    return check;
}
