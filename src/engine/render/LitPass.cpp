#include "engine/render/LitPass.h"

#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::render {

namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec3 aEmission;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aTint;
layout(location = 12) in vec3 aGlow;

uniform mat4 uViewProjection;

out vec3 vNormal;
out vec4 vColour;
out vec3 vEmission;

void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vNormal = aNormalMatrix * aNormal;
    vColour = aColour * aTint;
    vEmission = aEmission + aGlow;
}
)";

// Wrapped diffuse plus a sky/ground ambient: shaded sides stay bright and tell apart by tone,
// which keeps small low-poly shapes readable from far above.
constexpr const char* FragmentShader = R"(
precision highp float;

in vec3 vNormal;
in vec4 vColour;
in vec3 vEmission;

uniform vec4 uMaterialColour;
uniform vec3 uMaterialEmission;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;

out vec4 fragColour;

void main() {
    vec3 normal = normalize(vNormal);
    const float wrap = 0.3;
    float diffuse = max((dot(normal, uToLight) + wrap) / (1.0 + wrap), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    vec3 albedo = vColour.rgb * uMaterialColour.rgb;
    vec3 colour = albedo * (ambient + uLightColour * diffuse) + vEmission + uMaterialEmission;
    fragColour = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

// Attribute locations of the instance data; a mat4 takes four, a mat3 three.
constexpr GLuint ModelLocation = 4;
constexpr GLuint NormalMatrixLocation = 8;
constexpr GLuint TintLocation = 11;
constexpr GLuint GlowLocation = 12;

void VertexAttribute(GLuint location, GLint components, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

LitPass::~LitPass() {
    for (auto& [model, mesh] : m_Meshes) {
        if (mesh.VertexCount > 0) {
            glDeleteVertexArrays(1, &mesh.VertexArray);
            glDeleteBuffers(1, &mesh.VertexBuffer);
        }
    }
    if (m_InstanceBuffer != 0) {
        glDeleteBuffers(1, &m_InstanceBuffer);
    }
}

void LitPass::Abandon() {
    m_Shader.Abandon();
    m_Meshes.clear();
    m_InstanceBuffer = 0;
    m_InstanceCapacity = 0;
}

bool LitPass::Init() {
    if (!m_Shader.Build("lit", VertexShader, FragmentShader)) {
        return false;
    }
    const GLuint program = m_Shader.Id();
    m_ViewProjection = glGetUniformLocation(program, "uViewProjection");
    m_MaterialColour = glGetUniformLocation(program, "uMaterialColour");
    m_MaterialEmission = glGetUniformLocation(program, "uMaterialEmission");
    m_ToLight = glGetUniformLocation(program, "uToLight");
    m_LightColour = glGetUniformLocation(program, "uLightColour");
    m_SkyAmbient = glGetUniformLocation(program, "uSkyAmbient");
    m_GroundAmbient = glGetUniformLocation(program, "uGroundAmbient");
    glGenBuffers(1, &m_InstanceBuffer);
    return true;
}

const LitPass::GpuMesh* LitPass::MeshFor(const std::shared_ptr<const Model>& model) {
    if (auto found = m_Meshes.find(model.get()); found != m_Meshes.end()) {
        return found->second.VertexCount > 0 ? &found->second : nullptr;
    }
    GpuMesh& mesh = m_Meshes[model.get()];
    mesh.Source = model;
    const std::vector<MeshVertex> vertices = BuildModelMesh(*model);
    mesh.VertexCount = static_cast<GLsizei>(vertices.size());
    if (vertices.empty()) {
        return nullptr;
    }
    glGenVertexArrays(1, &mesh.VertexArray);
    glGenBuffers(1, &mesh.VertexBuffer);
    glBindVertexArray(mesh.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, Position));
    VertexAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
    VertexAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, Colour));
    VertexAttribute(3, 3, sizeof(MeshVertex), offsetof(MeshVertex, Emission));
    for (GLuint location = ModelLocation; location <= GlowLocation; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return &mesh;
}

void LitPass::Upload() {
    const auto& batches = m_Batches.Batches();
    m_FirstInstances.resize(batches.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        m_FirstInstances[i] = total;
        total += batches[i].Instances.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    if (total > m_InstanceCapacity) {
        m_InstanceCapacity = std::max(total, m_InstanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity * sizeof(InstanceData)),
                     nullptr, GL_DYNAMIC_DRAW);
    }
    for (std::size_t i = 0; i < batches.size(); ++i) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(m_FirstInstances[i] * sizeof(InstanceData)),
                        static_cast<GLsizeiptr>(batches[i].Instances.size() * sizeof(InstanceData)),
                        batches[i].Instances.data());
    }
}

void LitPass::BindInstances(std::size_t firstInstance) const {
    // GL 3.3 has no base instance, so each batch points the instance attributes at its range.
    const std::size_t base = firstInstance * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            ModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
            reinterpret_cast<const void*>(base + offsetof(InstanceData, Model) + column * sizeof(glm::vec4)));
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttribPointer(NormalMatrixLocation + column, 3, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + offsetof(InstanceData, NormalMatrix) +
                                                            column * sizeof(glm::vec3)));
    }
    glVertexAttribPointer(TintLocation, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, Tint)));
    glVertexAttribPointer(GlowLocation, 3, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, Glow)));
}

PassStats LitPass::Draw(const glm::mat4& viewProjection, const FrameLighting& lighting) {
    m_Batches.Collect(MeshRenderer::All());
    Upload();

    glUseProgram(m_Shader.Id());
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(m_ToLight, 1, glm::value_ptr(lighting.ToLight));
    glUniform3fv(m_LightColour, 1, glm::value_ptr(lighting.LightColour));
    glUniform3fv(m_SkyAmbient, 1, glm::value_ptr(lighting.SkyAmbient));
    glUniform3fv(m_GroundAmbient, 1, glm::value_ptr(lighting.GroundAmbient));

    PassStats stats;
    const auto& batches = m_Batches.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const GpuMesh* mesh = MeshFor(batch.Mesh);
        if (mesh == nullptr) {
            continue;
        }
        const engine::Material& material = *batch.Surface;
        glUniform4fv(m_MaterialColour, 1, glm::value_ptr(material.Colour));
        const glm::vec3 emission = material.EmissionEnabled ? material.Emission : glm::vec3(0.0f);
        glUniform3fv(m_MaterialEmission, 1, glm::value_ptr(emission));
        glBindVertexArray(mesh->VertexArray);
        BindInstances(m_FirstInstances[i]);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh->VertexCount,
                              static_cast<GLsizei>(batch.Instances.size()));
        ++stats.DrawCalls;
        stats.Instances += static_cast<int>(batch.Instances.size());
    }
    glBindVertexArray(0);
    return stats;
}

} // namespace engine::render
