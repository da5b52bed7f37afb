#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRuntime.h"
#include "render/RenderTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

// Draws the showcase in a fresh window and returns the number of distinct colours on a coarse grid.
std::size_t DrawShowcase(const std::filesystem::path& file) {
    rendertest::FixtureResources fixtures;
    Engine engine;
    Window window;
    if (!window.Open("Skyhub showcase", 540, 960)) {
        return 0;
    }
    window.PumpEvents();
    render::Renderer sceneRenderer;
    engine.AddSystem(FrameSystem::Phase::Render, &sceneRenderer);
    ui::UiRuntime ui(engine);

    EXPECT_NE(Prefab::Instantiate("demo_scene"), nullptr);
    GameObject* canvas = Prefab::Instantiate("demo_showcase_ui");
    EXPECT_NE(canvas, nullptr);
    if (canvas == nullptr) {
        return 0;
    }
    EXPECT_NE(canvas->FindChild("Panel/List")->GetComponent<ui::ScrollRect>(), nullptr);
    EXPECT_NE(canvas->FindChild("Panel/UpgradeBtn")->GetComponent<ui::Button>(), nullptr);
    engine.Step(1.0 / 60.0);
    engine.Step(1.0 / 60.0);

    // Sky, ground, buildings, panel, texts, bar and button give many colours.
    std::set<std::uint32_t> colours;
    const glm::ivec2 size = window.DrawableSize();
    glReadBuffer(GL_BACK);
    for (int y = 0; y < size.y; y += 24) {
        for (int x = 0; x < size.x; x += 24) {
            std::uint32_t pixel = 0;
            glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
            colours.insert(pixel & 0xF0F0F0u);
        }
    }
    EXPECT_TRUE(window.SaveScreenshot(file));
    return colours.size();
}

} // namespace

// The engine's pieces together in one frame: a lit low-poly scene under a UI panel with rich text
// in three scripts, a progress bar, a scrolling list and a button. The picture is kept for a person
// to look at (SKYHUB_SHOWCASE names the file). It is drawn twice, as a second window would be: the
// fonts must outlive the first window's text pass.
TEST(Showcase, SceneAndCanvasDrawTogether) {
    const char* named = std::getenv("SKYHUB_SHOWCASE");
    testsupport::TempDir folder;
    std::filesystem::path file = named ? std::filesystem::path(named) : folder.Path() / "showcase.png";
    for (int window = 0; window < 2; ++window) {
        std::size_t colours = DrawShowcase(file);
        if (colours == 0 && !::testing::Test::HasFailure()) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        EXPECT_GE(colours, 12u);
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
    }
}
