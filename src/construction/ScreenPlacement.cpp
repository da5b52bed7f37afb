/*
 * Projects a world point to the screen each time Place is called and moves the display there only
 * if something changed. Follow sets the camera and target, and Place does nothing while either is
 * missing or dead.
 */
#include "construction/ScreenPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace construction {

void ScreenAnchor::Follow(engine::Camera* camera, engine::GameObject* target) {
    m_Camera = camera;
    m_CameraLife = camera ? camera->Life() : engine::LifeToken();
    m_Target = target;
    m_TargetLife = target ? target->Life() : engine::LifeToken();
    // Forces the next Place to write the position, even if the new target lands on the same screen
    // point.
    m_Placed = false;
}

void ScreenAnchor::Place(engine::GameObject& display, const glm::vec3& offset) {
    if (m_Camera == nullptr || !m_CameraLife.IsAlive() || m_Target == nullptr || !m_TargetLife.IsAlive()) {
        return;
    }
    if (m_Rect == nullptr || m_Rect->Owner() != &display) {
        m_Rect = &engine::ui::RectOf(display);
        m_Placed = false;
    }
    const engine::ui::RectTransform* parent = m_Rect->ParentRect();
    if (parent == nullptr) {
        return;
    }
    const glm::vec2 screenPoint = glm::vec2(m_Camera->WorldToScreenPoint(m_Target->Position() + offset));
    // The parent's mapping to the screen covers a moved or resized canvas and a moved parent.
    const glm::mat4 parentToScreen = parent->LocalToScreen();
    // Exact comparison is intended: any difference, however small, moves the display, while a
    // still camera and target skip the write.
    if (m_Placed && screenPoint == m_PlacedAt && parentToScreen == m_PlacedParentToScreen) {
        return;
    }
    m_Rect->SetScreenPosition(screenPoint);
    m_Placed = true;
    m_PlacedAt = screenPoint;
    m_PlacedParentToScreen = parentToScreen;
}

} // namespace construction
