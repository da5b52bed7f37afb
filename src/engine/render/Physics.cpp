/*
 * Finds the closest collider along a ray by testing each listed one in turn.
 */
#include "engine/render/Physics.h"

#include "engine/render/BoxCollider.h"

namespace engine {

GameObject* RaycastHit::Object() const {
    return Collider ? Collider->Owner() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (const BoxCollider* collider : BoxCollider::All()) {
        auto hit = collider->Raycast(ray);
        // A hit exactly at maxDistance counts; on equal distances the earlier collider stays.
        if (hit && hit->Distance <= maxDistance && (!nearest || hit->Distance < nearest->Distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

} // namespace engine
