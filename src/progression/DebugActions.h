#pragma once

#include "data/GameDefine.h"

#include <string_view>

// What the debug panel does to the game, callable without it. Each of the last three ends by
// going back to the start scene, so the game restarts from the saves they wrote.
namespace debugactions {

inline constexpr std::string_view StartSceneName = "StartScene";

// Adds the amount typed in `amount` to `prop` (0 when it is not a number) and announces the prop
// either way, so the counters refresh.
void AddProp(GameDefine::GameProp prop, std::string_view amount);
// A new game: every countdown dropped, and any video or purchase still awaiting its answer; fresh
// device settings and progress, the new game's starting state and free-chest countdown, both saves
// written.
void ClearData();
// Every construction under way finished, then every part of the upgrade table raised to its top
// level, free, with the attributes and grade points of each level; the progress save written.
void MaxUpgrade();
// The tutorial ended without playing it (the same rule as --skip-tutorial).
void CloseTutorial();

} // namespace debugactions
