#pragma once

#include "engine/Model.h"
#include "engine/render/Batches.h"
#include "engine/render/Gl.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::render {

// What the lit shader needs to know about the frame.
struct FrameLighting {
    glm::vec3 ToLight;
    glm::vec3 LightColour;
    glm::vec3 SkyAmbient;
    glm::vec3 GroundAmbient;
    float ShadowStrength;
};

struct PassStats {
    int DrawCalls = 0;
    int Instances = 0;
};

// Draws every live MeshRenderer, one instanced draw call per (model, material, detail band), first
// into the sun's shadow map and then lit into the frame. Each model is turned into a vertex buffer
// once per detail band it is drawn at (a crowd seen from afar gets fewer facets than up close);
// per frame only the instance data is written, into buffers that keep their size, so a steady
// scene allocates nothing.
class LitPass {
public:
    LitPass() = default;
    LitPass(const LitPass&) = delete;
    LitPass& operator=(const LitPass&) = delete;
    ~LitPass();

    // `shadowMapSize`: the side of the sun's shadow map in texels.
    bool Init(int shadowMapSize);
    // Forgets every GL object without deleting it: their context is already gone.
    void Abandon();
    // Draws into `framebuffer` (0: the window's) of size `viewport`, after the sun's shadow map.
    PassStats Draw(const Camera& camera, glm::ivec2 viewport, const FrameLighting& lighting,
                   GLuint framebuffer = 0);

private:
    struct GpuMesh {
        std::shared_ptr<const Model> Source; // keeps the key alive
        GLuint VertexArray = 0;
        GLuint VertexBuffer = 0;
        GLsizei VertexCount = 0;
    };

    struct MeshKey {
        const Model* Source;
        float DetailScale;
        bool operator==(const MeshKey&) const = default;
    };
    struct MeshKeyHash {
        std::size_t operator()(const MeshKey& key) const;
    };

    const GpuMesh* MeshFor(const Batch& batch);
    void Upload();
    void BindInstances(std::size_t firstInstance) const;
    // Draws every batch with the program in use; the material uniforms are -1 for the depth pass.
    void DrawBatches(GLint materialColour, GLint materialEmission, PassStats* stats);
    glm::mat4 DrawShadows(const Camera& camera, const FrameLighting& lighting, GLuint framebuffer);

    ShaderProgram m_Shader;
    ShaderProgram m_DepthShader;
    GLint m_DepthViewProjection = -1;
    GLint m_ShadowMatrix = -1, m_ShadowMap = -1, m_ShadowStrength = -1;
    ShadowMap m_Shadows;
    bool m_HasShadows = false;
    GLint m_ViewProjection = -1, m_MaterialColour = -1, m_MaterialEmission = -1;
    GLint m_ToLight = -1, m_LightColour = -1, m_SkyAmbient = -1, m_GroundAmbient = -1;
    GLuint m_InstanceBuffer = 0;
    std::size_t m_InstanceCapacity = 0;
    std::unordered_map<MeshKey, GpuMesh, MeshKeyHash> m_Meshes;
    BatchList m_Batches;
    std::vector<std::size_t> m_FirstInstances; // where each batch starts in the instance buffer
};

} // namespace engine::render
