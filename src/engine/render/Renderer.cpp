/*
 * Draws one frame of the 3D scene and keeps the GL objects needed for it tied to one window
 * context. Draw first makes sure those objects exist, then fills the camera textures, clears the
 * window, and draws lit meshes followed by blended texts. Each pass depends on GL state set just
 * before it, so the order of the state calls matters. The context id stored with the objects
 * decides whether they are reused, abandoned or released.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/TextPass.h"
#include "engine/ui/Screen.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::render {

namespace {

// The sky behind everything when no camera says otherwise.
constexpr glm::vec4 DefaultSky{0.53f, 0.78f, 0.95f, 1.0f};

// Both branches negate the travel direction, so the first value points towards the sun.
FrameLighting SceneLighting() {
    if (const Light* light = Light::Main()) {
        return {-light->Direction(), light->Colour * light->Intensity, light->SkyAmbient,
                light->GroundAmbient, light->ShadowStrength};
    }
    // A sun high over the left shoulder, as a scene without a light of its own gets.
    const Light defaults;
    // The rotation gives a travel of about (-0.32, -0.77, 0.56), so the light heads downwards.
    const glm::vec3 travel = glm::quat(glm::radians(glm::vec3(50.0f, -30.0f, 0.0f))) * glm::vec3(0, 0, 1);
    return {-travel, defaults.Colour * defaults.Intensity, defaults.SkyAmbient, defaults.GroundAmbient,
            defaults.ShadowStrength};
}

// Depth-tested, opaque, back faces culled. The camera's view mirrors handedness (see
// Camera::ViewMatrix): outward faces turn clockwise.
void SetLitState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

} // namespace

// Groups everything that lives in one GL context, so it is built, dropped or abandoned as a whole.
// A new member that holds GL objects must also be added to Abandon.
struct Renderer::GpuState {
    LitPass Lit;
    TextPass Text;
    CameraTargets Targets;

    void Abandon() {
        Lit.Abandon();
        Text.Abandon();
        Targets.Abandon();
    }
};

// Defined here because the unique_ptr member needs the complete GpuState.
Renderer::Renderer() = default;

Renderer::~Renderer() {
    // GL objects die with their context; only release them while it is still the current one.
    const Window* window = Window::Current();
    if (m_Gpu && !(window && window->ContextId() == m_Context)) {
        m_Gpu->Abandon();
    }
}

// Needs a current window, which Draw checks first. State from another context is abandoned and
// rebuilt; a failed build is remembered for its context, so shaders are not compiled and logged
// again each frame, but a new context gets a fresh try.
bool Renderer::EnsureGpuState() {
    const Window* window = Window::Current();
    if (m_Gpu && window->ContextId() == m_Context) {
        return true;
    }
    if (m_Gpu) {
        m_Gpu->Abandon(); // made for a context that no longer exists
        m_Gpu.reset();
    }
    if (m_Broken && window->ContextId() == m_Context) {
        return false;
    }
    m_Context = window->ContextId();
    auto state = std::make_unique<GpuState>();
    // A 1080x1920 window, for example, gets 2048 when no size was set.
    const int shadowMapSize =
        m_ShadowMapSize > 0 ? m_ShadowMapSize : ShadowMap::SizeFor(window->DrawableSize());
    if (!state->Lit.Init(shadowMapSize) || !state->Text.Init()) {
        LogError("renderer: shaders do not build; the 3D scene is not drawn");
        m_Broken = true;
        return false;
    }
    m_Broken = false;
    LogInfo(Concat("renderer: shadow map ", shadowMapSize, "x", shadowMapSize));
    m_Gpu = std::move(state);
    return true;
}

void Renderer::Step(const FrameClock&) {
    Draw();
}

void Renderer::Draw() {
    m_LastFrame = {};
    Window* window = Window::Current();
    if (window == nullptr || !EnsureGpuState()) {
        return;
    }
    const glm::ivec2 size = window->DrawableSize();
    if (size.x <= 0 || size.y <= 0) {
        return; // minimised
    }
    // Must come before any lit drawing: the shadow fit reads ui::Screen::Size.
    ui::Screen::SyncWithWindow();
    DrawCameraTargets();
    const Camera* camera = Camera::Main();
    const glm::vec4 sky = camera ? camera->BackgroundColour() : DefaultSky;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // Scissor and depth mask both limit glClear, so state left over from an overlay would leave
    // parts of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera == nullptr) {
        return;
    }

    SetLitState();
    const PassStats lit = m_Gpu->Lit.Draw(*camera, size, SceneLighting());

    const glm::quat rotation = camera->Owner()->Rotation();
    // Depth testing stays on, so solid objects hide texts behind them, while depth writes go off
    // so that one text's transparent quad cannot cut out another.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const int texts = m_Gpu->Text.Draw(camera->ViewProjection(), rotation * glm::vec3(1, 0, 0),
                                       rotation * glm::vec3(0, 1, 0), rotation * glm::vec3(0, 0, 1));

    // Overlays drawn after this expect plain 2D state.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    m_LastFrame = {lit.DrawCalls, lit.Instances, texts};
}

// Works out the lighting once for all target cameras. It leaves the window's framebuffer bound but
// not its viewport, which Draw sets afterwards.
void Renderer::DrawCameraTargets() {
    const FrameLighting lighting = SceneLighting();
    for (const Camera* camera : Camera::All()) {
        const std::shared_ptr<Texture>& texture = camera->TargetTexture();
        if (texture == nullptr) {
            continue;
        }
        const GLuint framebuffer = m_Gpu->Targets.Bind(texture);
        if (framebuffer == 0) {
            continue;
        }
        // Clear to nothing: the UI shows the picture over whatever lies behind it.
        glViewport(0, 0, texture->Size().x, texture->Size().y);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetLitState();
        m_Gpu->Lit.Draw(*camera, texture->Size(), lighting, framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine::render
