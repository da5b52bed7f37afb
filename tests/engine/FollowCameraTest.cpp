/*
 * Tests the follow camera by stepping the engine and then working out where a world point shows on
 * the screen. The camera writes position and size to a rig. The fake rig keeps those values and
 * projects points with plain dot products, while another rig passes them on to a real render
 * camera. Checking the projected point rather than the camera's position keeps the tests
 * independent of how that position is computed. Glides, zooms, following and the soft zone all
 * take effect over frames, so a test sets a goal, runs some time and then looks.
 */
#include "engine/FollowCamera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A camera tilted 50 degrees down and turned 30 degrees about the vertical, like the airport's.
const glm::quat Tilt = glm::quat(glm::radians(glm::vec3(0.0f, 30.0f, 0.0f))) *
                       glm::quat(glm::radians(glm::vec3(50.0f, 0.0f, 0.0f)));

// Rotation and aspect are fixed, and only position and size can be written. The camera under test
// therefore has to reach its framing by moving, not by turning.
class FakeRig : public OrthoCameraRig {
public:
    void SetPosition(const glm::vec3& position) override { Position = position; }
    glm::quat Rotation() const override { return Tilt; }
    float OrthographicSize() const override { return Size; }
    void SetOrthographicSize(float size) override { Size = size; }
    float Aspect() const override { return 9.0f / 16.0f; }

    // Where a world point shows on the screen: fractions across from the left and down from the top.
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        // The offset is measured along the camera's own right and up axes. The orthographic size
        // is half the view's height, so the view is 2 * Size high and that times the aspect wide.
        // At size 40 this is 80 by 45, and a point 4.5 to the right of the centre shows at 0.5 +
        // 0.1 = 0.6.
        const glm::vec3 offset = world - Position;
        const float across = glm::dot(offset, Tilt * glm::vec3(1.0f, 0.0f, 0.0f)) / (2.0f * Size * Aspect());
        const float up = glm::dot(offset, Tilt * glm::vec3(0.0f, 1.0f, 0.0f)) / (2.0f * Size);
        // Up is subtracted because the second fraction grows downwards.
        return {0.5f + across, 0.5f - up};
    }
    // Distance along the viewing direction only; a shift sideways or up does not change it.
    float DepthOf(const glm::vec3& world) const {
        return glm::dot(world - Position, Tilt * glm::vec3(0.0f, 0.0f, 1.0f));
    }

    glm::vec3 Position{0.0f};
    float Size = 40.0f;
};

class FollowCameraTest : public ::testing::Test {
protected:
    FollowCameraTest() { m_Camera->SetRig(&m_Rig); }
    void Run(double seconds, double frame = 1.0 / 60.0) {
        // Rounds to the nearest whole number of frames. Run(0.28, 0.07) has to give four steps
        // even if the division lands just under 4.
        for (long i = std::lround(seconds / frame); i > 0; --i) {
            m_Engine.Step(frame);
        }
    }
    // Must stay declared above m_Camera, whose initializer already creates a game object. Members
    // are built in the order of declaration.
    Engine m_Engine;
    FakeRig m_Rig;
    FollowCamera* m_Camera = GameObject::Create("Main Camera")->AddComponent<FollowCamera>();
};

struct FramingCase {
    float ScreenY;
    float Size;
};

class FollowCameraFraming : public FollowCameraTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FollowCameraFraming, TheFocusAppearsAtTheFramingHeight) {
    const auto [screenY, size] = GetParam();
    const glm::vec3 focus{-35.0f, 0.0f, 12.0f};
    m_Camera->SetOrthographicSize(size);
    m_Camera->SetScreenY(screenY);
    m_Camera->SetFocus(focus);
    // A single frame brings the rig into place. The focus is then centred across, at the asked
    // height, and at the default distance whatever the size.
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Rig.Size, size);
    const glm::vec2 onScreen = m_Rig.ScreenOf(focus);
    EXPECT_NEAR(onScreen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(onScreen.y, screenY, 1e-4f);
    EXPECT_NEAR(m_Rig.DepthOf(focus), FollowCamera::DefaultDistance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Heights, FollowCameraFraming,
                         ::testing::Values(FramingCase{0.5f, 40.0f}, FramingCase{0.3f, 40.0f},
                                           FramingCase{0.8f, 10.0f}, FramingCase{0.0f, 18.0f}),
                         [](const auto& param) {
                             // Test names may hold only letters, digits and underscores, so
                             // fractions become whole percentages: 0.3 and 40 give
                             // "ScreenY30Size40".
                             return "ScreenY" + std::to_string(std::lround(param.param.ScreenY * 100.0f)) +
                                    "Size" + std::to_string(std::lround(param.param.Size));
                         });

// The game's render camera, reached through a rig the way the game connects them.
class CameraRig : public OrthoCameraRig {
public:
    // Keeps a reference, so the render camera has to outlive the rig.
    explicit CameraRig(Camera& camera) : m_Camera(camera) {}
    // Position and rotation live on the camera's game object, the size on the camera component
    // itself.
    void SetPosition(const glm::vec3& position) override { m_Camera.Owner()->SetPosition(position); }
    glm::quat Rotation() const override { return m_Camera.Owner()->Rotation(); }
    float OrthographicSize() const override { return m_Camera.OrthographicSize(); }
    void SetOrthographicSize(float size) override { m_Camera.SetOrthographicSize(size); }
    float Aspect() const override {
        const glm::vec2 screen(ui::Screen::Size());
        // The size was turned into floats first, so the division keeps its fraction.
        return screen.x / screen.y;
    }

private:
    Camera& m_Camera;
};

TEST_F(FollowCameraTest, TheRenderCameraShowsTheFocusAtTheFramingHeight) {
    Camera* camera = GameObject::Create("Render Camera")->AddComponent<Camera>();
    // The rig interface can read a rotation but not set one, so the tilt has to be put on the
    // object here.
    camera->Owner()->SetRotation(Tilt);
    CameraRig rig(*camera);
    // Takes the place of the fake rig that the fixture's constructor connected.
    m_Camera->SetRig(&rig);
    const glm::vec3 focus{20.0f, 0.0f, -8.0f};
    m_Camera->SetFocus(focus);
    m_Camera->SetScreenY(0.3f);
    m_Camera->SetOrthographicSize(15.0f);
    m_Engine.Step(1.0 / 60.0);
    const glm::vec2 screen(ui::Screen::Size());
    const glm::vec3 pixel = camera->WorldToScreenPoint(focus);
    // Screen pixels count up from the bottom; the framing height counts down from the top.
    EXPECT_NEAR(pixel.x, screen.x * 0.5f, 0.01f);
    EXPECT_NEAR(pixel.y, screen.y * (1.0f - 0.3f), 0.01f);
}

TEST_F(FollowCameraTest, AGlideEasesAndEndsExactlyOnTheTarget) {
    const glm::vec3 target{17.3f, 0.0f, -41.9f};
    int arrivals = 0;
    // Starts off the screen, so the checks on it fail if the callback never runs.
    glm::vec2 arrivedAt{-1.0f};
    m_Camera->GlideTo(target, 0.7f, {.Seconds = 0.5f, .Easing = Ease::OutQuad}, LifeToken::Forever(), [&] {
        ++arrivals;
        arrivedAt = m_Rig.ScreenOf(target);
    });
    EXPECT_TRUE(m_Camera->IsGliding());
    m_Engine.Step(0.25);
    // Halfway in time, an out-quad ease has covered three quarters of the way.
    EXPECT_LT(glm::distance(m_Camera->Focus(), target * 0.75f), 1e-3f);
    // The height eases along the same curve as the focus: from 0.5 towards 0.7, three quarters of
    // the way is 0.65.
    EXPECT_NEAR(m_Camera->ScreenY(), 0.5f + 0.2f * 0.75f, 1e-5f);
    // Frames that do not divide the glide's time still land on the target.
    Run(0.28, 0.07);
    // Four frames of 0.07 bring the total to 0.53, past the glide's 0.5. The comparisons below are
    // exact, so the last frame must put the target itself in place and not an interpolated value
    // close to it.
    EXPECT_FALSE(m_Camera->IsGliding());
    EXPECT_EQ(m_Camera->Focus(), target);
    EXPECT_EQ(m_Camera->ScreenY(), 0.7f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(arrivedAt.x, 0.5f, 1e-4f) << "the camera is in place when the callback runs";
    EXPECT_NEAR(arrivedAt.y, 0.7f, 1e-4f);
    // More frames after the arrival show that the callback does not run again.
    Run(1.0);
    EXPECT_EQ(arrivals, 1);
}

struct GlideClockCase {
    bool UnscaledTime;
    bool Arrives;
};

class FollowCameraGlideClock : public FollowCameraTest,
                               public ::testing::WithParamInterface<GlideClockCase> {};

TEST_P(FollowCameraGlideClock, ScaledGlidesStopWithTheGameAndUnscaledOnesDoNot) {
    // Frames still run at scale 0, but their scaled time is zero.
    m_Engine.Clock().TimeScale = 0.0f;
    const glm::vec3 target{10.0f, 0.0f, 10.0f};
    m_Camera->GlideTo(target, 0.5f, {.Seconds = 0.5f, .UnscaledTime = GetParam().UnscaledTime});
    m_Camera->ZoomTo(12.0f, {.Seconds = 0.5f, .UnscaledTime = GetParam().UnscaledTime});
    // Twice the length of the glide, so one that has not arrived by now is standing still.
    Run(1.0);
    // Comparing the outcome with Arrives lets one body check both clocks.
    EXPECT_EQ(m_Camera->Focus() == target, GetParam().Arrives);
    EXPECT_EQ(m_Rig.Size == 12.0f, GetParam().Arrives);
    EXPECT_EQ(m_Camera->IsGliding(), !GetParam().Arrives);
}

INSTANTIATE_TEST_SUITE_P(Clocks, FollowCameraGlideClock,
                         ::testing::Values(GlideClockCase{false, false}, GlideClockCase{true, true}),
                         [](const auto& param) { return param.param.UnscaledTime ? "Unscaled" : "Scaled"; });

TEST_F(FollowCameraTest, AZoomGlideEndsOnItsSizeAndAHandSetSizeEndsIt) {
    m_Camera->ZoomTo(10.0f, {.Seconds = 0.4f});
    Run(0.5);
    EXPECT_EQ(m_Rig.Size, 10.0f);
    m_Camera->ZoomTo(18.0f, {.Seconds = 0.4f});
    Run(0.1);
    // Comes 0.1 seconds into a zoom of 0.4. The run that follows is longer than the rest of that
    // zoom, so a zoom still at work would pull the size away from 14.
    m_Camera->SetOrthographicSize(14.0f);
    Run(0.5);
    EXPECT_FALSE(m_Camera->IsZooming());
    EXPECT_EQ(m_Rig.Size, 14.0f);
}

TEST_F(FollowCameraTest, SettingTheFocusEndsAGlideWithoutItsCallback) {
    bool called = false;
    m_Camera->GlideTo({30.0f, 0.0f, 0.0f}, 0.5f, {}, LifeToken::Forever(), [&] { called = true; });
    Run(0.1);
    // Ends the glide on its way. Its callback is dropped, not called early or kept for later.
    m_Camera->SetFocus({-5.0f, 0.0f, 0.0f});
    Run(1.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_Camera->Focus(), glm::vec3(-5.0f, 0.0f, 0.0f));
}

TEST_F(FollowCameraTest, TheCallbackOfADestroyedOwnerIsDropped) {
    // A plain component is enough, because only its life token is needed.
    Component* tutorial = GameObject::Create("Tutorial")->AddComponent<Component>();
    bool called = false;
    m_Camera->GlideTo({30.0f, 0.0f, 0.0f}, 0.5f, {.Seconds = 0.2f}, tutorial->Life(), [&] { called = true; });
    // The token expires here, before the arrival. That silences the callback only: the glide still
    // runs to its target.
    Component::Destroy(tutorial);
    Run(0.5);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_Camera->Focus(), glm::vec3(30.0f, 0.0f, 0.0f));
}

TEST_F(FollowCameraTest, FollowsAMovingTargetOnTheGroundExceptDuringAGlide) {
    GameObject* bus = GameObject::Create("Bus");
    bus->SetPosition({4.0f, 2.0f, 6.0f});
    m_Camera->SetFocus({0.0f, 0.0f, 0.0f});
    m_Camera->SetFollow(bus);
    m_Engine.Step(1.0 / 60.0);
    // The bus is at height 2, but the focus takes only its x and z and stays on the ground.
    EXPECT_EQ(m_Camera->Focus(), glm::vec3(4.0f, 0.0f, 6.0f));
    EXPECT_NEAR(m_Rig.ScreenOf(m_Camera->Focus()).y, 0.5f, 1e-4f);

    m_Camera->GlideTo({-20.0f, 0.0f, 0.0f}, 0.5f, {.Seconds = 0.3f});
    // The bus still stands at x = 4, so a negative x can only come from the glide.
    Run(0.2);
    EXPECT_LT(m_Camera->Focus().x, 0.0f) << "the glide leads, not the bus";
    // Brings the total to 0.4 seconds, past the glide's 0.3, so following can take over again.
    Run(0.2);
    bus->SetPosition({8.0f, 0.0f, 1.0f});
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Camera->Focus(), glm::vec3(8.0f, 0.0f, 1.0f)) << "following again after the glide";

    // Once the bus is gone the follow target reads as null and the focus stays where it last was.
    GameObject::Destroy(bus);
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Camera->FollowTarget(), nullptr);
    EXPECT_EQ(m_Camera->Focus(), glm::vec3(8.0f, 0.0f, 1.0f));
}

TEST_F(FollowCameraTest, TheSoftZoneLetsTheFocusDriftButNeverOut) {
    // The two values are the zone's whole width and height as fractions of the screen, so the
    // focus may be up to 0.05 from the centre each way.
    m_Camera->SetSoftZone({0.1f, 0.1f});
    m_Camera->SetFocus({0.0f, 0.0f, 0.0f});
    m_Engine.Step(1.0 / 60.0);
    // A jump far beyond the zone: the focus is held at the zone's edge, then drifts to the centre.
    m_Camera->SetFocus({25.0f, 0.0f, 0.0f});
    // At size 40 the jump is worth about 25 * 0.866 / 45 = 0.48 of the width, far more than the
    // 0.05 allowed, so the camera has to move most of the way in this frame.
    m_Engine.Step(1.0 / 60.0);
    glm::vec2 onScreen = m_Rig.ScreenOf(m_Camera->Focus());
    // The two offsets are added, so trailing in either direction counts.
    EXPECT_GT(std::abs(onScreen.x - 0.5f) + std::abs(onScreen.y - 0.5f), 0.02f) << "it trails";
    EXPECT_LE(std::abs(onScreen.x - 0.5f), 0.05f + 1e-4f);
    EXPECT_LE(std::abs(onScreen.y - 0.5f), 0.05f + 1e-4f);
    Run(3.0);
    onScreen = m_Rig.ScreenOf(m_Camera->Focus());
    EXPECT_NEAR(onScreen.x, 0.5f, 1e-3f);
    EXPECT_NEAR(onScreen.y, 0.5f, 1e-3f);

    m_Camera->SetSoftZone({0.0f, 0.0f});
    m_Camera->SetFocus({-25.0f, 0.0f, 10.0f});
    m_Engine.Step(1.0 / 60.0);
    onScreen = m_Rig.ScreenOf(m_Camera->Focus());
    EXPECT_NEAR(onScreen.x, 0.5f, 1e-4f) << "no soft zone: held exactly";
    EXPECT_NEAR(onScreen.y, 0.5f, 1e-4f);
}

} // namespace
