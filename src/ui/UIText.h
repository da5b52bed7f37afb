#pragma once

#include "engine/ui/Text.h"

namespace corvel::ui {

// The game's text label: the engine's text as it is, under the game's own type name.
class UIText : public engine::ui::Text {};

} // namespace corvel::ui
