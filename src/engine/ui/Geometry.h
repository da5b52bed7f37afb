#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle. UI space has y pointing up: Min is the bottom-left corner.
struct Rect {
    glm::vec2 Min{0.0f};
    glm::vec2 Size{0.0f};

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }
    glm::vec2 Max() const { return Min + Size; }
    glm::vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const {
        glm::vec2 min = glm::max(Min, other.Min);
        glm::vec2 max = glm::max(min, glm::min(Max(), other.Max()));
        return FromMinMax(min, max);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine::ui
