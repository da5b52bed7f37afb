#include "construction/AirportFraming.h"

#include "engine/GameObject.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace construction {

namespace {
// A little sky and ground around the airport, so its edges do not touch the window's.
constexpr float Margin = 1.08f;
} // namespace

std::optional<Framing> FrameDrawn(const engine::GameObject& root, const glm::quat& rotation, float aspect,
                                  glm::vec2 groundMin, glm::vec2 groundMax) {
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    engine::Bounds drawn;
    for (const engine::MeshRenderer* renderer : renderers) {
        drawn.Encapsulate(renderer->WorldBounds(), glm::mat4(1.0f));
    }
    if (drawn.Empty || aspect <= 0.0f) {
        return std::nullopt;
    }
    // The runway and the roads run on far past the airport: only the part over it counts.
    drawn.Min.x = std::clamp(drawn.Min.x, groundMin.x, groundMax.x);
    drawn.Max.x = std::clamp(drawn.Max.x, groundMin.x, groundMax.x);
    drawn.Min.z = std::clamp(drawn.Min.z, groundMin.y, groundMax.y);
    drawn.Max.z = std::clamp(drawn.Max.z, groundMin.y, groundMax.y);
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 centre = drawn.Center();
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? drawn.Max.x : drawn.Min.x, corner & 2 ? drawn.Max.y : drawn.Min.y,
                              corner & 4 ? drawn.Max.z : drawn.Min.z};
        halfWidth = std::max(halfWidth, std::abs(glm::dot(point - centre, right)));
        halfHeight = std::max(halfHeight, std::abs(glm::dot(point - centre, up)));
    }
    Framing framing;
    framing.OrthographicSize = std::max(halfHeight, halfWidth / aspect) * Margin;
    // Slide the centre along the view onto the ground: the same point of the screen.
    framing.Focus = std::abs(forward.y) > 1e-4f ? centre - forward * (centre.y / forward.y) : centre;
    framing.Focus.y = 0.0f;
    return framing;
}

} // namespace construction
