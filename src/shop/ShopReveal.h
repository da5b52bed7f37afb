#pragma once

#include "shop/ChestActions.h"

// Shows the plane a chest gave in the reveal panel; nothing when the chest was not opened.
void RevealChestPlane(const ChestOpening& opening);
