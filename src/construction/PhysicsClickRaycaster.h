#pragma once

#include "engine/Component.h"
#include "engine/LifeToken.h"

#include <glm/vec2.hpp>
#include <map>

namespace engine {
class Camera;
}

// Passes taps on the 3D airport to the click handlers of the colliders under them (facility
// models), the way the event system does for the canvas. A press on a screen control, a press
// that becomes a drag, or a release over another object clicks nothing. Only colliders with a
// click handler are hit, so walkable-area boxes never swallow a tap. Put it on the main camera
// (or anywhere: without a camera of its own it uses the main one).
class PhysicsClickRaycaster : public engine::Component {
public:
    void Update() override;

    // The object with a live click handler nearest to the camera along the ray through the screen
    // point, or null.
    engine::GameObject* ClickableAt(glm::vec2 screenPoint) const;

private:
    struct Press {
        engine::GameObject* Object = nullptr;
        engine::LifeToken Life;
        glm::vec2 Position{0.0f};
    };
    engine::Camera* ViewCamera() const;
    void Click(engine::GameObject* object, int fingerId, glm::vec2 position, const Press& press) const;

    std::map<int, Press> m_Presses;
};
