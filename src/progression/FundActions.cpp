/*
 * Holds the rules for buying the fund and claiming its rungs. Check only reads the save and names
 * the reason for a refusal; Apply runs Check again, then changes the save and writes it to disk.
 * Buying sets the paid flag that every claim requires, and each rung is then claimed separately.
 */
#include "progression/FundActions.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"

#include <any>
#include <string>

using GameDefine::GameProp;

// Returns a position in the table, not a rung's Index. The result is 0 both when the first row is
// unclaimed and when no unclaimed row exists, so it does not prove that something is left to
// claim.
int FirstUnclaimedFundRow() {
    GlobalData& data = GlobalData::Instance();
    const auto& rows = data.FundConfig.GetData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!data.RecordSave.GetFundFinished(rows[i].Index)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

ActionCheck ClaimFundAction::Check() const {
    GlobalData& data = GlobalData::Instance();
    const std::string name = "fund rung " + std::to_string(Index);
    const FundConfigData::FundData* row = data.FundConfig.GetDataWithIndex(Index);
    // Tested before the level check below, which reads through this pointer.
    if (row == nullptr) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, name + " is not in the fund table");
    }
    if (data.RecordSave.GetFundFinished(Index)) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, name + " is already claimed");
    }
    if (!data.RecordSave.GetFundPayState()) {
        return ActionCheck::Refuse(ActionRefusal::Locked, "the fund is not bought");
    }
    // Reaching the level exactly is enough: a rung of level 5 opens at grade 5 and is refused at
    // 4.
    if (data.RecordSave.GetGamePropCount(GameProp::AirportGrade) < Decimal(row->Level)) {
        return ActionCheck::Refuse(ActionRefusal::Locked,
                                   name + " needs airport grade " + std::to_string(row->Level),
                                   GameProp::AirportGrade);
    }
    return {};
}

ActionCheck ClaimFundAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    GlobalData& data = GlobalData::Instance();
    // The lookup cannot give null here, since Check has already refused an Index without a row.
    const IdCount& reward = data.FundConfig.GetDataWithIndex(Index)->Reward;
    data.RecordSave.AddGamePropCount(reward.Id, Decimal(reward.Count));
    data.RecordSave.SetFundFinished(Index, true);
    // Written at once: the reward flies to its counter as received, so a kill while the panel is
    // still open must not take it back.
    data.RecordSave.Save();
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(static_cast<GameProp>(reward.Id)));
    return check;
}

ActionCheck BuyFundAction::Check() const {
    if (GlobalData::Instance().RecordSave.GetFundPayState()) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, "the fund is already bought");
    }
    return {};
}

ActionCheck BuyFundAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // Gives no reward itself; it only lifts the "not bought" refusal in ClaimFundAction::Check.
    save.SetFundPayState(true);
    // Paid with real money: on disk before anything else can go wrong.
    save.Save();
    return check;
}
