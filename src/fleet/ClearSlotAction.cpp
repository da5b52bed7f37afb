/*
 * Empties one timetable slot through PlaneFleet. Apply runs Check itself, so a missing or already
 * empty slot changes nothing and the caller gets the refusal back.
 */
#include "fleet/ClearSlotAction.h"

#include "core/GlobalData.h"
#include "engine/Log.h"
#include "fleet/PlaneFleet.h"

ActionCheck ClearSlotAction::Check() const {
    if (!PlaneFleet::IsSlot(m_Line, m_Hour)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   engine::Concat("line ", m_Line, " at hour ", m_Hour, " is no slot"));
    }
    // Plane id 0 stands for an empty slot.
    if (GlobalData::Instance().RecordSave.GetTimeTablePlane(m_Line, m_Hour) == 0) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone,
                                   engine::Concat("line ", m_Line, " at hour ", m_Hour, " is empty"));
    }
    return {};
}

ActionCheck ClearSlotAction::Apply() const {
    ActionCheck check = Check();
    if (check.Ok()) {
        PlaneFleet::ClearSlot(m_Line, m_Hour);
    }
    return check;
}
