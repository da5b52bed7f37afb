/*
 * Draws the collected batches with instancing, once from the sun for depth and once from the
 * camera with lighting. Init has to succeed before Draw. Each Draw groups the renderers into
 * m_Batches, and Upload lays their instances end to end in one buffer, noting in m_FirstInstances
 * where each batch begins. Both passes then run through DrawBatches, which gets vertex buffers
 * from MeshFor and points the instance attributes at the batch's range. The two lists are matched
 * by index, so m_Batches must not change between Upload and the last pass of the frame.
 */
#include "engine/render/LitPass.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

namespace engine::render {

namespace {

// The locations here have to agree with the VertexAttribute calls in MeshFor and with the instance
// location constants below. vShadowCoord is used without a divide by w, which holds because the
// sun's matrix is expected to leave w at 1, as an orthographic projection does.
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
uniform mat4 uShadowMatrix;

out vec3 vNormal;
out vec4 vColour;
out vec3 vEmission;
out vec3 vShadowCoord;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = aNormalMatrix * aNormal;
    vColour = aColour * aTint;
    vEmission = aEmission + aGlow;
    vShadowCoord = (uShadowMatrix * world).xyz;
}
)";

// Wrapped diffuse plus a sky/ground ambient: shaded sides stay bright and tell apart by tone,
// which keeps small low-poly shapes readable from far above. Shadows only take away part of the
// sunlight, so they ground the buildings without going dark.
constexpr const char* FragmentShader = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vNormal;
in vec4 vColour;
in vec3 vEmission;
in vec3 vShadowCoord;

uniform vec4 uMaterialColour;
uniform vec3 uMaterialEmission;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;

out vec4 fragColour;

float Sunlit() {
    if (uShadowStrength <= 0.0 || any(lessThan(vShadowCoord, vec3(0.0))) ||
        any(greaterThan(vShadowCoord, vec3(1.0)))) {
        return 1.0;
    }
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            lit += texture(uShadowMap, vec3(vShadowCoord.xy + vec2(x, y) * texel, vShadowCoord.z));
        }
    }
    return mix(1.0, lit / 9.0, uShadowStrength);
}

void main() {
    vec3 normal = normalize(vNormal);
    const float wrap = 0.3;
    float facing = dot(normal, uToLight);
    float diffuse = max((facing + wrap) / (1.0 + wrap), 0.0);
    if (facing > 0.0) {
        diffuse *= Sunlit();
    }
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    vec3 albedo = vColour.rgb * uMaterialColour.rgb;
    vec3 colour = albedo * (ambient + uLightColour * diffuse) + vEmission + uMaterialEmission;
    fragColour = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

// Depth as the sun sees it.
constexpr const char* DepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Nothing is output because the pass is only after the depth that the rasteriser writes by itself.
constexpr const char* DepthFragmentShader = R"(
precision highp float;

void main() {}
)";

// Shadows fall from objects up to this tall onto the ground the camera shows.
constexpr float CasterHeight = 15.0f;

// Clip space [-1, 1] to shadow map coordinates [0, 1].
const glm::mat4 ClipToTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};

// Attribute locations of the instance data; a mat4 takes four, a mat3 three.
constexpr GLuint ModelLocation = 4;
// A mat4 at 4 fills 4 to 7, so this one fills 8 to 10 and the tint follows at 11.
constexpr GLuint NormalMatrixLocation = 8;
constexpr GLuint TintLocation = 11;
// MeshFor enables everything from ModelLocation up to this one in a single loop, so the instance
// locations must stay contiguous and this must stay the highest.
constexpr GLuint GlowLocation = 12;

// Records the attribute in the bound vertex array, reading from whatever buffer is bound to
// GL_ARRAY_BUFFER at the time, so both have to be bound first. Types other than float are
// normalised: a byte of 255 reaches the shader as 1.0.
void VertexAttribute(GLuint location, GLint components, std::size_t stride, std::size_t offset,
                     GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

// A mesh vertex as the driver keeps it, in under half the bytes of MeshVertex: the normal in
// three signed 10-bit parts, the colours in a byte per channel (exactly what their #RRGGBB form
// holds). A glow above one is clamped, which changes nothing: the shader clamps the sum to one.
struct PackedVertex {
    glm::vec3 Position;
    // x sits in the lowest ten bits, then y, then z; the top two bits stay zero.
    std::uint32_t Normal;
    std::array<std::uint8_t, 4> Colour;
    // The attribute reads three of these bytes; the fourth pads the vertex to 24 bytes and keeps
    // it aligned to four.
    std::array<std::uint8_t, 4> Emission;
};

// Scales each axis to -511..511 and stores it as a ten-bit two's complement number. The normal (0,
// 1, 0) becomes 511 << 10, and an axis of -1 becomes -511, stored as 513. Clamping first keeps a
// slightly overlong normal from wrapping round to the opposite sign.
std::uint32_t PackNormal(const glm::vec3& normal) {
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto part =
            static_cast<std::int32_t>(std::lround(std::clamp(normal[axis], -1.0f, 1.0f) * 511.0f));
        // Without the mask, the sign bits of a negative axis would overwrite the axes above it.
        packed |= (static_cast<std::uint32_t>(part) & 0x3FFu) << (10 * axis);
    }
    return packed;
}

// Clamps, then rounds to the nearest step instead of truncating, so a colour that began as a byte
// gets the same byte back: 128 / 255 returns to 128, and 0.5 gives 127.5, which rounds up to 128.
std::array<std::uint8_t, 4> PackColour(const glm::vec4& colour) {
    std::array<std::uint8_t, 4> bytes{};
    for (int channel = 0; channel < 4; ++channel) {
        bytes[static_cast<std::size_t>(channel)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(colour[channel], 0.0f, 1.0f) * 255.0f));
    }
    return bytes;
}

// Keeps the vertices in order and one for one, so the count taken from the unpacked list also
// holds for the packed buffer. The zero added to the emission only fills the padding byte.
std::vector<PackedVertex> Pack(const std::vector<MeshVertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        packed.push_back({vertex.Position, PackNormal(vertex.Normal), PackColour(vertex.Colour),
                          PackColour(glm::vec4(vertex.Emission, 0.0f))});
    }
    return packed;
}

} // namespace

// Deletes GL objects, so the context that made them must still be current. If the context is gone,
// Abandon has to run first; it leaves the map empty and the buffer at 0, and nothing is deleted
// here.
LitPass::~LitPass() {
    for (auto& [model, mesh] : m_Meshes) {
        // An entry without vertices never got a vertex array or buffer, because MeshFor returns
        // before creating them.
        if (mesh.VertexCount > 0) {
            glDeleteVertexArrays(1, &mesh.VertexArray);
            glDeleteBuffers(1, &mesh.VertexBuffer);
        }
    }
    if (m_InstanceBuffer != 0) {
        glDeleteBuffers(1, &m_InstanceBuffer);
    }
}

// Dropping the names matters as much as not deleting them: in a new context the same numbers can
// belong to other objects, which the destructor would then delete. Init has to run again before
// the next Draw.
void LitPass::Abandon() {
    m_Shader.Abandon();
    m_DepthShader.Abandon();
    m_Shadows.Abandon();
    m_HasShadows = false;
    m_Meshes.clear();
    m_InstanceBuffer = 0;
    // Zero capacity makes the next Upload that has instances allocate storage for the new buffer.
    m_InstanceCapacity = 0;
}

// Fails only when the lit shader does not build. If the depth shader or the shadow map cannot be
// made, m_HasShadows stays false and Draw lights the scene without shadows.
bool LitPass::Init(int shadowMapSize) {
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
    m_ShadowMatrix = glGetUniformLocation(program, "uShadowMatrix");
    m_ShadowMap = glGetUniformLocation(program, "uShadowMap");
    m_ShadowStrength = glGetUniformLocation(program, "uShadowStrength");
    // This only reserves a name; Upload gives the buffer its storage once it knows how many
    // instances there are.
    glGenBuffers(1, &m_InstanceBuffer);
    // The shadow map is not attempted when the depth shader has failed, since it would have
    // nothing to fill it.
    m_HasShadows = m_DepthShader.Build("shadow depth", DepthVertexShader, DepthFragmentShader) &&
                   m_Shadows.Init(shadowMapSize);
    m_DepthViewProjection = glGetUniformLocation(m_DepthShader.Id(), "uViewProjection");
    return true;
}

// Mixes the same two fields that the key's equality compares, so equal keys hash alike. A
// collision costs only an extra comparison.
std::size_t LitPass::MeshKeyHash::operator()(const MeshKey& key) const {
    return std::hash<const void*>()(key.Source) ^ (std::hash<float>()(key.DetailScale) * 31u);
}

// Returns the vertex buffer for the batch's model and detail scale, building it on first use, or
// null when the model yields no triangles. The pointer survives later insertions, because an
// unordered_map does not move its elements when it grows; it ends with Abandon or the pass itself.
const LitPass::GpuMesh* LitPass::MeshFor(const Batch& batch) {
    const MeshKey key{batch.Mesh.get(), batch.DetailScale};
    if (auto found = m_Meshes.find(key); found != m_Meshes.end()) {
        // A model without triangles is remembered too, so it is not rebuilt every frame.
        return found->second.VertexCount > 0 ? &found->second : nullptr;
    }
    GpuMesh& mesh = m_Meshes[key];
    // The key compares models by address. Holding the model keeps that address from being reused
    // by another one, which would then be drawn with this mesh.
    mesh.Source = batch.Mesh;
    const std::vector<MeshVertex> vertices = BuildModelMesh(*batch.Mesh, batch.DetailScale);
    mesh.VertexCount = static_cast<GLsizei>(vertices.size());
    if (vertices.empty()) {
        return nullptr;
    }
    glGenVertexArrays(1, &mesh.VertexArray);
    glGenBuffers(1, &mesh.VertexBuffer);
    glBindVertexArray(mesh.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.VertexBuffer);
    const std::vector<PackedVertex> packed = Pack(vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                 packed.data(), GL_STATIC_DRAW);
    VertexAttribute(0, 3, sizeof(PackedVertex), offsetof(PackedVertex, Position));
    // GL accepts this packed type only with four components; the shader's vec3 input drops the
    // fourth.
    VertexAttribute(1, 4, sizeof(PackedVertex), offsetof(PackedVertex, Normal), GL_INT_2_10_10_10_REV);
    VertexAttribute(2, 4, sizeof(PackedVertex), offsetof(PackedVertex, Colour), GL_UNSIGNED_BYTE);
    VertexAttribute(3, 3, sizeof(PackedVertex), offsetof(PackedVertex, Emission), GL_UNSIGNED_BYTE);
    // A divisor of 1 advances these attributes once per instance instead of once per vertex. The
    // vertex array remembers that, so it is set once, while the pointers wait for BindInstances
    // because they change with each batch.
    for (GLuint location = ModelLocation; location <= GlowLocation; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    // Unbinding keeps later attribute calls from altering this mesh's setup.
    glBindVertexArray(0);
    return &mesh;
}

// Writes the instances of all batches back to back and records each start, counted in instances.
// Batches of 3, 5 and 2 instances start at 0, 3 and 8, for a total of 10.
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
        // Growing to at least double keeps a slowly filling scene from reallocating every frame:
        // with room for 100, a need for 120 gives 200, and a need for 500 gives 500.
        m_InstanceCapacity = std::max(total, m_InstanceCapacity * 2);
        // This discards the old contents, which is fine because every batch is written again
        // below.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity * sizeof(InstanceData)),
                     nullptr, GL_DYNAMIC_DRAW);
    }
    for (std::size_t i = 0; i < batches.size(); ++i) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(m_FirstInstances[i] * sizeof(InstanceData)),
                        static_cast<GLsizeiptr>(batches[i].Instances.size() * sizeof(InstanceData)),
                        batches[i].Instances.data());
    }
}

// Changes the vertex array that is bound, so the mesh's own must be bound before the call.
void LitPass::BindInstances(std::size_t firstInstance) const {
    // GL 3.3 has no base instance, so each batch points the instance attributes at its range.
    const std::size_t base = firstInstance * sizeof(InstanceData);
    // Attribute pointers capture the buffer bound at that moment, and MeshFor leaves the mesh's
    // vertex buffer bound after building one.
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // A matrix attribute is set column by column; these columns start 0, 16, 32 and 48 bytes into
    // the matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            ModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
            reinterpret_cast<const void*>(base + offsetof(InstanceData, Model) + column * sizeof(glm::vec4)));
    }
    // The columns of a glm::mat3 are packed 12 bytes apart, without the padding to 16 that uniform
    // blocks use.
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

// Runs for both passes after Upload, since batch i is drawn from m_FirstInstances[i]. A batch
// whose mesh is empty is skipped, and its instances are not counted.
void LitPass::DrawBatches(GLint materialColour, GLint materialEmission, PassStats* stats) {
    const auto& batches = m_Batches.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const GpuMesh* mesh = MeshFor(batch);
        if (mesh == nullptr) {
            continue;
        }
        // The depth program has no material uniforms, so the shadow pass skips this by passing -1.
        if (materialColour >= 0) {
            const engine::Material& material = *batch.Surface;
            glUniform4fv(materialColour, 1, glm::value_ptr(material.Colour));
            // The uniform keeps its value from one draw to the next, so a material without
            // emission has to write zero or it would glow like the one before it.
            const glm::vec3 emission = material.EmissionEnabled ? material.Emission : glm::vec3(0.0f);
            glUniform3fv(materialEmission, 1, glm::value_ptr(emission));
        }
        glBindVertexArray(mesh->VertexArray);
        BindInstances(m_FirstInstances[i]);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh->VertexCount,
                              static_cast<GLsizei>(batch.Instances.size()));
        // Only the lit pass hands in stats, so shadow draws do not show up in the counts.
        if (stats != nullptr) {
            ++stats->DrawCalls;
            stats->Instances += static_cast<int>(batch.Instances.size());
        }
    }
    glBindVertexArray(0);
}

// Fills the shadow map and returns the matrix that takes a world position to shadow map
// coordinates. The light travels against ToLight, hence the minus. It binds the target framebuffer
// again at the end, but leaves the viewport for Draw to set.
glm::mat4 LitPass::DrawShadows(const Camera& camera, const FrameLighting& lighting, GLuint framebuffer) {
    const glm::mat4 sun = FitShadowViewProjection(camera, -lighting.ToLight, CasterHeight, m_Shadows.Size());
    m_Shadows.Begin();
    // Only the faces turned to the sun cast: they are what it sees first, and a software
    // rasteriser keeps every triangle it is given until the pass is drawn. The sun's view is not
    // mirrored like the camera's, so outward faces turn counter-clockwise in it. The offset keeps
    // lit faces from shadowing themselves.
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(m_DepthShader.Id());
    glUniformMatrix4fv(m_DepthViewProjection, 1, GL_FALSE, glm::value_ptr(sun));
    DrawBatches(-1, -1, nullptr);
    // The lit pass relies on the offset being off and on clockwise front faces, so both are put
    // back here.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CW);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Applied right to left: world to the sun's clip space, then from [-1, 1] to [0, 1], so a clip
    // value of 0 lands at 0.5.
    return ClipToTexture * sun;
}

// The scale given to Collect is pixels per world unit, taking OrthographicSize as half the visible
// height: a viewport 720 pixels high and a size of 5 give 720 / 10 = 72. The size must not be
// zero.
PassStats LitPass::Draw(const Camera& camera, glm::ivec2 viewport, const FrameLighting& lighting,
                        GLuint framebuffer) {
    // An orthographic view: one world unit covers the same pixels anywhere on screen.
    m_Batches.Collect(MeshRenderer::All(),
                      static_cast<float>(viewport.y) / (2.0f * camera.OrthographicSize()));
    // This has to come after Collect and before either pass, as both read the same instance
    // ranges.
    Upload();
    const bool shadows = m_HasShadows && lighting.ShadowStrength > 0.0f;
    // The identity is only a filler: with a strength of 0 the shader returns full sunlight before
    // it looks at the coordinates.
    const glm::mat4 shadowMatrix = shadows ? DrawShadows(camera, lighting, framebuffer) : glm::mat4(1.0f);
    // Set after the shadow pass, which draws at the shadow map's size and not the screen's.
    glViewport(0, 0, viewport.x, viewport.y);

    glUseProgram(m_Shader.Id());
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    glUniform3fv(m_ToLight, 1, glm::value_ptr(lighting.ToLight));
    glUniform3fv(m_LightColour, 1, glm::value_ptr(lighting.LightColour));
    glUniform3fv(m_SkyAmbient, 1, glm::value_ptr(lighting.SkyAmbient));
    glUniform3fv(m_GroundAmbient, 1, glm::value_ptr(lighting.GroundAmbient));
    glUniformMatrix4fv(m_ShadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1f(m_ShadowStrength, shadows ? lighting.ShadowStrength : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? m_Shadows.Texture() : 0);
    glUniform1i(m_ShadowMap, 0);

    PassStats stats;
    DrawBatches(m_MaterialColour, m_MaterialEmission, &stats);
    // Leaves the shadow map unbound, so it is not a readable texture while the next frame draws
    // into it.
    glBindTexture(GL_TEXTURE_2D, 0);
    return stats;
}

} // namespace engine::render
