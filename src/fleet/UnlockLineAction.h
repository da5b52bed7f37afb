#pragma once

#include "core/PlayerAction.h"

#include <cstdint>

// Opens a route line for its gold price. Refusals come in the order the player has to mend them:
//  1. the airport grade is below the line's LockLevel: Locked, MissingProp AirportGrade;
//  2. the airport module's main part is below the line's number: Locked, no MissingProp
//     (RequiredAirportLevel says which level);
//  3. the gold is short: NotEnoughProp, MissingProp GoldProp.
// Apply takes the gold, opens the line and sends "UpdateGamePropCount" (gold) and "UpdateLines".
class UnlockLineAction {
public:
    explicit UnlockLineAction(std::int32_t line) : m_Line(line) {}

    ActionCheck Check() const;
    ActionCheck Apply() const;
    // The airport level the line waits for.
    std::int32_t RequiredAirportLevel() const { return m_Line; }

private:
    std::int32_t m_Line;
};
