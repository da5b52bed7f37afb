/*
 * Checks how the sun's view is fitted to the camera, and which shadow map size and multisample
 * count a window gets. The fit tests need no window: the fixture sets a screen size and builds an
 * orthographic camera, and the tests carry world points through the resulting matrix with InMap
 * and judge them in map coordinates.
 */
#include "engine/render/ShadowMap.h"

#include "RenderTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Window.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using engine::render::FitShadowViewProjection;

namespace {

// The game's view: looking down at 45° from the south-west.
class SunShadowFit : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* object = GameObject::Create("Camera");
        // The height 42.43 equals the horizontal distance to the origin, 30 times the square root
        // of 2, so the 45 degree view line meets the ground at the origin, 60 units away.
        object->SetLocalPosition({-30, 42.426407f, -30});
        object->SetLocalEulerAngles({45, 45, 0});
        m_Camera = object->AddComponent<Camera>();
        m_Camera->SetOrthographicSize(16);
    }
    glm::vec3 InMap(const glm::mat4& sun, glm::vec3 world) const {
        const glm::vec4 clip = sun * glm::vec4(world, 1.0f);
        // Turns clip coordinates of -1 to 1 into map coordinates of 0 to 1. There is no division
        // by w, which is right only for an orthographic projection.
        return glm::vec3(clip) * 0.5f + 0.5f;
    }

    rendertest::ScreenSizeScope m_Screen{{540, 960}};
    Engine m_Engine;
    Camera* m_Camera = nullptr;
    const glm::vec3 m_Sun = glm::normalize(glm::vec3(0.3f, -0.8f, 0.5f));
};

} // namespace

TEST_F(SunShadowFit, CoversTheGroundAndTheTallThingsOnScreen) {
    const glm::mat4 sun = FitShadowViewProjection(*m_Camera, m_Sun, 15.0f, 2048);
    for (glm::vec2 screen :
         {glm::vec2(0, 0), glm::vec2(540, 0), glm::vec2(0, 960), glm::vec2(540, 960), glm::vec2(270, 480)}) {
        const Ray ray = m_Camera->ScreenPointToRay(screen);
        // Solves Origin.y + t * Direction.y = 0 for the ground plane. From a height of 42.43 with
        // a direction y of -0.7071, t is 60. The ray must not be level.
        const glm::vec3 ground = ray.GetPoint(-ray.Origin.y / ray.Direction.y);
        // The raised point matches the height of 15 passed to the fit, so its top edge is tested
        // too.
        for (glm::vec3 point : {ground, ground + glm::vec3(0, 15, 0)}) {
            const glm::vec3 mapped = InMap(sun, point);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(mapped[axis], 0.0f) << "screen " << screen.x << "," << screen.y << " axis " << axis;
                EXPECT_LE(mapped[axis], 1.0f) << "screen " << screen.x << "," << screen.y << " axis " << axis;
            }
        }
    }
}

TEST_F(SunShadowFit, PanningMovesTheMapByWholeTexels) {
    const glm::vec3 landmark{3, 0, 4};
    const glm::vec3 before = InMap(FitShadowViewProjection(*m_Camera, m_Sun, 15.0f, 2048), landmark);
    m_Camera->Owner()->SetLocalPosition(m_Camera->Owner()->LocalPosition() + glm::vec3(0.37f, 0, 0.11f));
    const glm::vec3 after = InMap(FitShadowViewProjection(*m_Camera, m_Sun, 15.0f, 2048), landmark);
    for (int axis = 0; axis < 2; ++axis) {
        // Map coordinates times 2048 give texels. A fractional shift would make shadow edges
        // shimmer while the camera pans. Depth is left out, as it has no texels.
        const float texels = (after[axis] - before[axis]) * 2048.0f;
        EXPECT_NEAR(texels, std::round(texels), 0.02f) << "axis " << axis;
    }
}

TEST(GraphicsSizedForTheWindow, ShadowMapAndMultisamplesFollowTheWindowWithinBounds) {
    struct Case {
        glm::ivec2 Pixels;
        int ShadowMap;
        int Multisamples;
    };
    // The map grows to 2048 at 1080 x 1920 and stays there up to 2160 x 3840, while multisamples
    // drop from 4 to 2 at 1440 x 2560.
    for (const Case& c : {Case{{320, 480}, 1024, 4}, Case{{540, 960}, 1024, 4}, Case{{1080, 1920}, 2048, 4},
                          Case{{1440, 2560}, 2048, 2}, Case{{2160, 3840}, 2048, 2}}) {
        EXPECT_EQ(engine::render::ShadowMap::SizeFor(c.Pixels), c.ShadowMap)
            << c.Pixels.x << "x" << c.Pixels.y;
        EXPECT_EQ(Window::MultisamplesFor(c.Pixels), c.Multisamples) << c.Pixels.x << "x" << c.Pixels.y;
    }
}
