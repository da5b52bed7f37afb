#pragma once

#include "core/PlayerAction.h"

#include <functional>
#include <string>

// Asks the store for `productId`; once paid, runs `grant` (the goods, an action's apply) and plays
// "get_pack", then `granted`. The goods come even when the shop has closed before the store
// answers, since the player has paid; a grant refused then is logged as `what`.
void PayForGoods(const std::string& productId, std::string what, std::function<ActionCheck()> grant,
                 std::function<void()> granted = {});
