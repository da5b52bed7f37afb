#pragma once

#include <string>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace construction {

// The camera a display follows the airport with: the one at the configured path, else the main one.
engine::Camera* FindSceneCamera(engine::GameObject& from, std::string_view path, std::string_view context);

} // namespace construction
