/*
 * Turns an object's position and rotation into the view and projection of an orthographic camera,
 * and converts points between the world and the screen. WorldFrame supplies the axes and
 * HalfExtents the size of the view, and both the matrices and the point conversions build on these
 * two, so they agree with each other. Main picks a camera from the list of live ones.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/render/JsonValues.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Camera::Configure(const Json& fields) {
    const std::string context = Concat("Camera on ", Owner()->Name());
    SetOrthographicSize(ReadFloat(fields, "orthographicSize", m_OrthographicSize, context));
    // Both planes are set in one call because they are only valid as a pair; a missing field
    // passes in the current value.
    SetClipPlanes(ReadFloat(fields, "near", m_Near, context), ReadFloat(fields, "far", m_Far, context));
    m_Background = ReadColour(fields, "background", m_Background, context);
    if (auto target = fields.find("targetSize"); target != fields.end()) {
        // Anything but an array of two numbers leaves the size at zero, so it fails the range
        // check below and gets the same warning as a size out of range.
        glm::ivec2 size{0};
        if (target->is_array() && target->size() == 2 && (*target)[0].is_number() &&
            (*target)[1].is_number()) {
            size = {(*target)[0].get<int>(), (*target)[1].get<int>()};
        }
        if (size.x > 0 && size.y > 0 && size.x <= MaxTargetSide && size.y <= MaxTargetSide) {
            m_TargetTexture = Texture::RenderTarget(size, Concat("camera ", Owner()->Name()));
        } else {
            LogWarning(Concat(context, ": targetSize ", size.x, "x", size.y,
                              " is not a texture size; it draws to the screen"));
        }
    }
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Written as a negated comparison so that a NaN plane is refused too; a refused pair leaves
    // both old planes in place.
    if (!(farPlane > nearPlane)) {
        LogWarning(Concat("Camera on ", Owner()->Name(), ": far plane ", farPlane,
                          " is not beyond near plane ", nearPlane, "; kept ", m_Near, "..", m_Far));
        return;
    }
    m_Near = nearPlane;
    m_Far = farPlane;
}

Camera::Frame Camera::WorldFrame() const {
    // The object's scale is left out, so scaling a camera's object does not stretch its view.
    const glm::quat rotation = Owner()->Rotation();
    return {Owner()->Position(), rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0),
            rotation * glm::vec3(0, 0, 1)};
}

glm::vec2 Camera::HalfExtents() const {
    // A camera drawing into a texture keeps that texture's shape, whatever the screen's.
    const glm::vec2 picture(m_TargetTexture ? m_TargetTexture->Size() : ui::Screen::Size());
    const float aspect = picture.x / picture.y;
    // The height is fixed and the width follows the shape of the picture: size 5 on 1920x1080
    // gives half extents of about 8.89 by 5.
    return {m_OrthographicSize * aspect, m_OrthographicSize};
}

glm::mat4 Camera::ViewMatrix() const {
    // GL looks down its -Z; the camera looks down its +Z with +X right, so the view flips Z
    // (this mirrors handedness, which the renderer answers by treating clockwise faces as front).
    const Frame frame = WorldFrame();
    glm::mat4 view(1.0f);
    const glm::vec3 back = -frame.Forward;
    for (int column = 0; column < 3; ++column) {
        // glm indexes by column first, so this writes the axes as the rows of the matrix, which is
        // the inverse of the camera's rotation.
        view[column][0] = frame.Right[column];
        view[column][1] = frame.Up[column];
        view[column][2] = back[column];
    }
    // The translation is the camera's position measured along each axis and negated, so that the
    // camera itself lands on the origin.
    view[3] = glm::vec4(-glm::dot(frame.Right, frame.Position), -glm::dot(frame.Up, frame.Position),
                        -glm::dot(back, frame.Position), 1.0f);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const glm::vec2 half = HalfExtents();
    return glm::ortho(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Frame frame = WorldFrame();
    const glm::vec3 offset = world - frame.Position;
    const glm::vec2 half = HalfExtents();
    // Offsets along the axes become -1 to 1 across the view, then 0 to 1, then pixels. A point
    // straight ahead gives 0, then 0.5, the middle of the screen.
    const glm::vec2 normalised{glm::dot(offset, frame.Right) / half.x, glm::dot(offset, frame.Up) / half.y};
    const glm::vec2 screen = (normalised * 0.5f + 0.5f) * glm::vec2(ui::Screen::Size());
    return {screen, glm::dot(offset, frame.Forward)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Frame frame = WorldFrame();
    const glm::vec2 half = HalfExtents();
    // The steps of WorldToScreenPoint in reverse; a change to one must be made in the other, or
    // points no longer survive the round trip.
    const glm::vec2 normalised = glm::vec2(screen) / glm::vec2(ui::Screen::Size()) * 2.0f - 1.0f;
    return frame.Position + frame.Right * (normalised.x * half.x) + frame.Up * (normalised.y * half.y) +
           frame.Forward * screen.z;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Orthographic rays are all parallel, so the screen point moves only the origin and the
    // direction is the same for the whole screen.
    return {ScreenToWorldPoint(glm::vec3(screen, m_Near)), WorldFrame().Forward};
}

Camera* Camera::Main() {
    const auto& cameras = s_Live.Items();
    // The tag is looked for first and wins even if that camera draws into a texture; only the
    // fallback asks for a camera without one.
    auto tagged = std::find_if(cameras.begin(), cameras.end(),
                               [](const Camera* camera) { return camera->Owner()->Tag() == MainCameraTag; });
    if (tagged != cameras.end()) {
        return *tagged;
    }
    auto onScreen = std::find_if(cameras.begin(), cameras.end(),
                                 [](const Camera* camera) { return camera->TargetTexture() == nullptr; });
    return onScreen != cameras.end() ? *onScreen : nullptr;
}

} // namespace engine
