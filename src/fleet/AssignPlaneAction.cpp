/*
 * Decides whether one timetable slot may be filled or emptied, and does it. Each Check returns the
 * first refusal that applies. Each Apply runs Check itself, so callers need not do so first, and
 * passes the change to PlaneFleet only when the check is Ok.
 */
#include "fleet/AssignPlaneAction.h"

#include "core/GlobalData.h"
#include "engine/Log.h"
#include "fleet/PlaneFleet.h"

namespace {

RecordSaveData& Save() {
    return GlobalData::Instance().RecordSave;
}

std::string SlotName(std::int32_t line, std::int32_t hour) {
    return engine::Concat("line ", line, " at hour ", hour);
}

} // namespace

ActionCheck AssignPlaneAction::Check() const {
    // Tested first, so the line and hour used in the look-ups below belong to a real slot.
    if (!PlaneFleet::IsSlot(m_Line, m_Hour)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, SlotName(m_Line, m_Hour) + " is no slot");
    }
    if (!PlaneFleet::IsOwned(m_PlaneId)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid,
                                   engine::Concat("plane ", m_PlaneId, " is not owned"));
    }
    if (!Save().GetLineLockState(m_Line)) {
        return ActionCheck::Refuse(ActionRefusal::Locked, engine::Concat("line ", m_Line, " is locked"));
    }
    const std::int32_t holder = Save().GetTimeTablePlane(m_Line, m_Hour);
    // Holder 0 means an empty slot. In FreeSlot mode, if plane 7 holds the slot, plane 3 is
    // refused as Busy, while plane 7 itself passes and is assigned again. In FillSlot mode a
    // holder is no obstacle.
    if (m_Mode == Mode::FreeSlot && holder != 0 && holder != m_PlaneId) {
        return ActionCheck::Refuse(ActionRefusal::Busy,
                                   engine::Concat(SlotName(m_Line, m_Hour), " already flies plane ", holder));
    }
    return {};
}

ActionCheck AssignPlaneAction::Apply() const {
    ActionCheck check = Check();
    if (!check.Ok()) {
        engine::LogWarning("plane assignment refused: " + check.Reason);
        return check;
    }
    if (m_Mode == Mode::FreeSlot) {
        PlaneFleet::AssignToFreeSlot(m_PlaneId, m_Line, m_Hour);
    } else {
        PlaneFleet::FillSlot(m_Line, m_Hour, m_PlaneId);
    }
    return check;
}

ActionCheck ClearSlotAction::Check() const {
    if (!PlaneFleet::IsSlot(m_Line, m_Hour)) {
        return ActionCheck::Refuse(ActionRefusal::Invalid, SlotName(m_Line, m_Hour) + " is no slot");
    }
    // Clearing an empty slot counts as AlreadyDone, so callers can tell it from a slot that does
    // not exist.
    if (Save().GetTimeTablePlane(m_Line, m_Hour) == 0) {
        return ActionCheck::Refuse(ActionRefusal::AlreadyDone, SlotName(m_Line, m_Hour) + " is empty");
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
