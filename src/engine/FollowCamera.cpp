/*
 * Keeps a focus point at a chosen height on the screen of an orthographic camera. The setters and
 * glide starters only store state; LateUpdate turns it into a camera pose by advancing the glides,
 * taking the followed object's place, then framing. Focus and screen height share one glide while
 * zoom has its own, so replacing one leaves the other running. The rig is placed from the framed
 * point, which may lag behind the focus.
 */
#include "engine/FollowCamera.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

glm::vec3 FramingPosition(const glm::vec3& point, const glm::quat& rotation, float size, float screenY,
                          float distance) {
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // The view is 2 * size high; the point sits (0.5 - screenY) of that above its centre.
    return point - up * ((0.5f - screenY) * 2.0f * size) - forward * distance;
}

// Active is cleared on the last step, and StepGlides then uses the exact target instead of a
// blend. A duration of zero or less ends at once, before the division by it.
float FollowCamera::Glide::Advance(float scaledSeconds, float realSeconds) {
    Elapsed += Settings.UnscaledTime ? realSeconds : scaledSeconds;
    if (Settings.Seconds <= 0.0f || Elapsed >= Settings.Seconds) {
        Active = false;
        return 1.0f;
    }
    return static_cast<float>(EvaluateEase(Settings.Easing, Elapsed / Settings.Seconds));
}

void FollowCamera::SetRig(OrthoCameraRig* rig) {
    m_Rig = rig;
    if (rig != nullptr) {
        m_Size = rig->OrthographicSize();
        m_Framed = m_Focus;
    }
}

void FollowCamera::SetFocus(const glm::vec3& focus) {
    m_FocusGlide = {};
    m_Focus = focus;
}

// Screen height belongs to the focus glide, so this also stops the focus where it has got to.
void FollowCamera::SetScreenY(float screenY) {
    m_FocusGlide = {};
    m_ScreenY = screenY;
}

void FollowCamera::SetOrthographicSize(float size) {
    m_ZoomGlide = {};
    m_Size = size;
}

void FollowCamera::GlideTo(const glm::vec3& focus, float screenY, const CameraGlide& glide) {
    GlideTo(focus, screenY, glide, LifeToken::Forever(), {});
}

void FollowCamera::GlideTo(const glm::vec3& focus, float screenY, const CameraGlide& glide, LifeToken owner,
                           Callback onArrived) {
    // A new glide replaces a running one, whose callback is then never run.
    m_FocusGlide = {};
    m_FocusGlide.Settings = glide;
    m_FocusGlide.Active = true;
    m_FocusGlide.FromFocus = m_Focus;
    m_FocusGlide.ToFocus = focus;
    m_FocusGlide.FromScreenY = m_ScreenY;
    m_FocusGlide.ToScreenY = screenY;
    m_FocusGlide.Owner = std::move(owner);
    m_FocusGlide.OnArrived = std::move(onArrived);
}

void FollowCamera::ZoomTo(float size, const CameraGlide& glide) {
    m_ZoomGlide = {};
    m_ZoomGlide.Settings = glide;
    m_ZoomGlide.Active = true;
    m_ZoomGlide.FromSize = m_Size;
    m_ZoomGlide.ToSize = size;
}

void FollowCamera::SetFollow(GameObject* target) {
    m_Follow = target;
    // The token tells whether the target still lives without reading through a pointer that may be
    // stale.
    m_FollowLife = target != nullptr ? target->Life() : LifeToken();
}

GameObject* FollowCamera::FollowTarget() const {
    return m_FollowLife.IsAlive() ? m_Follow : nullptr;
}

void FollowCamera::LateUpdate() {
    const float scaledSeconds = Time::DeltaTime();
    const float realSeconds = Time::UnscaledDeltaTime();
    // Read before stepping, so the frame that ends a glide still counts as gliding: following
    // waits until the next frame and the focus lands exactly on the glide's target.
    const bool wasGliding = m_FocusGlide.Active;
    StepGlides(scaledSeconds, realSeconds);
    if (GameObject* target = FollowTarget(); target != nullptr && !wasGliding) {
        const glm::vec3 under = target->Position();
        m_Focus.x = under.x;
        m_Focus.z = under.z;
    }
    Frame(realSeconds);
    // After the camera is in place, so the callback sees it on the target.
    if (wasGliding && !m_FocusGlide.Active) {
        // Moved out and the glide cleared before the call, because the callback may start a new
        // glide, which a later reset would wipe.
        const LifeToken owner = std::move(m_FocusGlide.Owner);
        const Callback onArrived = std::move(m_FocusGlide.OnArrived);
        m_FocusGlide = {};
        if (onArrived && owner.IsAlive()) {
            onArrived();
        }
    }
}

void FollowCamera::StepGlides(float scaledSeconds, float realSeconds) {
    if (m_FocusGlide.Active) {
        const float progress = m_FocusGlide.Advance(scaledSeconds, realSeconds);
        const bool done = !m_FocusGlide.Active;
        m_Focus =
            done ? m_FocusGlide.ToFocus : glm::mix(m_FocusGlide.FromFocus, m_FocusGlide.ToFocus, progress);
        m_ScreenY = done ? m_FocusGlide.ToScreenY
                         : glm::mix(m_FocusGlide.FromScreenY, m_FocusGlide.ToScreenY, progress);
    }
    if (m_ZoomGlide.Active) {
        const float progress = m_ZoomGlide.Advance(scaledSeconds, realSeconds);
        m_Size = m_ZoomGlide.Active ? glm::mix(m_ZoomGlide.FromSize, m_ZoomGlide.ToSize, progress)
                                    : m_ZoomGlide.ToSize;
    }
}

void FollowCamera::Frame(float realSeconds) {
    if (m_Rig == nullptr) {
        return;
    }
    const glm::quat rotation = m_Rig->Rotation();
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    // How far the framed point trails the focus across and up the screen, in world units.
    glm::vec2 trail{glm::dot(m_Framed - m_Focus, right), glm::dot(m_Framed - m_Focus, up)};
    // For a resting focus, exponential decay gives the same result however the time is cut into
    // frames. With damping 0.25, a frame of 0.25 s leaves exp(-1), about 0.37 of the gap.
    trail *= m_Damping > 0.0f ? std::exp(-realSeconds / m_Damping) : 0.0f;
    // The zone is a fraction of the view, which is 2 * size high and 2 * size * aspect wide.
    const glm::vec2 halfZone = m_SoftZone * glm::vec2(m_Size * m_Rig->Aspect(), m_Size);
    // With a zone 0.2 wide, size 5 and aspect 2, the view is 20 wide and the trail stays within 2
    // units either side.
    trail = glm::clamp(trail, -halfZone, halfZone);
    m_Framed = m_Focus + right * trail.x + up * trail.y;
    m_Rig->SetOrthographicSize(m_Size);
    m_Rig->SetPosition(FramingPosition(m_Framed, rotation, m_Size, m_ScreenY, m_Distance));
}

} // namespace engine
