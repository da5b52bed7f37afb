/*
 * Turns prefab fields into a model, a colour and a material, and computes the bounds of the
 * result. The drawing values sit in members that the header's getters hand out, with material and
 * block colours kept in a form that needs no null check by readers.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Log.h"
#include "engine/render/JsonValues.h"

namespace engine {

void MeshRenderer::Configure(const Json& fields) {
    const std::string context = Concat("MeshRenderer on ", Owner()->Name());
    if (auto path = ReadString(fields, "model", "", context); !path.empty()) {
        // A failed load leaves m_Model null, so LocalBounds returns default Bounds; "primitive" is
        // not tried as a fallback.
        m_Model = Model::Load(path);
        if (!m_Model) {
            LogWarning(Concat(context, ": model ", path, " not found"));
        }
    } else if (auto shapeName = ReadString(fields, "primitive", "", context); !shapeName.empty()) {
        if (auto shape = ParsePrimitiveShape(shapeName)) {
            SetPrimitive(*shape);
        } else {
            LogWarning(Concat(context, ": unknown primitive \"", shapeName, "\""));
        }
    }
    // If both spellings are present, "color" wins.
    m_Colour = ReadColour(fields, fields.contains("color") ? "color" : "colour", m_Colour, context);
    if (auto name = ReadString(fields, "material", "", context); !name.empty()) {
        auto material = Material::Find(name);
        if (!material) {
            LogWarning(Concat(context, ": material ", name, " not found, the default is used"));
        }
        SetMaterial(std::move(material));
    }
}

void MeshRenderer::SetMaterial(std::shared_ptr<const Material> material) {
    m_Material = material ? std::move(material) : Material::Default();
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    m_Block = block;
    // An unset tint becomes white, which changes nothing when multiplied; an unset glow becomes
    // black, which adds nothing.
    m_BlockColour = block.GetColor(MaterialPropertyBlock::Color).value_or(glm::vec4(1.0f));
    m_BlockEmission =
        glm::vec3(block.GetColor(MaterialPropertyBlock::EmissionColor).value_or(glm::vec4(0.0f)));
}

Bounds MeshRenderer::LocalBounds() const {
    return m_Model ? m_Model->LocalBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds world;
    world.Encapsulate(LocalBounds(), Owner()->LocalToWorld());
    return world;
}

} // namespace engine
