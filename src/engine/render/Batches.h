#pragma once

#include "engine/Model.h"
#include "engine/render/DetailBands.h"
#include "engine/render/Material.h"

#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace engine::render {

// What the lit shader reads per drawn renderer.
struct InstanceData {
    glm::mat4 Model;
    glm::mat3 NormalMatrix;
    glm::vec4 Tint;
    glm::vec3 Glow; // the "_EmissionColor" of an emissive material, else zero
};

// Renderers sharing a model, a material and a detail band, drawn with one instanced call.
struct Batch {
    std::shared_ptr<const Model> Mesh;
    std::shared_ptr<const Material> Surface;
    // The on-screen scale (pixels per model unit) to build the model's mesh at; the same for
    // every renderer in the batch (see DetailBands).
    float DetailScale;
    std::vector<InstanceData> Instances;
};

// Sorts the frame's renderers into batches. Batches outlive a frame so their instance lists
// keep their memory: a steady scene allocates nothing here.
class BatchList {
public:
    // `pixelsPerWorldUnit`: how large one world unit shows on screen, which picks how finely
    // round parts are faceted (by default as finely as up close).
    void Collect(const std::vector<MeshRenderer*>& renderers,
                 float pixelsPerWorldUnit = std::numeric_limits<float>::infinity());
    const std::vector<Batch>& Batches() const { return m_Batches; }
    std::size_t InstanceCount() const;

private:
    struct Key {
        const Model* Mesh;
        const Material* Surface;
        float DetailScale;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct ModelBands {
        std::shared_ptr<const Model> Source; // keeps the key alive
        DetailBands Bands;
    };
    float DetailScaleFor(const std::shared_ptr<const Model>& model, float pixelsPerUnit);
    void DropEmptyBatches();

    std::unordered_map<Key, std::size_t, KeyHash> m_Index;
    std::vector<Batch> m_Batches;
    std::unordered_map<const Model*, ModelBands> m_Bands;
};

} // namespace engine::render
