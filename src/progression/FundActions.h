#pragma once

#include "core/PlayerAction.h"

#include <cstdint>

// The fund: bought once for money, it pays each rung of the ladder once the airport grade reaches
// the rung's level.

// The row of the fund table the ladder opens at: the first rung not claimed, 0 when all are.
int FirstUnclaimedFundRow();

// Takes the reward of one rung (the fund table's Index).
struct ClaimFundAction {
    std::int32_t Index = 0;

    // Refuses a rung the table lacks (Invalid), a claimed one (AlreadyDone), any rung while the fund
    // is not bought (Locked, no prop named) and a rung above the airport grade (Locked, MissingProp
    // AirportGrade). Costs nothing.
    ActionCheck Check() const;
    // Does it when Check allows: adds the reward, marks the rung claimed, writes the save and sends
    // "UpdateGamePropCount" with the reward prop; returns the check.
    ActionCheck Apply() const;
};

// The goods of the fund purchase, run by the purchase callback.
struct BuyFundAction {
    // Refuses a fund already bought (AlreadyDone).
    ActionCheck Check() const;
    // Marks the fund bought and writes the save; returns the check.
    ActionCheck Apply() const;
};
