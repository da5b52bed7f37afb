/*
 * Tests rays against a box that is placed by its object's transform. The size comes from the
 * configured fields or from SetSize; failing both, Awake fits the box to the mesh bounds, so
 * configuring has to come before waking. Raycast moves the ray into the object's space, intersects
 * it there and carries the hit point and normal back to the world.
 */
#include "engine/render/BoxCollider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/JsonValues.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Physics.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <utility>

namespace engine {

void BoxCollider::Configure(const Json& fields) {
    const std::string context = Concat("BoxCollider on ", Owner()->Name());
    m_Center = ReadVec3(fields, "center", m_Center, context);
    // The key is checked first because SetSize also marks the size as configured, which would stop
    // Awake from fitting the box.
    if (fields.contains("size")) {
        SetSize(ReadVec3(fields, "size", m_Size, context));
    }
}

void BoxCollider::Awake() {
    if (m_SizeConfigured) {
        return;
    }
    if (const auto* renderer = Owner()->GetComponent<MeshRenderer>();
        renderer && !renderer->LocalBounds().Empty) {
        const Bounds bounds = renderer->LocalBounds();
        // The fitted centre replaces the current one along with the size, as both describe the
        // same bounds.
        m_Center = bounds.Center();
        m_Size = bounds.Size();
    }
}

void BoxCollider::SetSize(const glm::vec3& size) {
    // Raycast relies on half sizes that are not negative, so the sign is dropped here.
    m_Size = glm::abs(size);
    m_SizeConfigured = true;
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray) const {
    // Slab test in the box's own space, so rotated and scaled boxes need nothing special.
    const glm::mat4 toWorld = Owner()->LocalToWorld();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) {
        return std::nullopt; // squashed flat by a zero scale: nothing to hit
    }
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.Origin, 1.0f)) - m_Center;
    // The direction has w = 0 to skip translation and is not normalised again, so a given t marks
    // the same point on the local and the world ray.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.Direction, 0.0f));
    const glm::vec3 half = m_Size * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces either misses the box or is not limited by them;
        // skipping the axis also avoids a division by almost zero.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float nearT = (-half[axis] - origin[axis]) / direction[axis];
        float farT = (half[axis] - origin[axis]) / direction[axis];
        if (nearT > farT) {
            std::swap(nearT, farT);
        }
        // The ray is inside the box only once it has entered all slabs, so the latest entry and
        // the earliest exit count. With half size 1, origin -3 and direction 2, an axis gives 1
        // and 2.
        if (nearT > enter) {
            enter = nearT;
            enterAxis = axis;
        }
        exit = std::min(exit, farT);
    }
    if (enter > exit || exit < 0.0f) {
        return std::nullopt;
    }
    // A ray that starts inside the box hits it where it starts.
    const bool inside = enter < 0.0f;
    const float t = inside ? 0.0f : enter;
    glm::vec3 localNormal{0.0f};
    if (!inside && enterAxis >= 0) {
        // The face that was hit looks against the ray: travelling towards +X enters through the -X
        // face.
        localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    }
    RaycastHit hit;
    hit.Collider = const_cast<BoxCollider*>(this);
    hit.Point = glm::vec3(toWorld * glm::vec4(origin + m_Center + direction * t, 1.0f));
    // This is a length in world units only if the ray's direction is a unit vector.
    hit.Distance = glm::dot(hit.Point - ray.Origin, ray.Direction);
    // Normals go to the world by the inverse transpose, which keeps them perpendicular to the face
    // under uneven scale.
    const glm::vec3 worldNormal = glm::transpose(glm::mat3(toLocal)) * localNormal;
    hit.Normal = inside ? -ray.Direction : glm::normalize(worldNormal);
    return hit;
}

} // namespace engine
