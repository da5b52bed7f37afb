/*
 * Places rectangles on a canvas and checks their screen position in pixels against values worked
 * out by hand. The fixture makes an engine, a 1080x1920 screen and one canvas, and each test hangs
 * its own objects below that. The table of PlacementCase entries covers anchors, pivots and canvas
 * scaling together, while the single tests cover nesting, offsets, moving the object and loading
 * from JSON. Screen size is global state that several tests change, so SetUp sets it again every
 * time.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    // The size is set before the canvas is created, so each test starts at the reference size,
    // where one unit is one pixel. The canvas has no parent and serves as the root for the objects
    // that the tests add.
    void SetUp() override {
        Screen::SetSize({1080, 1920});
        m_Canvas = CreateUiObject("Canvas", nullptr);
        m_Canvas->AddComponent<Canvas>();
    }

    // As a member, the engine is built before SetUp runs and lives until the test body is over, so
    // the objects are created and used only while it exists.
    Engine m_Engine;
    GameObject* m_Canvas = nullptr;
};

// One rectangle described in UI units and the pixels it should cover. For "TopLeftPivotTopLeft"
// the anchor and pivot are both the top-left corner, so position (20, -30) puts that corner at
// (20, 1890), and a height of 200 brings the lower edge to 1690. At half scale the same numbers
// give 10 and 960 - 15 - 100 = 845.
struct PlacementCase {
    const char* Name;
    glm::ivec2 Screen;
    // Blends the canvas scale between width and height: 0 follows the width, 540 / 1080 = 0.5, and
    // 1 follows the height, 1200 / 1920 = 0.625.
    float Match;
    // SizeDelta is added to the span between the anchors. With equal anchors it is the size
    // itself, while for the stretched case it is negative: 1080 - 100 = 980 wide and 1920 - 200 =
    // 1720 high.
    glm::vec2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
    // Expected screen rectangle.
    glm::vec2 Min, Size;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.Name;
}

class Placement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, PutsTheRectangleWhereTheAnchorsSay) {
    const PlacementCase& c = GetParam();
    // The canvas already exists at this point, so it has to follow the new size and the match
    // value rather than keep the scale it was created with.
    Screen::SetSize(c.Screen);
    m_Canvas->GetComponent<Canvas>()->SetMatchWidthOrHeight(c.Match);
    GameObject* object = CreateUiObject("Panel", m_Canvas);
    auto& rect = *object->GetComponent<RectTransform>();
    rect.SetAnchors(c.AnchorMin, c.AnchorMax);
    rect.SetPivot(c.Pivot);
    rect.SetAnchoredPosition(c.AnchoredPosition);
    rect.SetSizeDelta(c.SizeDelta);

    // Min is the lower-left corner, since y points up. For "TallScreenMatchHeightRightAnchor" 160
    // units become 160 * 0.625 = 100 pixels, so the left edge is 540 - 100 = 440 and the lower
    // edge 600 - 50 = 550.
    Rect screenRect = rect.ScreenRect();
    EXPECT_NEAR(screenRect.Min.x, c.Min.x, 0.01f);
    EXPECT_NEAR(screenRect.Min.y, c.Min.y, 0.01f);
    EXPECT_NEAR(screenRect.Size.x, c.Size.x, 0.01f);
    EXPECT_NEAR(screenRect.Size.y, c.Size.y, 0.01f);
}

// At the reference size one UI unit is one pixel; at 540x960 it is half a pixel. A 540x1200
// screen is taller than the reference: matching width keeps the scale at 0.5 and gives the canvas
// 2400 units of height, matching height gives scale 0.625 and 864 units of width.
INSTANTIATE_TEST_SUITE_P(TwoScreens, Placement,
                         ::testing::Values(PlacementCase{"CentredAtReference",
                                                         {1080, 1920},
                                                         0,
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {200, 100},
                                                         {440, 910},
                                                         {200, 100}},
                                           PlacementCase{"CentredAtHalf",
                                                         {540, 960},
                                                         0,
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {200, 100},
                                                         {220, 455},
                                                         {100, 50}},
                                           PlacementCase{"TopLeftPivotTopLeft",
                                                         {1080, 1920},
                                                         0,
                                                         {0, 1},
                                                         {0, 1},
                                                         {0, 1},
                                                         {20, -30},
                                                         {300, 200},
                                                         {20, 1690},
                                                         {300, 200}},
                                           PlacementCase{"TopLeftPivotTopLeftAtHalf",
                                                         {540, 960},
                                                         0,
                                                         {0, 1},
                                                         {0, 1},
                                                         {0, 1},
                                                         {20, -30},
                                                         {300, 200},
                                                         {10, 845},
                                                         {150, 100}},
                                           PlacementCase{"StretchedWithInsets",
                                                         {1080, 1920},
                                                         0,
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {-100, -200},
                                                         {50, 100},
                                                         {980, 1720}},
                                           PlacementCase{"BottomBarStretchedAcross",
                                                         {540, 960},
                                                         0,
                                                         {0, 0},
                                                         {1, 0},
                                                         {0.5f, 0},
                                                         {0, 40},
                                                         {0, 160},
                                                         {0, 20},
                                                         {540, 80}},
                                           PlacementCase{"TallScreenMatchWidthTopAnchor",
                                                         {540, 1200},
                                                         0,
                                                         {0.5f, 1},
                                                         {0.5f, 1},
                                                         {0.5f, 1},
                                                         {0, 0},
                                                         {400, 100},
                                                         {170, 1150},
                                                         {200, 50}},
                                           PlacementCase{"TallScreenMatchHeightRightAnchor",
                                                         {540, 1200},
                                                         1,
                                                         {1, 0.5f},
                                                         {1, 0.5f},
                                                         {1, 0.5f},
                                                         {0, 0},
                                                         {160, 160},
                                                         {440, 550},
                                                         {100, 100}}),
                         [](const ::testing::TestParamInfo<PlacementCase>& param) {
                             // These become part of the test names, which GoogleTest allows to
                             // hold only letters, digits and underscores and which must be unique
                             // within the suite.
                             return std::string(param.param.Name);
                         });

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentAndItsScale) {
    GameObject* panel = CreateUiObject("Panel", m_Canvas);
    auto& panelRect = *panel->GetComponent<RectTransform>();
    panelRect.SetSizeDelta({400, 400});
    // The scale changes how large the panel and everything below it are drawn, but not its size in
    // units, so the child still anchors to the corner of a 400x400 rectangle.
    panel->SetLocalScale({0.5f, 0.5f, 1.0f});
    GameObject* corner = CreateUiObject("Corner", panel);
    auto& cornerRect = *corner->GetComponent<RectTransform>();
    cornerRect.SetAnchors({1, 1}, {1, 1});
    cornerRect.SetPivot({1, 1});
    cornerRect.SetSizeDelta({100, 50});

    // The panel is drawn 200x200 around the screen centre (540, 960); its top-right corner is
    // at (640, 1060) and the child hangs 50x25 below-left of it.
    Rect rect = cornerRect.ScreenRect();
    EXPECT_NEAR(rect.Min.x, 590.0f, 0.01f);
    EXPECT_NEAR(rect.Min.y, 1035.0f, 0.01f);
    EXPECT_NEAR(rect.Size.x, 50.0f, 0.01f);
    EXPECT_NEAR(rect.Size.y, 25.0f, 0.01f);

    // Takes the child's lower-left screen corner back into its own space. The result is measured
    // from the pivot, here the top-right corner, and in units before scaling: 50 and 25 pixels
    // left and below become 100 and 50 units at a scale of 0.5.
    auto local = cornerRect.ScreenToLocal({590.0f, 1035.0f});
    ASSERT_TRUE(local.has_value());
    // The value is checked through an optional, so the assertion above has to stop the test before
    // it is read.
    EXPECT_NEAR(local->x, -100.0f, 0.01f);
    EXPECT_NEAR(local->y, -50.0f, 0.01f);
}

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameCorners) {
    GameObject* object = CreateUiObject("Panel", m_Canvas);
    auto& rect = *object->GetComponent<RectTransform>();
    rect.Stretch();
    // Offsets are the distances of the lower-left and upper-right corners from their anchors.
    // Stretching puts those anchors in the canvas corners, so positive values at the minimum and
    // negative ones at the maximum both move inwards.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60. Added to the canvas
    // size this gives 1040 by 1860.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(-40, -60));
    EXPECT_EQ(rect.Size(), glm::vec2(1040, 1860));
    Rect screen = rect.ScreenRect();
    EXPECT_NEAR(screen.Min.x, 10.0f, 0.01f);
    // The upper edge is 40 below the top of the screen, 1920 - 40 = 1880.
    EXPECT_NEAR(screen.Max().y, 1880.0f, 0.01f);
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    GameObject* object = CreateUiObject("Panel", m_Canvas);
    auto& rect = *object->GetComponent<RectTransform>();
    rect.SetAnchoredPosition({10, 10});
    glm::vec3 local = object->LocalPosition();
    // Moves by a difference from the current local position, because only the change is expected
    // to carry over: (10, 10) plus (5, -5) gives (15, 5).
    object->SetLocalPosition(local + glm::vec3(5, -5, 0));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(15, 5));

    // A new screen size moves a corner-anchored rectangle with its corner, keeping the offset.
    rect.SetAnchors({1, 1}, {1, 1});
    // Width and height are both halved, so the canvas scale is 0.5 whichever of them it matches.
    Screen::SetSize({540, 960});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(15, 5));
    // The right edge is at 540 and the offset of 15 units is 7.5 pixels at this scale. The pivot
    // is still in the middle, so the rectangle's centre is the anchored point itself.
    EXPECT_NEAR(rect.ScreenCenter().x, 540.0f + 7.5f, 0.01f);
}

TEST_F(RectTransformTest, ConfiguresFromPrefabFields) {
    GameObject* object = CreateUiObject("Panel", m_Canvas);
    auto& rect = *object->GetComponent<RectTransform>();
    // The fields depend on each other: the offsets are relative to the anchors, and the position
    // they lead to depends on the pivot. The unusable "anchoredPosition" must be ignored and must
    // not disturb what the offsets have set.
    rect.Configure(*ParseJson(R"({"anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0.5],
                                  "offsetMin":[10,0],"offsetMax":[-10,120],"anchoredPosition":"bad"})"));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 0));
    // Again the difference of the offsets: -10 - 10 = -20 and 120 - 0 = 120.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(-20, 120));
    // The lower offset plus the pivot's share of the size delta: 10 + 0.5 * -20 = 0 and 0 + 0.5 *
    // 120 = 60.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 60));
}

} // namespace
