#pragma once

#include "core/PlayerAction.h"

#include <cstdint>

// Changes a plane's mastery (its perk) for ten gems; "UpdateGamePropCount" (gems) and
// "PlaneMasteryChange" announce it.
class ChangePerkAction {
public:
    static constexpr std::int32_t Gems = 10;

    ChangePerkAction(std::int32_t planeId, std::int32_t mastery) : m_PlaneId(planeId), m_Mastery(mastery) {}

    ActionCheck Check() const;
    ActionCheck Apply() const;

private:
    std::int32_t m_PlaneId;
    std::int32_t m_Mastery;
};
