#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/render/LiveList.h"
#include "engine/render/Ray.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// An orthographic camera. It looks along its object's forward axis (local +Z) with its local
// +X to the right of the screen and +Y up, so a camera turned 90° about X looks straight down.
//
// Screen points are in pixels from the bottom-left corner of the screen (y up), the way touch
// positions are given, on the screen of ui::Screen (the UI and the 3D view share one size);
// the z of a screen point is the distance in front of the camera.
// Prefab fields: "orthographicSize", "near", "far", "background" (the sky colour), "targetSize"
// ([w, h]: the camera draws into a texture of that size instead of the screen, for the UI to show).
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr float SmallestOrthographicSize = 0.001f;
    static constexpr int MaxTargetSide = 4096;

    void Configure(const Json& fields);

    // Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    // Kept above zero: a flat view would map the whole world onto one line.
    void SetOrthographicSize(float size) { m_OrthographicSize = std::max(size, SmallestOrthographicSize); }
    float NearClipPlane() const { return m_Near; }
    float FarClipPlane() const { return m_Far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    const glm::vec4& BackgroundColour() const { return m_Background; }
    void SetBackgroundColour(const glm::vec4& colour) { m_Background = colour; }

    // The texture the camera draws into, or null for the screen.
    const std::shared_ptr<Texture>& TargetTexture() const { return m_TargetTexture; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // A ray from the near plane through the screen point, along the view direction.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The tagged "MainCamera" if one is live, else the first live camera drawing to the screen,
    // else null.
    static Camera* Main();
    static const std::vector<Camera*>& All() { return s_Live.Items(); }

    void OnEnable() override { s_Live.Add(this); }
    void OnDisable() override { s_Live.Remove(this); }

private:
    friend class LiveList<Camera>;
    static inline LiveList<Camera> s_Live;
    std::size_t m_ListSlot = LiveList<Camera>::NotListed;

    struct Frame {
        glm::vec3 Position, Right, Up, Forward;
    };
    Frame WorldFrame() const;
    glm::vec2 HalfExtents() const;

    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    glm::vec4 m_Background{0.53f, 0.78f, 0.95f, 1.0f};
    std::shared_ptr<Texture> m_TargetTexture;
};

} // namespace engine
