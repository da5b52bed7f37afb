/*
 * Looks up materials and holds per-renderer colour overrides. Find tries the two built-ins by name
 * and then goes to LoadMaterial, which reads a JSON resource through Resources. A property block
 * is a short list of named colours searched from the front.
 */
#include "engine/render/Material.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/JsonValues.h"

namespace engine {

namespace {

// Returns null without logging here when the text cannot be loaded, and logs when it is not valid
// JSON or not an object.
std::shared_ptr<const Material> LoadMaterial(std::string_view path) {
    return Resources::Get<Material>(path, [](std::string_view resource) -> std::shared_ptr<const Material> {
        auto text = Resources::LoadText(resource);
        if (!text) {
            return nullptr;
        }
        std::string error;
        auto document = ParseJson(*text, &error);
        if (!document || !document->is_object()) {
            LogError(Concat("material ", resource, " is damaged: ", document ? "not an object" : error));
            return nullptr;
        }
        auto material = std::make_shared<Material>();
        material->Name = std::string(resource);
        material->Colour = ReadColour(*document, "color", material->Colour, resource);
        // The colour is read with four channels and its alpha is dropped.
        material->Emission = glm::vec3(ReadColour(*document, "emission", glm::vec4(0.0f), resource));
        material->EmissionEnabled = ReadBool(*document, "emissionEnabled", false, resource);
        return material;
    });
}

} // namespace

// Made on the first call and shared from then on, so every caller gets the same pointer.
std::shared_ptr<const Material> Material::Default() {
    static const auto material =
        std::make_shared<const Material>(Material{"Default", glm::vec4(1.0f), {}, false});
    return material;
}

std::shared_ptr<const Material> Material::Emissive() {
    // Emission is enabled but zero, so it adds no glow of its own.
    static const auto material =
        std::make_shared<const Material>(Material{"Emissive", glm::vec4(1.0f), {}, true});
    return material;
}

std::shared_ptr<const Material> Material::Find(std::string_view nameOrPath) {
    // Built-ins come first, so a resource with exactly the same name is never reached.
    for (const auto& builtIn : {Default(), Emissive()}) {
        if (builtIn->Name == nameOrPath) {
            return builtIn;
        }
    }
    return LoadMaterial(nameOrPath);
}

// Overwrites an existing entry, so each name occurs at most once and GetColor can stop at its
// first match.
void MaterialPropertyBlock::SetColor(std::string_view name, const glm::vec4& colour) {
    for (auto& [key, value] : m_Colours) {
        if (key == name) {
            value = colour;
            return;
        }
    }
    m_Colours.emplace_back(std::string(name), colour);
}

std::optional<glm::vec4> MaterialPropertyBlock::GetColor(std::string_view name) const {
    for (const auto& [key, value] : m_Colours) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace engine
