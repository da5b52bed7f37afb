#pragma once

#include "engine/Engine.h"
#include "engine/render/LitPass.h"

#include <cstdint>
#include <memory>

namespace engine::render {

class TextPass;

struct FrameStats {
    int DrawCalls = 0; // lit batches
    int Instances = 0; // lit renderers drawn
    int Texts = 0;     // 3D texts drawn
};

// The Render-phase system that draws the 3D scene into the current window through the main
// camera: clear to the camera's sky colour, the lit scene, then the 3D texts. Add it before
// any overlay (the UI canvas) so they draw on top; the program presents the frame afterwards.
// Without a window it does nothing, so the same scene runs headless.
class Renderer : public FrameSystem {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Step(const FrameClock& clock) override;
    // Draws one frame now (the screenshot path uses it outside the frame loop).
    void Draw();

    const FrameStats& LastFrame() const { return m_LastFrame; }
    // The side of the sun's shadow map in texels; 0 (the default) sizes it for the window when
    // the GL state is made.
    void SetShadowMapSize(int texels) { m_ShadowMapSize = texels; }

private:
    struct GpuState;
    bool EnsureGpuState();
    // Cameras that draw into textures go first, each into its own framebuffer.
    void DrawCameraTargets();

    std::unique_ptr<GpuState> m_Gpu;
    std::uint64_t m_Context = 0;
    bool m_Broken = false;
    int m_ShadowMapSize = 0;
    FrameStats m_LastFrame;
};

} // namespace engine::render
