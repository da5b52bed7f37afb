#pragma once

#include "core/PlayerAction.h"

#include <cstdint>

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
