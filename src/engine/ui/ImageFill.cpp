#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace engine::ui {

namespace {

UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.Position = glm::mix(a.Position, b.Position, t);
    v.Color = Color32(glm::round(glm::mix(glm::vec4(a.Color), glm::vec4(b.Color), t)));
    v.Uv0 = glm::mix(a.Uv0, b.Uv0, t);
    v.Uv1 = glm::mix(a.Uv1, b.Uv1, t);
    return v;
}

void Triangulate(const Polygon& polygon, std::vector<UIVertex>& out) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        out.insert(out.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

enum Method { Horizontal = 0, Vertical = 1, Radial360 = 2 };

} // namespace

Polygon ClipToHalfPlane(const Polygon& polygon, glm::vec2 origin, glm::vec2 normal) {
    Polygon result;
    auto side = [&](const UIVertex& v) { return glm::dot(glm::vec2(v.Position) - origin, normal); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex& current = polygon[i];
        const UIVertex& next = polygon[(i + 1) % polygon.size()];
        float a = side(current);
        float b = side(next);
        if (a >= 0.0f) {
            result.push_back(current);
        }
        if ((a >= 0.0f) != (b >= 0.0f)) {
            result.push_back(Lerp(current, next, a / (a - b)));
        }
    }
    return result;
}

void AddFilledPolygon(const Polygon& polygon, const Rect& rect, int method, int origin, bool clockwise,
                      float amount, std::vector<UIVertex>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || polygon.size() < 3) {
        return;
    }
    if (amount >= 1.0f) {
        Triangulate(polygon, out);
        return;
    }
    if (method == Horizontal || method == Vertical) {
        int axis = method == Horizontal ? 0 : 1;
        glm::vec2 normal{0.0f};
        glm::vec2 edge = rect.Min;
        if (origin == 0) {
            // Filled from the left (or bottom): keep what lies before the edge.
            normal[axis] = -1.0f;
            edge[axis] = rect.Min[axis] + rect.Size[axis] * amount;
        } else {
            normal[axis] = 1.0f;
            edge[axis] = rect.Max()[axis] - rect.Size[axis] * amount;
        }
        Triangulate(ClipToHalfPlane(polygon, edge, normal), out);
        return;
    }
    // Radial: the angles are measured in the rectangle stretched to a square, so that the
    // diagonals meet the corners. The sweep is cut into wedges of at most a quarter turn,
    // each the (convex) intersection of two half-planes through the centre.
    constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;
    const float startAngles[] = {-QuarterTurn, 0.0f, QuarterTurn, 2.0f * QuarterTurn};
    float start = startAngles[std::clamp(origin, 0, 3)];
    float sweep = amount * 4.0f * QuarterTurn;
    // As a counter-clockwise range [from, from + sweep].
    float from = clockwise ? start - sweep : start;
    glm::vec2 centre = rect.Center();
    glm::vec2 half = glm::max(rect.Size * 0.5f, glm::vec2(1e-6f));
    // A direction in square space becomes a half-plane normal in rectangle space.
    auto normalFor = [&](float angle, bool keepLeft) {
        glm::vec2 direction{std::cos(angle), std::sin(angle)};
        glm::vec2 squareNormal =
            keepLeft ? glm::vec2(-direction.y, direction.x) : glm::vec2(direction.y, -direction.x);
        return squareNormal / half;
    };
    for (float done = 0.0f; done < sweep - 1e-6f; done += QuarterTurn) {
        float a0 = from + done;
        float a1 = from + std::min(sweep, done + QuarterTurn);
        Polygon wedge = ClipToHalfPlane(polygon, centre, normalFor(a0, true));
        wedge = ClipToHalfPlane(wedge, centre, normalFor(a1, false));
        Triangulate(wedge, out);
    }
}

} // namespace engine::ui
