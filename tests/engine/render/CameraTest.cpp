#include "engine/render/Camera.h"

#include "RenderTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A camera 10 units above the origin looking straight down, showing 5 units above and below
// the centre of a 500×1000 screen (so 2.5 units left and right).
class TopDownCamera : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* object = GameObject::Create("Camera");
        object->SetLocalPosition({0, 10, 0});
        object->SetLocalEulerAngles({90, 0, 0});
        m_Camera = object->AddComponent<Camera>();
        m_Camera->SetOrthographicSize(5);
    }
    rendertest::ScreenSizeScope m_Screen{{500, 1000}};
    Engine m_Engine;
    Camera* m_Camera = nullptr;
};

struct ScreenCase {
    glm::vec3 World;
    glm::vec3 Screen; // pixels from the bottom-left; z = distance in front of the camera
};

} // namespace

TEST_F(TopDownCamera, MapsTheWorldToPixelsFromTheBottomLeft) {
    const ScreenCase cases[] = {
        {{0, 0, 0}, {250, 500, 10}},    // the centre
        {{2.5f, 0, 0}, {500, 500, 10}}, // +X is to the right
        {{0, 0, 5}, {250, 1000, 10}},   // +Z is up the screen
        {{-2.5f, 0, -5}, {0, 0, 10}},   // bottom-left corner
        {{1, 4, -1}, {350, 400, 6}},    // height only changes the distance
    };
    for (const ScreenCase& c : cases) {
        const glm::vec3 screen = m_Camera->WorldToScreenPoint(c.World);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(screen[i], c.Screen[i], 1e-3)
                << "world (" << c.World.x << ", " << c.World.y << ", " << c.World.z << ") axis " << i;
        }
        const glm::vec3 back = m_Camera->ScreenToWorldPoint(c.Screen);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back[i], c.World[i], 1e-4) << "screen back to world, axis " << i;
        }
    }
}

TEST_F(TopDownCamera, RaysStartOnTheNearPlaneAndLookAlongTheView) {
    const Ray ray = m_Camera->ScreenPointToRay({500, 1000});
    EXPECT_NEAR(ray.Origin.x, 2.5f, 1e-4);
    EXPECT_NEAR(ray.Origin.y, 10 - m_Camera->NearClipPlane(), 1e-4);
    EXPECT_NEAR(ray.Origin.z, 5, 1e-4);
    EXPECT_NEAR(ray.Direction.y, -1, 1e-6);
}

TEST_F(TopDownCamera, ZoomAndScreenShapeChangeWhatIsShown) {
    m_Camera->SetOrthographicSize(10);
    EXPECT_NEAR(m_Camera->WorldToScreenPoint({0, 0, 5}).y, 750, 1e-3);
    ui::Screen::SetSize({1000, 1000}); // square: as wide as it is tall
    EXPECT_NEAR(m_Camera->WorldToScreenPoint({10, 0, 0}).x, 1000, 1e-3);
}

TEST_F(TopDownCamera, NeverCollapsesToAFlatView) {
    m_Camera->SetOrthographicSize(0);
    const glm::vec3 screen = m_Camera->WorldToScreenPoint({1, 0, 1});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    EXPECT_GT(m_Camera->OrthographicSize(), 0.0f);
}

TEST_F(TopDownCamera, MainPrefersTheTaggedCamera) {
    GameObject* other = GameObject::Create("Minimap");
    Camera* minimap = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), m_Camera);
    other->SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), minimap);
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), m_Camera);
    m_Camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(TopDownCamera, ACameraDrawingIntoATextureKeepsItsShapeAndIsNeverTheMainOne) {
    GameObject* other = GameObject::Create("Preview");
    Camera* preview = other->AddComponent<Camera>();
    preview->Configure(Json{{"orthographicSize", 5}, {"targetSize", {200, 100}}});
    ASSERT_NE(preview->TargetTexture(), nullptr);
    // Twice as wide as tall, as its texture, on the tall screen: 10 units across, 5 up.
    const glm::mat4 projection = preview->ProjectionMatrix();
    EXPECT_NEAR(projection[0][0], 1.0f / 10.0f, 1e-6);
    EXPECT_NEAR(projection[1][1], 1.0f / 5.0f, 1e-6);
    EXPECT_EQ(Camera::Main(), m_Camera);
    m_Camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a picture for the UI is not the screen's camera";
}
