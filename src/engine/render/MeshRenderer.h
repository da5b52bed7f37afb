#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Model.h"
#include "engine/render/Bounds.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace engine {

// Draws a model (or one primitive) at its object's transform with a swappable material.
// Prefab fields: "model" (resource path) or "primitive" ("box", "cylinder"...), "color"
// (tints the model, the primitive's colour), "material" (see Material::Find).
class MeshRenderer : public Component {
public:
    void Configure(const Json& fields);

    void SetModel(std::shared_ptr<const Model> model) { m_Model = std::move(model); }
    void SetPrimitive(PrimitiveShape shape) { m_Model = Model::Primitive(shape); }
    const std::shared_ptr<const Model>& GetModel() const { return m_Model; }

    void SetColour(const glm::vec4& colour) { m_Colour = colour; }
    const glm::vec4& Colour() const { return m_Colour; }

    // Null puts the renderer back on the default material.
    void SetMaterial(std::shared_ptr<const Material> material);
    const std::shared_ptr<const Material>& SharedMaterial() const { return m_Material; }

    // Takes the block's values ("_EmissionColor", "_Color"); later changes of the block need
    // another call, as every renderer keeps its own copy.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    const MaterialPropertyBlock& PropertyBlock() const { return m_Block; }
    // What the shader gets from the block: a tint and a glow (zero when not set).
    const glm::vec4& BlockColour() const { return m_BlockColour; }
    const glm::vec3& BlockEmission() const { return m_BlockEmission; }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    // Renderers that are enabled on active objects.
    static const std::vector<MeshRenderer*>& All() { return s_Live.Items(); }

    void OnEnable() override { s_Live.Add(this); }
    void OnDisable() override { s_Live.Remove(this); }

private:
    friend class LiveList<MeshRenderer>;
    static inline LiveList<MeshRenderer> s_Live;
    std::size_t m_ListSlot = LiveList<MeshRenderer>::NotListed;

    std::shared_ptr<const Model> m_Model;
    glm::vec4 m_Colour{1.0f};
    std::shared_ptr<const Material> m_Material = Material::Default();
    MaterialPropertyBlock m_Block;
    glm::vec4 m_BlockColour{1.0f};
    glm::vec3 m_BlockEmission{0.0f};
};

} // namespace engine
