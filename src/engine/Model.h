#pragma once

#include "engine/Json.h"
#include "engine/render/Bounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Unit primitives, centred on their origin: a 1×1×1 box; a cylinder, cone and sphere of
// diameter 1 and height 1 (the cone's tip up); a 1×1 plane lying flat, facing up.
enum class PrimitiveShape { Box, Cylinder, Cone, Sphere, Plane };

std::optional<PrimitiveShape> ParsePrimitiveShape(std::string_view name);

// One lit primitive of a model, placed in the model's own space.
struct ModelPart {
    PrimitiveShape Shape = PrimitiveShape::Box;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f}; // Euler angles in degrees
    glm::vec3 Size{1.0f};
    glm::vec4 Colour{1.0f};
    glm::vec3 Emission{0.0f}; // light of its own (windows, lamps), added after lighting

    glm::mat4 Transform() const;
};

// A low-poly model: a list of coloured primitives, the only kind of mesh the game has.
//
// File form (a resource such as "Models/Bus" or "Prefabs/Airport/Module/1"):
//   {"parts": [{"shape": "box", "position": [0, 1, 0], "rotation": [0, 45, 0], "size": [2, 2, 4],
//               "color": "#F4C542", "emission": "#000000"}, ...]}
// or the bare list of parts. "size" may be one number; "scale" is read when "size" is absent.
class Model {
public:
    explicit Model(std::vector<ModelPart> parts);

    // Loaded once through Resources and kept; null when missing or unreadable (the latter is logged).
    static std::shared_ptr<const Model> Load(std::string_view path);
    // Parts that fail to read are skipped with a warning; nullopt when the document is not a
    // list of parts at all. `context` names the asset in log lines.
    static std::optional<Model> FromJson(const Json& document, std::string_view context);
    // A single white unit primitive, shared.
    static std::shared_ptr<const Model> Primitive(PrimitiveShape shape);

    const std::vector<ModelPart>& Parts() const { return m_Parts; }
    const Bounds& LocalBounds() const { return m_Bounds; }

private:
    std::vector<ModelPart> m_Parts;
    Bounds m_Bounds;
};

} // namespace engine
