/*
 * Forwards the follow camera's position and lens size to a render camera, checking a life token
 * before each use of the raw camera pointer. Once the camera is gone, setters do nothing and
 * getters return neutral values.
 */
#include "construction/RenderCameraRig.h"

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

RenderCameraRig::RenderCameraRig(engine::Camera& camera) : m_Camera(&camera), m_CameraLife(camera.Life()) {}

void RenderCameraRig::SetPosition(const glm::vec3& position) {
    if (m_CameraLife.IsAlive()) {
        m_Camera->Owner()->SetPosition(position);
    }
}

glm::quat RenderCameraRig::Rotation() const {
    return m_CameraLife.IsAlive() ? m_Camera->Owner()->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

float RenderCameraRig::OrthographicSize() const {
    return m_CameraLife.IsAlive() ? m_Camera->OrthographicSize() : 0.0f;
}

void RenderCameraRig::SetOrthographicSize(float size) {
    if (m_CameraLife.IsAlive()) {
        m_Camera->SetOrthographicSize(size);
    }
}

float RenderCameraRig::Aspect() const {
    const glm::vec2 screen(engine::ui::Screen::Size());
    // Width over height, so 1920 by 1080 gives about 1.78; a screen without height gives 1 instead
    // of a division by zero.
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}
