/*
 * Drives a CameraController with injected touches, wheel pinches, keys and events, and checks
 * where its focus and lens end up. The fixture builds a scene from JSON and keeps pointers to its
 * controller and camera; gestures are injected one frame at a time, since a position has to be
 * stepped before the next one replaces it. Panning and zooming are measured in screen pixels and
 * converted to ground units. Selections arrive as events that are answered at once, while the
 * glide they start needs frames to play out.
 */
#include "construction/CameraController.h"

#include "ConstructionFixture.h"
#include "engine/FollowCamera.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;

// The camera looking straight down at its start zoom (40 units above and below the middle of the
// 1920-pixel screen), so one pixel of finger movement is 1/24 of a unit of ground, and a screen with a
// control in its lower-left corner, a counter along the top that is only drawn (it takes no taps) and a
// marker at 60% of its height.
std::string CameraScene(const std::string& settings, const char* rotation = "[90, 0, 0]") {
    // The settings are spliced in straight after the value of m_ScreenTarget, so a non-empty
    // string has to begin with a comma or the JSON breaks.
    return R"({"name": "Scene", "children": [
        {"name": "MainCamera", "tag": "MainCamera", "rotation": )" +
           std::string(rotation) + R"(, "components": [{"type": "Camera"}, {"type": "CameraController",
             "m_ScreenTarget": "../Canvas/Marker")" +
           settings + R"(}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Marker", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.6],
                                               "anchorMax": [0.5, 0.6], "sizeDelta": [0, 0]}]},
            {"name": "Joystick", "tag": "UI", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "sizeDelta": [300, 300]}, {"type": "Image"}]},
            {"name": "Counter", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "sizeDelta": [0, 200]}, {"type": "Image", "raycastTarget": false}]}]}]})";
}

constexpr glm::vec2 OnMap{540.0f, 960.0f};
// The lens size is half the visible height, hence the factor 2: 2 * 40 / 1920 = 1/24. It holds
// only at the start zoom and looking straight down.
constexpr float UnitsPerPixel = 2.0f * CameraController::StartSize / 1920.0f;
constexpr glm::vec2 OnControl{150.0f, 150.0f};
// The counter covers the top 200 pixels, from 1720 to 1920, so this point lies on it, yet its
// image is no raycast target.
constexpr glm::vec2 OnCounter{540.0f, 1820.0f};

class CameraTest : public ConstructionTest {
protected:
    // Replaces both pointers with those of a new scene and leaves any earlier scene alive, so a
    // test that calls this in a loop destroys the old one itself.
    void Make(const std::string& settings = "", const char* rotation = "[90, 0, 0]") {
        engine::GameObject* scene = Spawn(CameraScene(settings, rotation));
        m_Controller = scene->FindChild("MainCamera")->GetComponent<CameraController>();
        m_Camera = scene->FindChild("MainCamera")->GetComponent<engine::Camera>();
        Step();
    }
    // Presses at `from`, moves by `by` in `steps` frames and lets go.
    void Drag(glm::vec2 from, glm::vec2 by, int steps) {
        engine::Input::InjectPointer(engine::PointerAction::Down, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // The fraction reaches 1 at the last step, so the release comes exactly where the
            // finger already is and adds no movement. A drag of 100 pixels in 10 steps moves 10
            // pixels a frame.
            engine::Input::InjectPointer(engine::PointerAction::Move, from + by * (float(i) / float(steps)));
            Step();
        }
        engine::Input::InjectPointer(engine::PointerAction::Up, from + by);
        Step(2);
    }
    // The event is handled inside Send, so a test can look at the resulting events without
    // stepping first.
    static void Select(AirportModule module, std::int32_t id, glm::vec3 point, float size) {
        CameraTargetData data;
        data.PartData = {module, id, 0};
        data.Point = point;
        data.Size = size;
        EventManager::Send(GameDefine::CameraMoveShowEvent, std::any(data));
    }
    void PlayGlide() { Step(40); }

    CameraController* m_Controller = nullptr;
    engine::Camera* m_Camera = nullptr;
};

TEST_F(CameraTest, OneFingerPansUnlessThePressBeganOnAControl) {
    struct Case {
        const char* Name;
        glm::vec2 From;
        glm::vec2 By;
        // The focus moves against the finger, because the ground is dragged along with it: 100
        // pixels to the right give -100 / 24, about -4.17 units in x. A drag up the screen lowers
        // z.
        glm::vec3 Moved;
    };
    // How far the focus moves, in pixels of the screen.
    const Case cases[] = {
        {"a drag across the map", OnMap, {100.0f, 0.0f}, {-100.0f, 0.0f, 0.0f}},
        {"a drag up the map", OnMap, {0.0f, 50.0f}, {0.0f, 0.0f, -50.0f}},
        {"a drag on a control", OnControl, {100.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"a drag from a control onto the map", OnControl, {400.0f, 600.0f}, {0.0f, 0.0f, 0.0f}},
        {"a drag from a counter onto the map", OnCounter, {0.0f, -600.0f}, {0.0f, 0.0f, 0.0f}},
        {"a drag from the map onto a control", {400.0f, 250.0f}, {-300.0f, -150.0f}, {300.0f, 0.0f, 150.0f}},
        {"a drag too small to count", OnMap, {0.05f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one scene and the focus is not put back between them, so only the
        // difference from here counts.
        const glm::vec3 before = m_Controller->Focus();
        Drag(c.From, c.By, 10);
        const glm::vec3 moved = m_Controller->Focus() - before;
        // The smallest drag still tests something: 0.05 pixels would be about 0.0021 units, more
        // than the tolerance of 0.001.
        EXPECT_NEAR(moved.x, c.Moved.x * UnitsPerPixel, 1e-3f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-6f);
        EXPECT_NEAR(moved.z, c.Moved.z * UnitsPerPixel, 1e-3f);
    }
}

TEST_F(CameraTest, TheGroundStaysUnderTheFingerAtAnyZoom) {
    // The game's tilted view, zoomed out and in: the spot of ground where the drag began ends under
    // the finger.
    for (float size : {CameraController::StartSize, 120.0f}) {
        SCOPED_TRACE(size);
        // The range has to reach past 120, or the second size could not be kept.
        Make(R"(, "zoomRange": {"max": 200, "min": 1})", "[50, 0, 0]");
        m_Controller->VirtualCamera()->SetOrthographicSize(size);
        Step();
        const glm::vec2 from{500.0f, 800.0f};
        const glm::vec2 by{-220.0f, 340.0f};
        const engine::Ray ray = m_Camera->ScreenPointToRay(from);
        // Follows the ray to the plane y = 0. With an origin 30 units up and a direction whose y
        // is -0.766, the factor is 30 / -0.766 = -39.2, and subtracting it goes 39.2 units
        // forward. The spot is taken before the drag, while the camera is still in its old place.
        const glm::vec3 ground = ray.Origin - ray.Direction * (ray.Origin.y / ray.Direction.y);
        Drag(from, by, 10);
        // The camera drifts after its focus within the soft zone.
        Step(120);
        const glm::vec3 now = m_Camera->WorldToScreenPoint(ground);
        EXPECT_NEAR(now.x, from.x + by.x, 1.0f);
        EXPECT_NEAR(now.y, from.y + by.y, 1.0f);
        // The parent is the root of the spawned scene, so the canvas goes with the camera before
        // the next pass makes another pair.
        engine::GameObject::Destroy(m_Controller->Owner()->Parent());
        Step();
    }
}

TEST_F(CameraTest, AnOutwardPinchLowersTheZoomTarget) {
    struct Case {
        const char* Name;
        const char* Settings;
        // The gap between the fingers grows from 200 to 300 pixels, and 100 pixels of pinch are
        // worth 15 units, so the target falls from 40 to 25. The default range does not reach that
        // high and holds it at 18.
        float Target;
    };
    const Case cases[] = {
        {"wide range", R"(, "zoomRange": {"max": 100, "min": 1})", 40.0f - 30.0f * 0.5f},
        {"default range", "", 18.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Make(c.Settings);
        engine::Input::InjectPointer(engine::PointerAction::Down, {440.0f, 960.0f}, 0);
        engine::Input::InjectPointer(engine::PointerAction::Down, {640.0f, 960.0f}, 1);
        Step();
        engine::Input::InjectPointer(engine::PointerAction::Move, {740.0f, 960.0f}, 1);
        Step();
        EXPECT_FLOAT_EQ(m_Controller->ZoomTarget(), c.Target);
        // The target jumps at once, but the lens only follows, so the zoom is still under way
        // after this frame.
        EXPECT_TRUE(m_Controller->IsZoom());
        // The lens moves a frame's share of the way there.
        EXPECT_NEAR(m_Controller->OrthographicSize(), 40.0f + (c.Target - 40.0f) * float(Frame) * 4.0f,
                    1e-3f);
        // The soft zone is off during a zoom; a finished selection leaves it at 1.
        EXPECT_EQ(m_Controller->SoftZone(), 0);
        // Neither finger is lifted, so the input is cleared before the next case presses the same
        // two pointer ids again.
        engine::Input::Reset();
        engine::GameObject::Destroy(m_Controller->Owner()->Parent());
        Step();
    }
}

TEST_F(CameraTest, TheWheelPinchesAndAPinchOnAControlDoesNot) {
    Make(R"(, "zoomRange": {"max": 100, "min": 1})");
    engine::Input::InjectPinch(100.0f, OnMap);
    Step();
    EXPECT_FLOAT_EQ(m_Controller->ZoomTarget(), 25.0f);
    // Over the UI the wheel belongs to the panel under the mouse.
    for (glm::vec2 overUi : {OnControl, OnCounter}) {
        engine::Input::InjectPinch(100.0f, overUi);
        Step();
        // Had the wheel counted here, another 100 pixels would have brought the target down to 10,
        // which the range allows.
        EXPECT_FLOAT_EQ(m_Controller->ZoomTarget(), 25.0f);
    }

    // One finger on a control is enough to rule the pinch out. The gap grows from about 899 to
    // 1064 pixels, so a pinch that counted would have lowered the target by almost 25 units.
    engine::Input::InjectPointer(engine::PointerAction::Down, OnControl, 0);
    engine::Input::InjectPointer(engine::PointerAction::Down, OnMap, 1);
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Move, OnMap + glm::vec2(300.0f, 0.0f), 1);
    Step();
    EXPECT_FLOAT_EQ(m_Controller->ZoomTarget(), 25.0f);
}

TEST_F(CameraTest, ArrowKeysPanAndPlusAndMinusZoomAsAWheelNotch) {
    Make(R"(, "zoomRange": {"max": 100, "min": 1})");
    const glm::vec3 before = m_Controller->Focus();
    // Both keys are held together, so each axis has to move by the full amount, with no scaling
    // for the diagonal.
    engine::Input::InjectKey(SDLK_RIGHT, true);
    engine::Input::InjectKey(SDLK_UP, true);
    Step(30);
    engine::Input::InjectKey(SDLK_RIGHT, false);
    engine::Input::InjectKey(SDLK_UP, false);
    // These frames run with the keys up; if the pan went on after the release, the distance below
    // would be too long.
    Step(5);
    // Half the screen's height a second of a drag the other way.
    const float moved = 30.0f * float(Frame) * 0.5f * 1920.0f * UnitsPerPixel;
    // Half of 1920 pixels a second at 1/24 unit each is 40 units a second, so 30 frames give 1200
    // times Frame.
    EXPECT_NEAR(m_Controller->Focus().x - before.x, moved, 1e-3f);
    // Straight down, the top of the screen is towards +z.
    EXPECT_NEAR(m_Controller->Focus().z - before.z, moved, 1e-3f);

    struct Case {
        SDL_Keycode Key;
        // The cases build on each other and their order matters: 40 - 9 = 31, then 31 - 9 = 22,
        // then 22 + 9 = 31.
        float Target;
    };
    // A notch is 60 pixels of pinch: 9 units of lens at the default zoom speed.
    for (const Case c : {Case{SDLK_EQUALS, 31.0f}, Case{SDLK_KP_PLUS, 22.0f}, Case{SDLK_MINUS, 31.0f}}) {
        engine::Input::InjectKey(c.Key, true);
        Step();
        // The target is read only after the release has had its frame too, so letting go must not
        // add a second notch.
        engine::Input::InjectKey(c.Key, false);
        Step();
        EXPECT_FLOAT_EQ(m_Controller->ZoomTarget(), c.Target) << c.Key;
    }
}

TEST_F(CameraTest, TheFocusStaysInsideItsRangesOnTheGround) {
    // The view is turned by 30 degrees, so a drag along one screen axis moves the focus in x and z
    // together and both limits come into play.
    Make(R"(, "moveRangeX": {"max": 5, "min": -3}, "moveRangeZ": {"max": 2, "min": -4})", "[55, 30, 0]");
    bool reachedAnEdge = false;
    for (glm::vec2 by :
         {glm::vec2(900.0f, 0.0f), glm::vec2(-900.0f, 0.0f), glm::vec2(0.0f, 1500.0f),
          glm::vec2(0.0f, -1500.0f), glm::vec2(600.0f, 1000.0f), glm::vec2(-600.0f, -1000.0f)}) {
        // Centring each drag on the screen keeps its start off the UI. The tallest one downwards
        // starts at y = 960 + 750 = 1710, just below the counter's edge at 1720; a start on the
        // counter would not pan at all.
        Drag(glm::vec2(540.0f, 960.0f) - by * 0.5f, by, 20);
        const glm::vec3 focus = m_Controller->Focus();
        // Exact comparison works because a focus held at a limit takes the limit's own value.
        reachedAnEdge =
            reachedAnEdge || focus.x == -3.0f || focus.x == 5.0f || focus.z == -4.0f || focus.z == 2.0f;
        SCOPED_TRACE(testing::Message() << by.x << ", " << by.y << " -> " << focus.x << ", " << focus.z);
        EXPECT_GE(focus.x, -3.0f);
        EXPECT_LE(focus.x, 5.0f);
        EXPECT_GE(focus.z, -4.0f);
        EXPECT_LE(focus.z, 2.0f);
        EXPECT_EQ(focus.y, 0.0f);
    }
    // Without this, a camera that never moved would pass the range checks above.
    EXPECT_TRUE(reachedAnEdge);
}

TEST_F(CameraTest, ASelectionGlidesThereAtTheMarkersHeightAndClosingGlidesBack) {
    Make();
    EventRecorder opens(GameDefine::OpenUpgradeUiEvent);
    EventRecorder closes(GameDefine::CloseUpgradeUIEvent);
    const glm::vec3 start = m_Controller->Focus();
    const glm::vec3 counter{10.0f, 0.0f, -5.0f};

    Select(AirportModule::RestaurantModule, 1, counter, 12.0f);
    ASSERT_EQ(opens.Count(), 1u);
    EXPECT_EQ(opens.Arg<CameraTargetData>(0).Point, counter);
    EXPECT_TRUE(m_Controller->IsDoTweenMove());
    PlayGlide();
    EXPECT_FALSE(m_Controller->IsDoTweenMove());
    EXPECT_EQ(m_Controller->Focus(), counter);
    EXPECT_FLOAT_EQ(m_Camera->OrthographicSize(), 12.0f);
    EXPECT_EQ(m_Controller->SoftZone(), 1);
    // This value is measured from the top of the screen, the marker's from the bottom: 1 - 0.6 =
    // 0.4. The projected point below counts from the bottom again, at 1152 pixels.
    EXPECT_NEAR(m_Controller->TransposerScreen(), 0.4f, 1e-4f);
    EXPECT_NEAR(m_Camera->WorldToScreenPoint(counter).y, 1920.0f * 0.6f, 0.5f);

    // Another part of the same module keeps the way back.
    Select(AirportModule::RestaurantModule, 2, {12.0f, 0.0f, -7.0f}, 10.0f);
    PlayGlide();
    // True asks for the glide back to the view before the selection; false, used in another test,
    // leaves the camera where it is.
    EventManager::Send(GameDefine::CameraMoveResetEvent, std::any(true));
    ASSERT_EQ(closes.Count(), 1u);
    EXPECT_EQ(closes.Arg<AirportModule>(0), AirportModule::NullModule);
    EXPECT_EQ(m_Controller->SelectedModule(), AirportModule::NullModule);
    PlayGlide();
    // The focus returns to the view before the first selection, not to the first counter at (10,
    // 0, -5), so the second selection did not overwrite the way back.
    EXPECT_EQ(m_Controller->Focus(), start);
    EXPECT_FLOAT_EQ(m_Camera->OrthographicSize(), CameraController::StartSize);
    // The shift to the marker's height is undone as well, which puts the focus back in the middle
    // of the screen, at 960.
    EXPECT_NEAR(m_Camera->WorldToScreenPoint(start).y, 960.0f, 0.5f);
}

TEST_F(CameraTest, TheOpeningViewFramesWhatIsBuiltAndTheZoomReachesOutThatFar) {
    // Two buildings 60 units apart on a portrait screen: wider than the zoom range allows at first.
    Spawn(R"({"name": "Airport", "children": [
        {"name": "West", "position": [-30, 0, 4], "scale": [4, 4, 4],
         "components": [{"type": "MeshRenderer", "primitive": "box"}]},
        {"name": "East", "position": [30, 0, 4], "scale": [4, 4, 4],
         "components": [{"type": "MeshRenderer", "primitive": "box"}]},
        {"name": "Hidden", "active": false, "position": [90, 0, 90],
         "components": [{"type": "MeshRenderer", "primitive": "box"}]}]})");
    // The buildings are already in the scene when the controller that names them as its frame root
    // is made.
    Make(R"(, "m_FrameRoot": "Airport")");
    // The camera settles on its new focus.
    Step(60);
    for (glm::vec3 building : {glm::vec3{-32.0f, 0.0f, 4.0f}, glm::vec3{32.0f, 0.0f, 4.0f}}) {
        const glm::vec3 point = m_Camera->WorldToScreenPoint(building);
        // Half the screen's width shows 0.5625 of the lens size, so getting both outer edges at 32
        // units into view takes a size of at least about 56.9. The upper bound of 100 pixels
        // further down keeps it under about 69.8.
        EXPECT_GT(point.x, 0.0f);
        EXPECT_LT(point.x, 1080.0f);
        EXPECT_NEAR(point.y, 960.0f, 3.0f);
    }
    // Not much more than needed: the buildings reach most of the way to the edges.
    EXPECT_LT(m_Camera->WorldToScreenPoint({-32.0f, 0.0f, 4.0f}).x, 100.0f);
    // The limit has to rise with the opening view, or the framed size would lie outside the range
    // that zooming is held to.
    EXPECT_GE(m_Controller->zoomRange.max, m_Camera->OrthographicSize());
    // The middle of the two visible buildings is (0, 4). The inactive one at (90, 90) must not
    // count, as it would pull the middle far off in both axes.
    EXPECT_NEAR(m_Controller->Focus().x, 0.0f, 1e-3f);
    EXPECT_NEAR(m_Controller->Focus().z, 4.0f, 1e-3f);
}

TEST_F(CameraTest, NoSelectionWhileDraggingAndReleasingInPlaceStaysPut) {
    Make();
    EventRecorder opens(GameDefine::OpenUpgradeUiEvent);
    engine::Input::InjectPointer(engine::PointerAction::Down, OnMap);
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Move, OnMap + glm::vec2(40.0f, 0.0f));
    Step();
    Select(AirportModule::ToiletModule, 0, {3.0f, 0.0f, 3.0f}, 20.0f);
    // The selection made during the drag is dropped, not kept for later: after the release it has
    // to be sent again.
    EXPECT_EQ(opens.Count(), 0u);
    engine::Input::InjectPointer(engine::PointerAction::Up, OnMap + glm::vec2(40.0f, 0.0f));
    Step(2);

    // Once the finger is up, a selection goes through; a release in place leaves the camera there.
    Select(AirportModule::ToiletModule, 0, {3.0f, 0.0f, 3.0f}, 20.0f);
    EXPECT_EQ(opens.Count(), 1u);
    PlayGlide();
    EventManager::Send(GameDefine::CameraMoveResetEvent, std::any(false));
    PlayGlide();
    EXPECT_EQ(m_Controller->Focus(), glm::vec3(3.0f, 0.0f, 3.0f));
    EXPECT_FALSE(m_Controller->IsDoTweenMove());
}

TEST_F(CameraTest, MoveToRunsItsCallbackOnceAndFollowKeepsTheFirstTarget) {
    Make();
    // A counter instead of a flag, so that a callback run again on a later frame would show. The
    // lambda holds it by reference, and it outlives the frames stepped below.
    int arrivals = 0;
    m_Controller->MoveTo({4.0f, 0.0f, 6.0f}, 0.5f, 0.3f, [&] { ++arrivals; });
    Step(30);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(m_Controller->Focus(), glm::vec3(4.0f, 0.0f, 6.0f));

    engine::GameObject* bus = engine::GameObject::Create("Bus");
    engine::GameObject* taxi = engine::GameObject::Create("Taxi");
    bus->SetPosition({-8.0f, 1.5f, 2.0f});
    taxi->SetPosition({9.0f, 0.0f, 9.0f});
    m_Controller->SetFollow(bus);
    // The taxi is refused while the bus is being followed; a new target is taken only after
    // following has been ended with a null one.
    m_Controller->SetFollow(taxi);
    Step();
    // The bus stands 1.5 units up, but the focus takes only its x and z and stays on the ground.
    EXPECT_EQ(m_Controller->Focus(), glm::vec3(-8.0f, 0.0f, 2.0f));
    m_Controller->SetFollow(nullptr);
    m_Controller->SetFollow(taxi);
    Step();
    EXPECT_EQ(m_Controller->Focus(), glm::vec3(9.0f, 0.0f, 9.0f));
}

} // namespace
} // namespace constructiontest
