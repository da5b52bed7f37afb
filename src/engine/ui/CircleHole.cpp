/*
 * Holds a hole's centre and radius and copies them into the mesh in ModifyShape, leaving the
 * cutting to whatever draws the mesh. A name other than the two known ones is logged and changes
 * nothing.
 */
#include "engine/ui/CircleHole.h"

#include "engine/Log.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace engine::ui {

void CircleHole::SetVector(std::string_view name, glm::vec2 value) {
    if (name != CenterName) {
        LogWarning(Concat("circle hole: no vector named ", name));
        return;
    }
    m_Center = value;
}

void CircleHole::SetFloat(std::string_view name, float value) {
    if (name != RadiusName) {
        LogWarning(Concat("circle hole: no number named ", name));
        return;
    }
    m_Radius = std::max(value, 0.0f);
}

void CircleHole::ModifyShape(UIMesh& mesh) const {
    mesh.HoleCentre = m_Center;
    mesh.HoleRadius = m_Radius;
}

void CircleHole::Configure(const Json& json) {
    fields::Read(json, CenterName, m_Center);
    float radius = m_Radius;
    fields::Read(json, RadiusName, radius);
    // Goes through SetFloat so that a negative radius from a prefab becomes 0, as it does when set
    // from code.
    SetFloat(RadiusName, radius);
}

} // namespace engine::ui
