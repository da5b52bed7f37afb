#pragma once

namespace corvel::ui {

// Makes the game's UI components known to prefabs under their class names ("UIButton",
// "UIListView", "UITipsPanel"...), with the engine's own UI components. Safe to call more than once.
void RegisterComponents();

} // namespace corvel::ui
