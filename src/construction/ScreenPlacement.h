#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace construction {

// Puts a display of a screen-space canvas where a point of the 3D airport appears on the screen.
void PlaceOverWorldPoint(engine::GameObject& display, const engine::Camera& camera, const glm::vec3& world);

} // namespace construction
