#pragma once

#include "ui/UIAttr.h"

// The gift pack the player is offered next: the new-player gift until it is bought, then the
// advanced gift, then the master gift; null once all three are bought.
corvel::ui::manager::UIAttrPtr NextGiftPackAttr();
