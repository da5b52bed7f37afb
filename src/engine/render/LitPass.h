#pragma once

#include "engine/Model.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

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

// What the lit shader needs to know about the frame.
struct FrameLighting {
    glm::vec3 ToLight;
    glm::vec3 LightColour;
    glm::vec3 SkyAmbient;
    glm::vec3 GroundAmbient;
};

struct PassStats {
    int DrawCalls = 0;
    int Instances = 0;
};

// Draws every live MeshRenderer, one instanced draw call per (model, material). Each model is
// turned into a vertex buffer once; per frame only the instance data is written, into buffers
// that keep their size, so a steady scene allocates nothing.
class LitPass {
public:
    LitPass() = default;
    LitPass(const LitPass&) = delete;
    LitPass& operator=(const LitPass&) = delete;
    ~LitPass();

    bool Init();
    // Forgets every GL object without deleting it: their context is already gone.
    void Abandon();
    PassStats Draw(const glm::mat4& viewProjection, const FrameLighting& lighting);

private:
    struct Instance {
        glm::mat4 Model;
        glm::mat3 NormalMatrix;
        glm::vec4 Tint;
        glm::vec3 Glow;
    };
    struct GpuMesh {
        std::shared_ptr<const Model> Source; // keeps the key alive
        GLuint VertexArray = 0;
        GLuint VertexBuffer = 0;
        GLsizei VertexCount = 0;
    };
    struct Batch {
        const GpuMesh* Mesh = nullptr;
        std::shared_ptr<const engine::Material> Surface;
        std::vector<Instance> Instances;
        std::size_t FirstInstance = 0;
    };
    struct BatchKey {
        const GpuMesh* Mesh;
        const engine::Material* Surface;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& key) const;
    };

    const GpuMesh* MeshFor(const std::shared_ptr<const Model>& model);
    void Collect();
    void Upload();
    void BindInstances(std::size_t firstInstance) const;
    void DropEmptyBatches();

    ShaderProgram m_Shader;
    GLint m_ViewProjection = -1, m_MaterialColour = -1, m_MaterialEmission = -1;
    GLint m_ToLight = -1, m_LightColour = -1, m_SkyAmbient = -1, m_GroundAmbient = -1;
    GLuint m_InstanceBuffer = 0;
    std::size_t m_InstanceCapacity = 0;
    std::unordered_map<const Model*, GpuMesh> m_Meshes;
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> m_BatchIndex;
    std::vector<Batch> m_Batches;
};

} // namespace engine::render
