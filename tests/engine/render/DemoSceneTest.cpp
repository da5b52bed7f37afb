/*
 * Loads the demo airport prefab without a window and checks that object paths, projection and
 * picking agree with one another. Before each test, SetUp instantiates the prefab and keeps its
 * root and the main camera; the tests then turn world positions into screen points, and screen
 * points into rays or back into world positions. The camera maths depends on the size held by
 * ui::Screen, so the fixture starts at 540 by 960 and one test changes it midway.
 */
#include "RenderTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The demo airport corner, headless: no window, yet colliders and camera maths work.
class DemoScene : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use both pointers
    // unchecked.
    void SetUp() override {
        m_Root = Prefab::Instantiate("demo_scene");
        ASSERT_NE(m_Root, nullptr);
        m_Camera = Camera::Main();
        ASSERT_NE(m_Camera, nullptr);
    }

    // Where the middle of an object's collider shows on the screen.
    glm::vec2 ScreenPointOf(const char* path) const {
        // Neither lookup is checked: the path must name an object that has a BoxCollider. The
        // fourth component of 1 makes the matrix apply its translation as well as rotation and
        // scale.
        GameObject* object = GameObject::Find(path);
        const auto* collider = object->GetComponent<BoxCollider>();
        const glm::vec3 middle = object->LocalToWorld() * glm::vec4(collider->Center(), 1.0f);
        return glm::vec2(m_Camera->WorldToScreenPoint(middle));
    }

    rendertest::ScreenSizeScope m_Screen{{540, 960}};
    Engine m_Engine;
    rendertest::FixtureResources m_Resources;
    GameObject* m_Root = nullptr;
    Camera* m_Camera = nullptr;
};

} // namespace

TEST_F(DemoScene, ObjectsAreFoundByPath) {
    EXPECT_EQ(m_Camera->Owner(), GameObject::Find("DemoAirport/MainCamera"));
    GameObject* income = GameObject::Find("DemoAirport/Terminal/Income");
    ASSERT_NE(income, nullptr);
    ASSERT_NE(income->GetComponent<TextMesh3D>(), nullptr);
    EXPECT_EQ(income->GetComponent<TextMesh3D>()->Text(), "+125");
    EXPECT_NE(GameObject::Find("DemoAirport/Trees/Tree3"), nullptr);
    EXPECT_EQ(GameObject::Find("DemoAirport/Terminal/Nothing"), nullptr);
}

TEST_F(DemoScene, ATapOnEachBuildingHitsThatBuilding) {
    for (const char* path :
         {"DemoAirport/Terminal", "DemoAirport/Tower", "DemoAirport/Airliner", "DemoAirport/Bus"}) {
        const glm::vec2 tap = ScreenPointOf(path);
        EXPECT_TRUE(tap.x > 0 && tap.x < 540 && tap.y > 0 && tap.y < 960) << path << " is off screen";
        // The ray goes back through the point the collider was projected to, so a hit on another
        // object means that something stands nearer along that line.
        auto hit = Physics::Raycast(m_Camera->ScreenPointToRay(tap));
        ASSERT_TRUE(hit) << path;
        EXPECT_EQ(hit->Object(), GameObject::Find(path)) << path;
    }
}

TEST_F(DemoScene, ATapOnOpenGroundHitsNothing) {
    EXPECT_FALSE(Physics::Raycast(m_Camera->ScreenPointToRay({30, 30})));
}

TEST_F(DemoScene, WorldAndScreenRoundTripAtEveryWindowSize) {
    const glm::vec3 places[] = {{0, 0, 0}, {-2, 9, 9}, {9, 1.6f, 12}, {-3, 1, -8.9}};
    // The first two sizes are both 9:16 and the third is narrower, so the round trip is tried
    // under two aspect ratios.
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(720, 1560)}) {
        ui::Screen::SetSize(size);
        // The camera is aimed at the origin, which stays in the middle whatever the window.
        const glm::vec3 origin = m_Camera->WorldToScreenPoint({0, 0, 0});
        EXPECT_NEAR(origin.x, size.x / 2.0f, 1e-2);
        EXPECT_NEAR(origin.y, size.y / 2.0f, 1e-2);
        for (const glm::vec3& place : places) {
            // The z of the screen point has to be passed back too: x and y alone fix a line
            // through the scene, not a place on it.
            const glm::vec3 back = m_Camera->ScreenToWorldPoint(m_Camera->WorldToScreenPoint(place));
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(back[axis], place[axis], 1e-3) << size.x << "x" << size.y << " axis " << axis;
            }
        }
    }
    // Doubling the window in both directions doubles every pixel position.
    ui::Screen::SetSize({540, 960});
    // This needs equal proportions: 540/960 and 1080/1920 are both 0.5625, so the visible area
    // stays the same.
    const glm::vec3 small = m_Camera->WorldToScreenPoint({9, 1.6f, 12});
    ui::Screen::SetSize({1080, 1920});
    const glm::vec3 large = m_Camera->WorldToScreenPoint({9, 1.6f, 12});
    EXPECT_NEAR(large.x, small.x * 2, 1e-2);
    EXPECT_NEAR(large.y, small.y * 2, 1e-2);
}
