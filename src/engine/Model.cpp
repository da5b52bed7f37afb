/*
 * Turns a JSON list of primitives into a model that keeps its parts and the bounds around them.
 * Load goes through Resources to FromJson, which has ReadPart check one entry at a time and hands
 * the survivors to the constructor. The bounds are worked out there once, and no method here
 * changes the parts later. Primitive skips JSON and shares ready-made models of one part.
 */
#include "engine/Model.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/JsonValues.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

// Primitive sizes its array by this table and fills only the slots listed here, so each enumerator
// needs exactly one entry.
constexpr std::array<std::pair<std::string_view, PrimitiveShape>, 5> ShapeNames{{
    {"box", PrimitiveShape::Box},
    {"cylinder", PrimitiveShape::Cylinder},
    {"cone", PrimitiveShape::Cone},
    {"sphere", PrimitiveShape::Sphere},
    {"plane", PrimitiveShape::Plane},
}};

Bounds UnitBounds(PrimitiveShape shape) {
    Bounds bounds;
    const float halfHeight = shape == PrimitiveShape::Plane ? 0.0f : 0.5f;
    bounds.Encapsulate(glm::vec3(-0.5f, -halfHeight, -0.5f));
    bounds.Encapsulate(glm::vec3(0.5f, halfHeight, 0.5f));
    return bounds;
}

std::optional<ModelPart> ReadPart(const Json& entry, std::string_view context) {
    if (!entry.is_object()) {
        LogWarning(Concat(context, ": a model part must be an object, skipped"));
        return std::nullopt;
    }
    const std::string shapeName = ReadString(entry, "shape", "box", context);
    auto shape = ParsePrimitiveShape(shapeName);
    if (!shape) {
        LogWarning(Concat(context, ": unknown shape \"", shapeName, "\", part skipped"));
        return std::nullopt;
    }
    ModelPart part;
    part.Shape = *shape;
    part.Position = ReadVec3(entry, "position", part.Position, context);
    part.Rotation = ReadVec3(entry, "rotation", part.Rotation, context);
    part.Size = ReadVec3(entry, entry.contains("size") ? "size" : "scale", part.Size, context);
    part.Colour = ReadColour(entry, entry.contains("color") ? "color" : "colour", part.Colour, context);
    // The fallback is black, which adds no light; the vec3 conversion drops the alpha.
    part.Emission = glm::vec3(ReadColour(entry, "emission", glm::vec4(0.0f), context));
    return part;
}

} // namespace

std::optional<PrimitiveShape> ParsePrimitiveShape(std::string_view name) {
    for (const auto& [shapeName, shape] : ShapeNames) {
        if (shapeName == name) {
            return shape;
        }
    }
    return std::nullopt;
}

glm::mat4 ModelPart::Transform() const {
    // Applied right to left: size, then turn, then move. With Size (2, 2, 4), no rotation and
    // Position (0, 1, 0), the box corner (0.5, 0.5, 0.5) goes to (1, 1, 2) and ends at (1, 2, 2).
    return glm::translate(glm::mat4(1.0f), Position) * glm::mat4_cast(glm::quat(glm::radians(Rotation))) *
           glm::scale(glm::mat4(1.0f), Size);
}

Model::Model(std::vector<ModelPart> parts) : m_Parts(std::move(parts)) {
    // Reads m_Parts because the parameter has already been moved from.
    for (const ModelPart& part : m_Parts) {
        m_Bounds.Encapsulate(UnitBounds(part.Shape), part.Transform());
    }
}

std::optional<Model> Model::FromJson(const Json& document, std::string_view context) {
    const Json* list = &document;
    if (document.is_object() && document.contains("parts")) {
        list = &document["parts"];
    }
    // An object without "parts" is still its own candidate here and fails; an empty list passes
    // and gives a model with no parts.
    if (!list->is_array()) {
        LogError(Concat(context, ": a model is a list of parts"));
        return std::nullopt;
    }
    std::vector<ModelPart> parts;
    parts.reserve(list->size());
    for (const Json& entry : *list) {
        if (auto part = ReadPart(entry, context)) {
            parts.push_back(*part);
        }
    }
    return Model(std::move(parts));
}

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    return Resources::Get<Model>(path, [](std::string_view resource) -> std::shared_ptr<const Model> {
        auto document = LoadJsonResource(resource, "model");
        if (!document) {
            return nullptr;
        }
        auto model = FromJson(*document, resource);
        return model ? std::make_shared<const Model>(std::move(*model)) : nullptr;
    });
}

std::shared_ptr<const Model> Model::Primitive(PrimitiveShape shape) {
    static const auto primitives = [] {
        std::array<std::shared_ptr<const Model>, ShapeNames.size()> all;
        for (const auto& [name, each] : ShapeNames) {
            ModelPart part;
            part.Shape = each;
            // Slots go by enum value, as the lookup below does, so the order of ShapeNames does
            // not matter.
            all[static_cast<std::size_t>(each)] = std::make_shared<const Model>(std::vector<ModelPart>{part});
        }
        return all;
    }();
    return primitives[static_cast<std::size_t>(shape)];
}

} // namespace engine
