#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}
class UIFlyPropList;

// Flies a reward from a point of a panel to its counter on the HUD: up to twenty icons of prop `id`
// leave `start`'s position under `parent` and land on the counter that `targets` names for the prop;
// `arrived` runs when the last one lands. Returns false, running nothing, when the HUD has no
// counter to fly to (the caller then pays without the flight).
bool FlyReward(engine::GameObject& parent, const engine::GameObject& start, const UIFlyPropList* targets,
               std::int32_t id, std::int64_t count, std::function<void()> arrived);
