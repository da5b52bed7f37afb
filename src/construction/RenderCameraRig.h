#pragma once

#include "engine/FollowCamera.h"
#include "engine/LifeToken.h"

namespace engine {
class Camera;
}

// Connects the follow camera to the render camera: it moves the camera's object and sets its lens.
// A rig whose camera is gone drives nothing.
class RenderCameraRig : public engine::OrthoCameraRig {
public:
    explicit RenderCameraRig(engine::Camera& camera);

    void SetPosition(const glm::vec3& position) override;
    glm::quat Rotation() const override;
    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    float Aspect() const override;

private:
    engine::Camera* m_Camera;
    engine::LifeToken m_CameraLife;
};
