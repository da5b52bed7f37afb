#pragma once

#include "core/PlayerAction.h"

#include <cstdint>

// Puts an owned plane on a timetable slot of an open line.
//  - FreeSlot (the assign panel): only an empty slot is taken; the plane leaves its old slot and
//    "PlaneLineChange" announces the move.
//  - FillSlot (the timetable panel): a plane the slot held becomes unassigned; no event, the
//    timetable redraws itself.
// A record with no copies (look-ups create such records) is not a plane the player owns and can
// never be scheduled.
class AssignPlaneAction {
public:
    enum class Mode { FreeSlot, FillSlot };

    AssignPlaneAction(std::int32_t planeId, std::int32_t line, std::int32_t hour, Mode mode)
        : m_PlaneId(planeId), m_Line(line), m_Hour(hour), m_Mode(mode) {}

    ActionCheck Check() const;
    // Does it when Check allows it; returns the check either way.
    ActionCheck Apply() const;

private:
    std::int32_t m_PlaneId;
    std::int32_t m_Line;
    std::int32_t m_Hour;
    Mode m_Mode;
};

// Empties a timetable slot; its plane becomes unassigned. No event.
class ClearSlotAction {
public:
    ClearSlotAction(std::int32_t line, std::int32_t hour) : m_Line(line), m_Hour(hour) {}

    ActionCheck Check() const;
    ActionCheck Apply() const;

private:
    std::int32_t m_Line;
    std::int32_t m_Hour;
};
