#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// An axis-aligned box in world space (Y up).
struct NavBox {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};

    // A box with its minimum above its maximum on some axis covers nothing.
    bool InsideOut() const { return !glm::all(glm::lessThanEqual(Min, Max)); }
    bool Overlaps(const NavBox& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }
};

// What the nav mesh is made from: the tops of the floor boxes are walkable, the obstacle boxes
// are solid. Agents walk on a floor wherever no obstacle stands (or hangs lower than their
// height) within their radius.
struct NavGeometry {
    std::vector<NavBox> Floors;
    std::vector<NavBox> Obstacles;
};

} // namespace engine
