#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box. Starts empty; Encapsulate grows it.
struct Bounds {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};
    bool Empty = true;

    void Encapsulate(const glm::vec3& point) {
        Min = Empty ? point : glm::min(Min, point);
        Max = Empty ? point : glm::max(Max, point);
        Empty = false;
    }
    // Grows the box by the corners of `box` moved by `transform`.
    void Encapsulate(const Bounds& box, const glm::mat4& transform) {
        if (box.Empty) {
            return;
        }
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 local{corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                            corner & 4 ? box.Max.z : box.Min.z};
            Encapsulate(glm::vec3(transform * glm::vec4(local, 1.0f)));
        }
    }
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
};

} // namespace engine
