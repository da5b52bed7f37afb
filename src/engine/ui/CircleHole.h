#pragma once

#include "engine/Json.h"
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace engine::ui {

// The material of a graphic with a round hole cut out of it (a dimmed screen with a spotlight).
// Its two values are set by name, as on a shader: "_Center", the hole's centre in UI units from
// the middle of the graphic's rectangle, and "_Radius", in UI units (0 closes the hole). The
// edge is smoothed over one screen pixel.
//
// Prefab fields: "_Center" ([x, y]) and "_Radius".
class CircleHole : public MeshEffect {
public:
    static constexpr std::string_view CenterName = "_Center";
    static constexpr std::string_view RadiusName = "_Radius";

    void SetVector(std::string_view name, glm::vec2 value);
    void SetFloat(std::string_view name, float value);
    glm::vec2 Center() const { return m_Center; }
    float Radius() const { return m_Radius; }

    void ModifyShape(UIMesh& mesh) const override;
    void Configure(const Json& fields);

private:
    glm::vec2 m_Center{0.0f};
    float m_Radius = 0.0f;
};

} // namespace engine::ui
