#pragma once

#include "engine/render/Ray.h"

#include <glm/vec3.hpp>
#include <limits>
#include <optional>

namespace engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
    BoxCollider* Collider = nullptr;
    float Distance = 0.0f; // from the ray's origin, in world units
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f}; // of the face that was hit, in the world

    GameObject* Object() const;
};

class Physics {
public:
    // The nearest live collider that `ray` hits within `maxDistance`.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity());
};

} // namespace engine
