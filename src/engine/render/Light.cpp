/*
 * Reads the settings of a directional light from its fields and answers where it shines and which
 * light is the main one. Fields that are absent or malformed keep the values the light already
 * has.
 */
#include "engine/render/Light.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/JsonValues.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

void Light::Configure(const Json& fields) {
    const std::string context = Concat("Light on ", Owner()->Name());
    // The colour reader works with four components, so an alpha of 1 is added to the fallback and
    // dropped again from the result.
    Colour = glm::vec3(ReadColour(fields, "color", glm::vec4(Colour, 1.0f), context));
    Intensity = ReadFloat(fields, "intensity", Intensity, context);
    SkyAmbient = glm::vec3(ReadColour(fields, "skyAmbient", glm::vec4(SkyAmbient, 1.0f), context));
    GroundAmbient = glm::vec3(ReadColour(fields, "groundAmbient", glm::vec4(GroundAmbient, 1.0f), context));
    // Clamped because the strength is a share of the sunlight: 1.5 becomes 1.
    ShadowStrength = std::clamp(ReadFloat(fields, "shadowStrength", ShadowStrength, context), 0.0f, 1.0f);
}

glm::vec3 Light::Direction() const {
    return glm::normalize(Owner()->Forward());
}

Light* Light::Main() {
    // Gives null when no light is enabled, so callers must check.
    return s_Live.Items().empty() ? nullptr : s_Live.Items().front();
}

} // namespace engine
