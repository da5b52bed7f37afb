#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/render/LiveList.h"
#include "engine/render/Ray.h"

#include <glm/vec3.hpp>
#include <optional>

namespace engine {

struct RaycastHit;

// A box in its object's space that rays can hit (taps on buildings). Prefab fields: "center",
// "size". Without a configured size it wakes up fitted to the MeshRenderer of its object.
class BoxCollider : public Component {
public:
    void Configure(const Json& fields);
    void Awake() override;

    const glm::vec3& Center() const { return m_Center; }
    const glm::vec3& Size() const { return m_Size; }
    void SetCenter(const glm::vec3& center) { m_Center = center; }
    void SetSize(const glm::vec3& size);

    // The hit of `ray` on this box (from outside or inside), in world units along the ray.
    std::optional<RaycastHit> Raycast(const Ray& ray) const;

    // Colliders that are enabled on active objects.
    static const std::vector<BoxCollider*>& All() { return s_Live.Items(); }

    void OnEnable() override { s_Live.Add(this); }
    void OnDisable() override { s_Live.Remove(this); }

private:
    friend class LiveList<BoxCollider>;
    static inline LiveList<BoxCollider> s_Live;
    std::size_t m_ListSlot = LiveList<BoxCollider>::NotListed;

    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f};
    bool m_SizeConfigured = false;
};

} // namespace engine
