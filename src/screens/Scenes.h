#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// The game's scenes, registered with the engine by name.
namespace Scenes {

inline constexpr std::string_view StartScene = "StartScene";
inline constexpr std::string_view GameScene = "GameScene";

// Whether the game scene brings the airport (the resource "Scenes/GameScene") under its screen.
// Tests of one subsystem leave it out and build the little they need.
enum class Airport { Included, LeftOut };

void Register(engine::Engine& engine, Airport airport = Airport::Included);

} // namespace Scenes
