#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// The game's scenes, registered with the engine by name.
namespace Scenes {

inline constexpr std::string_view StartScene = "StartScene";
inline constexpr std::string_view GameScene = "GameScene";

void Register(engine::Engine& engine);

} // namespace Scenes
