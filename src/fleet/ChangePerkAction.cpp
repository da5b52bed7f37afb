/*
 * Swaps a plane's mastery for gems. Check validates the request and prices it; Apply repeats
 * Check, then charges the gems, writes the mastery and sends an event after each of the two
 * changes.
 */
#include "fleet/ChangePerkAction.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Log.h"
#include "fleet/PlaneFleet.h"

#include <any>

namespace {

using GameDefine::GameProp;
using GameDefine::PlaneMastery;

} // namespace

ActionCheck ChangePerkAction::Check() const {
    GlobalData& data = GlobalData::Instance();
    // Existence and ownership are settled before the plane's record is read below. The mastery
    // range includes both ends, Business and Intercity.
    if (data.PlaneConfig.GetData(m_PlaneId) == nullptr || !PlaneFleet::IsOwned(m_PlaneId) ||
        m_Mastery < ToInt(PlaneMastery::Business) || m_Mastery > ToInt(PlaneMastery::Intercity)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   engine::Concat("plane ", m_PlaneId, " cannot take mastery ", m_Mastery));
    }
    if (data.RecordSave.GetPlaneData(m_PlaneId).MasteryValue == m_Mastery) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone,
                                   engine::Concat("plane ", m_PlaneId, " has mastery ", m_Mastery));
    }
    ActionCheck check;
    // No early return here: the cost below is attached to this refusal too, so a caller can show
    // the price when gems are short. A balance of 10 passes, 9 does not.
    if (data.RecordSave.GetGamePropCount(GameProp::GemstoneProp) < Decimal(Gems)) {
        check = ActionCheck::Refuse(ActionRefusal::NotEnoughProp,
                                    engine::Concat("a mastery change costs ", Gems, " gems"),
                                    GameProp::GemstoneProp);
    }
    check.Cost = {IdCount{ToInt(GameProp::GemstoneProp), Gems}};
    return check;
}

ActionCheck ChangePerkAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        return check;
    }
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    save.AddGamePropCount(GameProp::GemstoneProp, -Decimal(Gems));
    // Sent after the balance has changed, so listeners that read the save find the new count.
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::GemstoneProp));
    save.SetPlaneMastery(m_PlaneId, m_Mastery);
    EventManager::Send(GameDefine::PlaneMasteryChangeEvent, std::any(m_PlaneId));
    return check;
}
