// CPU cost of the 3D renderer with 2,000 lit primitives: our own share of a frame (sorting the
// renderers into instanced batches), a whole frame on whatever GL driver there is (on Mesa's
// software driver the vertex shading runs on this thread and dominates), and a tap's raycast
// among as many colliders. Runs on the offscreen video driver unless SDL_VIDEODRIVER says otherwise.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Window.h"
#include "engine/render/Batches.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

constexpr int PrimitiveCount = 2000;
constexpr int GridWidth = 50;

// A grid of boxes, cylinders, cones and spheres in a few colours, seen from the game's angle.
void BuildScene() {
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->SetLocalPosition({-30, 42.426407f, -30});
    cameraObject->SetLocalEulerAngles({45, 45, 0});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(22);
    const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Cone,
                                     PrimitiveShape::Sphere};
    const glm::vec4 colours[] = {{0.95f, 0.6f, 0.4f, 1}, {0.5f, 0.8f, 0.5f, 1}, {0.4f, 0.7f, 0.95f, 1}};
    for (int i = 0; i < PrimitiveCount; ++i) {
        GameObject* object = GameObject::Create("Thing");
        object->SetLocalPosition({(i % GridWidth) * 0.8f - 20, 0.4f, (i / GridWidth) * 0.8f - 16});
        object->SetLocalScale(glm::vec3(0.6f));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetPrimitive(shapes[i % 4]);
        renderer->SetColour(colours[i % 3]);
        if (i % 10 == 0) {
            renderer->SetMaterial(Material::Emissive()); // the parts that blink
        }
        object->AddComponent<BoxCollider>();
    }
}

void BM_Batch2000Primitives(benchmark::State& state) {
    Engine engine;
    BuildScene();
    render::BatchList batches;
    for (auto _ : state) {
        batches.Collect(MeshRenderer::All());
        benchmark::DoNotOptimize(batches.Batches().data());
    }
    state.counters["batches"] = static_cast<double>(batches.Batches().size());
}
BENCHMARK(BM_Batch2000Primitives)->Unit(benchmark::kMicrosecond);

void BM_RenderFrame2000Primitives(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine engine;
    Window window;
    if (!window.Open("Skyhub render bench", Window::DefaultWidth, Window::DefaultHeight)) {
        state.SkipWithError("no OpenGL context can be made here");
        return;
    }
    BuildScene();
    render::Renderer renderer;
    renderer.Draw(); // first frame builds meshes and buffers
    glFinish();
    for (auto _ : state) {
        renderer.Draw();
        state.PauseTiming();
        glFinish(); // the software rasteriser's work is not the CPU cost of a frame
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = renderer.LastFrame().DrawCalls;
    state.counters["instances"] = renderer.LastFrame().Instances;
}
BENCHMARK(BM_RenderFrame2000Primitives)->Unit(benchmark::kMicrosecond);

// 250 panels and 250 labels on a canvas, the size of a busy screen of the game.
void BuildCanvas() {
    GameObject* canvas = ui::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<ui::Canvas>();
    for (int i = 0; i < 250; ++i) {
        GameObject* panel = ui::CreateUiObject("Panel", canvas);
        auto* rect = panel->GetComponent<ui::RectTransform>();
        rect->SetSizeDelta({200, 60});
        rect->SetAnchoredPosition({(i % 5) * 210.0f - 420, (i / 5) * 36.0f - 880});
        panel->AddComponent<ui::Image>()->SetCornerRadius(12);
        GameObject* label = ui::CreateUiObject("Label", panel);
        label->GetComponent<ui::RectTransform>()->SetSizeDelta({200, 60});
        label->AddComponent<ui::Text>()->SetText("Gold " + std::to_string(i * 125));
    }
}

// A whole frame of the engine: 2,000 lit primitives under 500 UI elements, layout and drawing
// included. The GPU's share (glFinish) is left out of the timing.
void BM_Frame2000PrimitivesAnd500UiElements(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine engine;
    Window window;
    if (!window.Open("Skyhub frame bench", Window::DefaultWidth, Window::DefaultHeight)) {
        state.SkipWithError("no OpenGL context can be made here");
        return;
    }
    render::Renderer renderer;
    engine.AddSystem(FrameSystem::Phase::Render, &renderer);
    ui::UiRuntime ui(engine);
    BuildScene();
    BuildCanvas();
    engine.Step(1.0 / 60.0);
    glFinish();
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["ui_draw_calls"] = static_cast<double>(ui.Renderer().LastDrawCalls());
}
BENCHMARK(BM_Frame2000PrimitivesAnd500UiElements)->Unit(benchmark::kMicrosecond);

void BM_RaycastAmong2000Colliders(benchmark::State& state) {
    Engine engine;
    BuildScene();
    engine.Step(0.0); // colliders wake and fit their models
    const Camera* camera = Camera::Main();
    int hits = 0;
    for (auto _ : state) {
        auto hit = Physics::Raycast(camera->ScreenPointToRay(glm::vec2(ui::Screen::Size()) * 0.5f));
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hits > 0 ? 1 : 0;
}
BENCHMARK(BM_RaycastAmong2000Colliders)->Unit(benchmark::kMicrosecond);

} // namespace
