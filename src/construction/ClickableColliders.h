#pragma once

#include "data/GameDefine.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace construction {

// Gives every enabled collider in the subtree of `root` (hidden objects included) a click component
// that selects the part (module, id, index).
void MakeClickable(engine::GameObject& root, GameDefine::AirportModule module, std::int32_t id,
                   std::int32_t index);

} // namespace construction
