/*
 * Draws real frames with OpenGL and judges them by the pixels read back and by the counters in
 * LastFrame. The renderer joins the engine as a system of the render phase, so an Engine::Step
 * draws a frame, and pixels must be read after the step whose result is wanted. Screen points from
 * the camera go straight to glReadPixels, as both count from the bottom left. The fixture skips
 * its tests where no context can be made; the last test runs without one.
 */
#include "RenderTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

// Reads the back buffer, whose content is undefined after a swap, so no swap may come between
// drawing and reading. The bytes are widened to int, which lets callers add channels and print
// them as numbers.
glm::ivec3 PixelAt(glm::ivec2 screen) {
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(screen.x, screen.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// A window on the offscreen driver with the renderer in the frame; skipped where no GL
// context can be had.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub render test", 540, 960)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        m_Engine.AddSystem(FrameSystem::Phase::Render, &m_Renderer);
    }
    // The engine is declared before the renderer and so outlives it, which is why the pointer is
    // taken out here. GoogleTest runs TearDown after a skipped SetUp as well, so RemoveSystem must
    // also accept a renderer that was never added.
    void TearDown() override { m_Engine.RemoveSystem(&m_Renderer); }

    // A camera 20 units above the origin looking straight down, 10 units to the top edge.
    Camera* TopDownCamera() {
        GameObject* object = GameObject::Create("Camera");
        object->SetLocalPosition({0, 20, 0});
        object->SetLocalEulerAngles({90, 0, 0});
        auto* camera = object->AddComponent<Camera>();
        // 20 units over 960 pixels make 48 pixels per unit, so the width of 540 shows 11.25 units,
        // about ±5.6 in X.
        camera->SetOrthographicSize(10);
        camera->SetBackgroundColour({0, 0, 0, 1});
        return camera;
    }
    MeshRenderer* Box(glm::vec3 position, glm::vec3 size, glm::vec4 colour) {
        GameObject* object = GameObject::Create("Box");
        object->SetLocalPosition(position);
        object->SetLocalScale(size);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetPrimitive(PrimitiveShape::Box);
        renderer->SetColour(colour);
        return renderer;
    }

    rendertest::ScreenSizeScope m_Screen{{540, 960}}; // the window's size, also headless
    Engine m_Engine;
    // Members are destroyed in reverse order, so the renderer goes while the window still exists.
    Window m_Window;
    render::Renderer m_Renderer;
};

} // namespace

TEST_F(RenderTest, DrawsTheDemoAirportIntoAScreenshot) {
    rendertest::FixtureResources resources;
    ASSERT_NE(Prefab::Instantiate("demo_scene"), nullptr);
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Renderer.LastFrame().DrawCalls, 7) << "one batch per model: plane, box, five models";
    EXPECT_EQ(m_Renderer.LastFrame().Texts, 1);

    const auto file = std::filesystem::temp_directory_path() / "skyhub-render-test" / "demo_scene.png";
    // A picture left by an earlier run could otherwise pass for this one. Removing a file that is
    // not there is no error.
    std::filesystem::remove(file);
    ASSERT_TRUE(m_Window.SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // With four bytes per pixel, each pixel can be compared as a single Uint32, whatever format
    // the image was loaded in.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    std::set<Uint32> colours;
    for (int y = 0; y < image->h; y += 4) {
        // The pitch counts bytes, not pixels, so the row offset is added to a byte pointer before
        // the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; x += 4) {
            colours.insert(row[x]);
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 50u) << "a lit scene has many shades, not one flat colour";

    // The terminal's orange roof is where the camera says it is; the grass lies between the terminal and the
    // road.
    const Camera* camera = Camera::Main();
    const glm::ivec3 roof = PixelAt(glm::ivec2(camera->WorldToScreenPoint({2, 3.85f, 1.5f})));
    EXPECT_TRUE(roof.r > roof.g && roof.g > roof.b) << roof.r << " " << roof.g << " " << roof.b;
    const glm::ivec3 grass = PixelAt(glm::ivec2(camera->WorldToScreenPoint({-8, 0, -5})));
    EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << grass.r << " " << grass.g << " " << grass.b;
}

TEST_F(RenderTest, BatchesRenderersByModelAndMaterial) {
    TopDownCamera();
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 2000; ++i) {
        // 40 rows of 50 boxes, from -10 to 9.6 in X. That is wider than the camera's view, so
        // boxes outside it must still be counted as instances.
        boxes.push_back(
            Box({i % 50 * 0.4f - 10, 0, i / 50 * 0.4f - 8}, glm::vec3(0.3f), {0.8f, 0.5f, 0.3f, 1}));
    }
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Renderer.LastFrame().DrawCalls, 1);
    EXPECT_EQ(m_Renderer.LastFrame().Instances, 2000);

    for (int i = 0; i < 500; ++i) {
        boxes[i]->SetMaterial(Material::Emissive());
    }
    boxes[1999]->Owner()->SetActive(false);
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Renderer.LastFrame().DrawCalls, 2);
    EXPECT_EQ(m_Renderer.LastFrame().Instances, 1999);

    for (int i = 0; i < 500; ++i) {
        // Null brings back the default material, so the remaining boxes fall into one batch again.
        boxes[i]->SetMaterial(nullptr);
    }
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Renderer.LastFrame().DrawCalls, 1);
}

TEST_F(RenderTest, EmissionShowsOnlyOnAnEmissiveMaterial) {
    TopDownCamera();
    MeshRenderer* box = Box({0, 0, 0}, glm::vec3(8), {0.2f, 0.2f, 0.2f, 1});
    const glm::ivec2 centre{270, 480};
    // Steps a frame first, so a change made just before the call shows in the pixel. The sum of
    // three channels runs from 0 to 765.
    auto brightness = [&] {
        m_Engine.Step(1.0 / 60.0);
        const glm::ivec3 pixel = PixelAt(centre);
        return pixel.r + pixel.g + pixel.b;
    };
    const int plain = brightness();
    EXPECT_GT(plain, 0);

    MaterialPropertyBlock block;
    block.SetColor(MaterialPropertyBlock::EmissionColor, {0.196f, 0.196f, 0.196f, 0});
    box->SetPropertyBlock(block);
    EXPECT_NEAR(brightness(), plain, 3) << "the normal material ignores the glow";

    box->SetMaterial(Material::Emissive());
    const int dim = brightness();
    EXPECT_NEAR(dim, plain + 3 * 50, 9) << "0.196 of glow adds about 50 of 255 per channel";
    block.SetColor(MaterialPropertyBlock::EmissionColor, {0.6f, 0.6f, 0.6f, 0});
    box->SetPropertyBlock(block);
    // The glow rises by 0.404, about 103 of 255 per channel, which clears the 90 asked for as long
    // as no channel reaches 255; the dark grey leaves room for that.
    EXPECT_GT(brightness(), dim + 3 * 90);
}

// The sun leans towards +Z: the ground on that side of a tall box lies in its shadow, while the
// box's own sunlit top is as bright as open ground of the same colour.
TEST_F(RenderTest, ATallBoxShadowsTheGroundAwayFromTheSun) {
    const Camera* camera = TopDownCamera();
    GameObject* sun = GameObject::Create("Sun");
    // At 60° the light moves 0.5 in Z for each 0.866 it falls. The top edge of the tall box, at z
    // = 0.5 and 6 high, therefore throws its shadow to about 0.5 + 3.46 = 3.96, and the point
    // tested at z = 2 lies inside it.
    sun->SetLocalEulerAngles({60, 0, 0});
    sun->AddComponent<Light>();
    const glm::vec4 grey{0.6f, 0.6f, 0.6f, 1};
    Box({0, -0.5f, 0}, {20, 1, 20}, grey);
    Box({0, 3, 0}, {1, 6, 1}, grey);
    m_Engine.Step(1.0 / 60.0);
    auto brightness = [&](glm::vec3 world) {
        const glm::ivec3 pixel = PixelAt(glm::ivec2(camera->WorldToScreenPoint(world)));
        return pixel.r + pixel.g + pixel.b;
    };
    // The view has no perspective and looks straight down, so the tall box hides only the ground
    // beneath it and both points beside it can be read.
    const int open = brightness({0, 0, -2});
    EXPECT_LT(brightness({0, 0, 2}), open - 30) << "the shadow side";
    EXPECT_NEAR(brightness({0, 6, 0}), open, 6) << "the top is not shadowed by the box itself";
}

TEST_F(RenderTest, DrawsAgainInANewWindow) {
    TopDownCamera();
    Box({0, 0, 0}, glm::vec3(8), {1, 0, 0, 1});
    m_Engine.Step(1.0 / 60.0);
    ASSERT_GT(PixelAt({270, 480}).r, 100);

    // Closing the window takes the GL context with it, so buffers and shaders made there are lost
    // and the renderer has to make new ones for the next window. The pixel read at the end shows
    // that it did.
    m_Window.Close();
    m_Engine.Step(1.0 / 60.0); // headless for a frame: nothing drawn, nothing breaks
    // The counters must be reset even in a frame that draws nothing, or the 1 from the frame
    // before would remain.
    EXPECT_EQ(m_Renderer.LastFrame().DrawCalls, 0);
    ASSERT_TRUE(m_Window.Open("Skyhub render test again", 540, 960));
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Renderer.LastFrame().DrawCalls, 1);
    const glm::ivec3 pixel = PixelAt({270, 480});
    EXPECT_GT(pixel.r, 100);
    EXPECT_LT(pixel.g, 30);
}

// Stands outside the fixture, so it also runs where those tests are skipped. GL functions cannot
// be used without a context, so the renderer has to give up before calling one.
TEST(HeadlessRenderer, DrawsNothingWithoutAWindow) {
    Engine engine;
    render::Renderer renderer;
    engine.AddSystem(FrameSystem::Phase::Render, &renderer);
    GameObject::Create("Box")->AddComponent<MeshRenderer>()->SetPrimitive(PrimitiveShape::Box);
    GameObject::Create("Camera")->AddComponent<Camera>();
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(renderer.LastFrame().DrawCalls, 0);
    EXPECT_EQ(renderer.LastFrame().Instances, 0);
    // The renderer is destroyed before the engine, which must not keep a pointer to it.
    engine.RemoveSystem(&renderer);
}
