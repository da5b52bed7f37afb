#pragma once

#include "engine/Model.h"
#include "engine/render/Material.h"

#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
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

// Renderers sharing a model and a material, drawn with one instanced call.
struct Batch {
    std::shared_ptr<const Model> Mesh;
    std::shared_ptr<const Material> Surface;
    std::vector<InstanceData> Instances;
};

// Sorts the frame's renderers into batches. Batches outlive a frame so their instance lists
// keep their memory: a steady scene allocates nothing here.
class BatchList {
public:
    void Collect(const std::vector<MeshRenderer*>& renderers);
    const std::vector<Batch>& Batches() const { return m_Batches; }
    std::size_t InstanceCount() const;

private:
    struct Key {
        const Model* Mesh;
        const Material* Surface;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    void DropEmptyBatches();

    std::unordered_map<Key, std::size_t, KeyHash> m_Index;
    std::vector<Batch> m_Batches;
};

} // namespace engine::render
