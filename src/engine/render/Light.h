#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/render/LiveList.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The sun: a directional light shining along its object's forward axis, with the soft sky and
// ground ambient that keeps shaded sides readable. The first live light lights the scene;
// without one the renderer uses a default sun.
// Prefab fields: "color", "intensity", "skyAmbient", "groundAmbient", "shadowStrength".
class Light : public Component {
public:
    void Configure(const Json& fields);

    glm::vec3 Colour = {1.0f, 0.96f, 0.88f};
    float Intensity = 0.6f;
    glm::vec3 SkyAmbient = {0.50f, 0.54f, 0.62f};
    glm::vec3 GroundAmbient = {0.44f, 0.41f, 0.36f};
    // How much of the sunlight a shadow takes away: 0 casts none, 1 leaves only the ambient.
    float ShadowStrength = 0.55f;

    // Unit vector the light travels along, in the world.
    glm::vec3 Direction() const;

    static Light* Main();

    void OnEnable() override { s_Live.Add(this); }
    void OnDisable() override { s_Live.Remove(this); }

private:
    friend class LiveList<Light>;
    static inline LiveList<Light> s_Live;
    std::size_t m_ListSlot = LiveList<Light>::NotListed;
};

} // namespace engine
