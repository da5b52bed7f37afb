/*
 * Draws the whole UI once per Step. WalkCanvases visits the graphics and Append turns them into
 * screen-space vertices, starting a new batch only when the texture or the clip changes; Draw then
 * uploads all vertices at once and issues one call per batch. Shape, corner radius, hole and flags
 * travel in the vertices, not in uniforms, so graphics that differ in them can still share a
 * batch. The GL objects belong to one window context, and EnsureResources rebuilds them when that
 * context is replaced.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/Log.h"
#include "engine/Window.h"
#include "engine/render/Gl.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <cstddef>

namespace engine::ui {

namespace {

// Positions arrive in pixels with the origin at the lower left, as for glViewport and glScissor:
// on a screen 1920 wide, x = 480 gives 480 / 1920 * 2 - 1 = -0.5. The attribute locations must
// match the attribute calls in EnsureResources.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aParams;
layout(location = 5) in vec3 aHole;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vParams;
out vec3 vHole;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vParams = aParams;
    vHole = aHole;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape holds the point relative to the shape's centre, then the half size; a negative distance
// is inside the rounded box. With half size (50, 20) and radius 10, the point (50, 0) gives q =
// (10, -10) and distance 0, so alpha is halved; fwidth keeps that soft edge about one pixel wide.
// The hole works the other way round and clears what is inside its radius. Flags add 1 for
// coverage-only textures and 2 for gray, so 3 means both.
constexpr const char* FragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vParams;
in vec3 vHole;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    float flags = vParams.y;
    bool coverageOnly = mod(flags, 2.0) >= 0.5;
    bool gray = flags >= 1.5;
    vec4 color = vColor;
    if (coverageOnly) {
        color.a *= texel.r;
    } else {
        color *= texel;
    }
    float radius = vParams.x;
    if (radius > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw + radius;
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        float width = max(fwidth(distance), 1e-4);
        color.a *= clamp(0.5 - distance / width, 0.0, 1.0);
    }
    if (vHole.z > 0.0) {
        float outside = length(vShape.xy - vHole.xy) - vHole.z;
        float edge = max(fwidth(outside), 1e-4);
        color.a *= clamp(0.5 + outside / edge, 0.0, 1.0);
    }
    if (gray) {
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    }
    fragColor = color;
}
)";

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

} // namespace

UiRenderer::~UiRenderer() {
    ReleaseResources();
}

void UiRenderer::ReleaseResources() {
    // The buffers live in the shader's context; once that is gone they went with it.
    if (m_Shader.IsLive()) {
        if (m_Buffer != 0) {
            GLuint buffer = m_Buffer;
            glDeleteBuffers(1, &buffer);
        }
        if (m_VertexArray != 0) {
            GLuint array = m_VertexArray;
            glDeleteVertexArrays(1, &array);
        }
    }
    // Zeroed even when nothing was deleted, so names from a lost context are not used in the next
    // one.
    m_Buffer = m_VertexArray = 0;
}

bool UiRenderer::EnsureResources() {
    if (m_Shader.IsLive()) {
        return true;
    }
    const std::uint64_t context = Window::Current()->ContextId();
    if (m_Shader.Id() != 0) {
        // Made for a context that no longer exists.
        ReleaseResources();
        m_Shader.Abandon();
    }
    // A failed build is remembered per context, so the error is not logged again on each frame; a
    // new context gets a new try.
    if (m_FailedContext == context) {
        return false;
    }
    if (!m_Shader.Build("ui", VertexShader, FragmentShader)) {
        LogError("ui renderer: the shader program does not build; the UI is not drawn");
        m_FailedContext = context;
        return false;
    }
    const GLuint program = m_Shader.Id();
    m_ScreenUniform = glGetUniformLocation(program, "uScreen");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    GLuint array = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    m_VertexArray = array;
    m_Buffer = buffer;
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Each pointer call records the currently bound buffer in the bound vertex array, so both must
    // be bound first. Locations 3 to 5 read runs of floats starting at the named field, so the
    // fields that follow ShapeX, Radius and HoleX must stay adjacent in GpuVertex.
    auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, X));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, U));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GpuVertex, Color));
    attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, ShapeX));
    attribute(4, 2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, Radius));
    attribute(5, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, HoleX));
    glBindVertexArray(0);
    return true;
}

void UiRenderer::Step(const FrameClock& /*clock*/) {
    Draw();
}

void UiRenderer::Append(const GraphicVisit& visit) {
    if (visit.HiddenByMask) {
        return;
    }
    const Graphic& graphic = *visit.Target;
    Color tint = graphic.Tint();
    tint.a *= visit.Alpha;
    // Checked before BuildMesh, so a fully faded graphic costs no mesh and no batch.
    if (tint.a <= 0.0f) {
        return;
    }
    graphic.BuildMesh(m_Scratch, visit.PixelsPerUnit);
    if (m_Scratch.Vertices.empty()) {
        return;
    }
    // Plain shapes draw with a solid spot of the glyph atlas, so they batch with text.
    FontLibrary& fonts = FontLibrary::Instance();
    bool solid = m_Scratch.SourceTexture == nullptr;
    const Texture* texture = solid ? &fonts.Atlas() : m_Scratch.SourceTexture;
    glm::vec2 solidUv = fonts.SolidUv();
    // Only the last batch can grow, which preserves the drawing order: textures A, B, A make three
    // batches.
    if (m_Batches.empty() || m_Batches.back().SourceTexture != texture ||
        !SameClip(m_Batches.back().Clip, visit.Clip)) {
        m_Batches.push_back({texture, visit.Clip, m_Vertices.size(), 0});
    }
    float flags =
        (texture->PixelFormat() == Texture::Format::Alpha8 ? 1.0f : 0.0f) + (graphic.IsGray() ? 2.0f : 0.0f);
    const glm::mat4& toScreen = visit.LocalToScreen;
    glm::vec2 snap{0.0f};
    if (m_Scratch.PixelSnap) {
        glm::vec2 first{toScreen * glm::vec4(m_Scratch.Vertices.front().Position, 1.0f)};
        // One offset, taken from the first vertex, moves the whole mesh: an x of 10.3 gives -0.3.
        // Rounding the vertices one by one would change the distances between them.
        snap = glm::round(first) - first;
    }
    for (const UIVertex& vertex : m_Scratch.Vertices) {
        glm::vec2 position = glm::vec2(toScreen * glm::vec4(vertex.Position, 1.0f)) + snap;
        Color32 color = ToColor32(FromColor32(vertex.Color) * tint);
        glm::vec2 uv = solid ? solidUv : vertex.Uv0;
        m_Vertices.push_back({position.x,
                              position.y,
                              uv.x,
                              uv.y,
                              {color.r, color.g, color.b, color.a},
                              vertex.Uv1.x,
                              vertex.Uv1.y,
                              m_Scratch.ShapeHalfSize.x,
                              m_Scratch.ShapeHalfSize.y,
                              m_Scratch.CornerRadius,
                              flags,
                              m_Scratch.HoleCentre.x,
                              m_Scratch.HoleCentre.y,
                              m_Scratch.HoleRadius});
    }
    m_Batches.back().Count += m_Scratch.Vertices.size();
}

void UiRenderer::Draw() {
    m_LastDrawCalls = 0;
    if (Window::Current() == nullptr || !EnsureResources()) {
        return;
    }
    Screen::SyncWithWindow();
    FontLibrary::Instance().KeepRoom();
    m_Vertices.clear();
    m_Batches.clear();
    WalkCanvases([this](const GraphicVisit& visit) { Append(visit); });
    if (m_Vertices.empty()) {
        return;
    }
    glm::ivec2 screen = Screen::Size();
    GLboolean depthWasOn = glIsEnabled(GL_DEPTH_TEST);
    GLboolean cullWasOn = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE so that coverage adds up in the target: a source alpha of 0.5 over 0
    // leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screen.x, screen.y);
    glUseProgram(m_Shader.Id());
    glUniform2f(m_ScreenUniform, static_cast<float>(screen.x), static_cast<float>(screen.y));
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(GpuVertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : m_Batches) {
        if (batch.Clip) {
            Rect clip = *batch.Clip;
            glEnable(GL_SCISSOR_TEST);
            // Rounded outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21.
            // The size is held at zero or more because glScissor rejects negative sizes.
            glm::ivec2 min{glm::floor(clip.Min)};
            glm::ivec2 max{glm::ceil(clip.Max())};
            glScissor(min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.SourceTexture->GlTexture());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.First), static_cast<GLsizei>(batch.Count));
        ++m_LastDrawCalls;
    }
    // The last batch may have been clipped, and a scissor test left on would also limit later
    // glClear calls.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    if (depthWasOn) {
        glEnable(GL_DEPTH_TEST);
    }
    if (cullWasOn) {
        glEnable(GL_CULL_FACE);
    }
}

} // namespace engine::ui
