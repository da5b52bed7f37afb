#pragma once

#include "engine/LifeToken.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class GameObject;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace construction {

// Keeps a display of a screen-space canvas where a point of the 3D airport appears on the screen.
// The display is moved only when that point's place on the screen or the placement of the
// display's parent rectangle changed, so the many bars over a grown airport cost little a frame.
class ScreenAnchor {
public:
    // Follows `target` as `camera` sees it (either may be null: nothing is placed).
    void Follow(engine::Camera* camera, engine::GameObject* target);
    // Puts `display` over the target, shifted by `offset` in the world.
    void Place(engine::GameObject& display, const glm::vec3& offset = glm::vec3(0.0f));

private:
    engine::Camera* m_Camera = nullptr;
    engine::LifeToken m_CameraLife;
    engine::GameObject* m_Target = nullptr;
    engine::LifeToken m_TargetLife;
    engine::ui::RectTransform* m_Rect = nullptr;
    // Where the display was last put, and what that depended on.
    bool m_Placed = false;
    glm::vec2 m_PlacedAt{0.0f};
    glm::mat4 m_PlacedParentToScreen{1.0f};
};

} // namespace construction
