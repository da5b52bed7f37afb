#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class GameObject;
}

namespace construction {

// Where an orthographic camera looking along `rotation` must aim, and how large its view must be,
// for everything drawn under `root` (the built airport, its apron and planes) to fit a screen of
// `aspect` (width / height) with a small margin. Only what lies over the ground rectangle from
// `groundMin` to `groundMax` (x and z) counts.
struct Framing {
    // A point on the ground (y = 0) that sits at the middle of the screen.
    glm::vec3 Focus{0.0f};
    // Half the view's height in world units.
    float OrthographicSize = 0.0f;
};
std::optional<Framing> FrameDrawn(const engine::GameObject& root, const glm::quat& rotation, float aspect,
                                  glm::vec2 groundMin, glm::vec2 groundMax);

} // namespace construction
