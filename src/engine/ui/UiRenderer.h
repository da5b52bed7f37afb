#pragma once

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/render/Shader.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Mesh.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {

struct GraphicVisit;

// Draws every canvas over whatever was drawn before it in the frame (the 3D scene): the
// graphics' triangles go into one dynamic vertex buffer, drawn in as few calls as the order,
// textures and clip rectangles allow. Without a window it does nothing.
class UiRenderer : public FrameSystem {
public:
    UiRenderer() = default;
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Step(const FrameClock& clock) override;
    // Draws the canvases now (the frame system calls this in the render phase).
    void Draw();
    // Draw calls made by the last Draw.
    std::size_t LastDrawCalls() const { return m_LastDrawCalls; }

private:
    struct GpuVertex {
        float X, Y;
        float U, V;
        std::uint8_t Color[4];
        float ShapeX, ShapeY, HalfWidth, HalfHeight;
        float Radius, Flags;
        float HoleX, HoleY, HoleRadius;
    };
    struct Batch {
        const Texture* SourceTexture;
        std::optional<Rect> Clip;
        std::size_t First;
        std::size_t Count;
    };

    bool EnsureResources();
    void ReleaseResources();
    void Append(const GraphicVisit& visit);

    render::ShaderProgram m_Shader;
    std::uint32_t m_VertexArray = 0;
    std::uint32_t m_Buffer = 0;
    int m_ScreenUniform = -1;
    // The context in which the shader failed to build, so it is not tried again every frame.
    std::uint64_t m_FailedContext = 0;
    UIMesh m_Scratch;
    std::vector<GpuVertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::size_t m_LastDrawCalls = 0;
};

} // namespace engine::ui
