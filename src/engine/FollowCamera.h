#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/LifeToken.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// What a follow camera drives: the place and lens of an orthographic camera. The game connects
// it to its render camera; the camera's rotation is its own (set in the scene) and only read.
// The camera looks along its local +Z with +X to the right of the screen and +Y up.
class OrthoCameraRig {
public:
    virtual ~OrthoCameraRig() = default;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual glm::quat Rotation() const = 0;
    // Half the height of the view, in world units.
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    // Width over height of the screen.
    virtual float Aspect() const = 0;
};

// Where an orthographic camera turned by `rotation` stands so that `point` appears centred
// across and at `screenY` down the screen (0 the top edge, 1 the bottom), `distance` in front of
// it. `size` is the camera's orthographic size.
glm::vec3 FramingPosition(const glm::vec3& point, const glm::quat& rotation, float size, float screenY,
                          float distance);

// How a glide runs.
struct CameraGlide {
    float Seconds = 0.5f;
    Ease Easing = Ease::OutQuad;
    // True: real time, so the glide keeps its pace whatever the game's speed (or pause).
    bool UnscaledTime = false;
};

// The camera over the airport: it frames a focus point on the ground at a height on the screen,
// glides and zooms with easing, and follows a moving object. In LateUpdate, after everything
// moved, it places its rig.
//
// The soft zone is a box around the framing point, in fractions of the screen: while the focus
// moves within it the camera drifts after it, damped; it never lets the focus leave it. A soft
// zone of 0 holds the focus exactly at the framing point.
class FollowCamera : public Component {
public:
    using Callback = std::function<void()>;
    static constexpr float DefaultDistance = 100.0f;
    static constexpr float DefaultDamping = 0.25f;

    // Null drives nothing. The rig's orthographic size becomes the camera's.
    void SetRig(OrthoCameraRig* rig);

    const glm::vec3& Focus() const { return m_Focus; }
    // Ends a running glide of the focus (its callback is not run).
    void SetFocus(const glm::vec3& focus);
    // Where the focus appears, in fractions of the screen's height from the top (0.5: centre).
    float ScreenY() const { return m_ScreenY; }
    void SetScreenY(float screenY);
    const glm::vec2& SoftZone() const { return m_SoftZone; }
    void SetSoftZone(const glm::vec2& size) { m_SoftZone = glm::max(size, glm::vec2(0.0f)); }
    // Seconds in which the drift within the soft zone closes about two thirds of the gap; it
    // runs on real time.
    void SetDamping(float seconds) { m_Damping = seconds; }
    // How far in front of the camera the focus lies.
    void SetDistance(float distance) { m_Distance = distance; }

    float OrthographicSize() const { return m_Size; }
    // Ends a running zoom glide.
    void SetOrthographicSize(float size);

    // Glides the focus and its screen height to the given ones, then runs `onArrived` once (while
    // `owner` lives). The glide ends exactly on the target.
    void GlideTo(const glm::vec3& focus, float screenY, const CameraGlide& glide);
    void GlideTo(const glm::vec3& focus, float screenY, const CameraGlide& glide, LifeToken owner,
                 Callback onArrived);
    void ZoomTo(float size, const CameraGlide& glide);
    bool IsGliding() const { return m_FocusGlide.Active; }
    bool IsZooming() const { return m_ZoomGlide.Active; }

    // Keeps the focus under the target (its x and z; the focus keeps its height) while no glide
    // runs. Null, or the target's destruction, stops following.
    void SetFollow(GameObject* target);
    GameObject* FollowTarget() const;

    void LateUpdate() override;

private:
    struct Glide {
        CameraGlide Settings;
        float Elapsed = 0.0f;
        bool Active = false;
        // The eased progress once the frame's time (scaled or real, as set) has passed; at 1
        // the glide is over.
        float Advance(float scaledSeconds, float realSeconds);
    };
    struct FocusGlide : Glide {
        glm::vec3 FromFocus{0.0f}, ToFocus{0.0f};
        float FromScreenY = 0.5f, ToScreenY = 0.5f;
        LifeToken Owner;
        Callback OnArrived;
    };
    struct ZoomGlide : Glide {
        float FromSize = 0.0f, ToSize = 0.0f;
    };
    void StepGlides(float scaledSeconds, float realSeconds);
    void Frame(float realSeconds);

    OrthoCameraRig* m_Rig = nullptr;
    glm::vec3 m_Focus{0.0f};
    // The point the camera holds at the framing point: the focus, or behind it in the soft zone.
    glm::vec3 m_Framed{0.0f};
    float m_ScreenY = 0.5f;
    glm::vec2 m_SoftZone{0.0f};
    float m_Damping = DefaultDamping;
    float m_Distance = DefaultDistance;
    float m_Size = 5.0f;
    FocusGlide m_FocusGlide;
    ZoomGlide m_ZoomGlide;
    GameObject* m_Follow = nullptr;
    LifeToken m_FollowLife;
};

} // namespace engine
