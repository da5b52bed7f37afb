/*
 * Lays out children under one content rectangle with vertical, horizontal and grid groups and
 * compares where they land. Each test sets up the group and its children first and then rebuilds,
 * either by calling LayoutRebuilder directly or by stepping a frame. LayoutScene::Placement turns
 * the resulting screen rectangles into offsets from the content's top-left corner, so expected
 * values can be added up from padding, sizes and spacing.
 */
#include "engine/ui/Layout.h"

#include "UiTestScene.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 600-wide content rectangle whose top edge sits at the screen's centre line (y = 960).
class LayoutScene : public engine::ui::testing::UiTestScene {
public:
    LayoutScene() {
        ContentObject = CreateUiObject("Content", CanvasObject);
        Content = ContentObject->GetComponent<RectTransform>();
        // With the pivot on the top edge, a fitter that changes the height moves only the bottom
        // edge.
        Content->SetPivot({0.5f, 1.0f});
        Content->SetSizeDelta({600, 1000});
    }
    RectTransform* AddChild(glm::vec2 size) {
        return AddPanel("Item", ContentObject, size)->GetComponent<RectTransform>();
    }
    // The child's screen rectangle relative to the content's top-left corner, y down.
    glm::vec4 Placement(const RectTransform& child) const {
        Rect content = Content->ScreenRect();
        Rect rect = child.ScreenRect();
        // Screen y points up, so the distance from the top is the content's upper edge minus the
        // child's. No scale is removed, which works because one unit is one pixel in this scene.
        return {rect.Min.x - content.Min.x, content.Max().y - rect.Max().y, rect.Size.x, rect.Size.y};
    }

    GameObject* ContentObject = nullptr;
    RectTransform* Content = nullptr;
};

TEST_F(LayoutScene, AVerticalGroupStacksChildrenAndTheFitterSizesTheContent) {
    auto* group = ContentObject->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the first child starts 20 down, and 30 remain below
    // the last.
    group->Pad = {10, 10, 20, 30};
    group->Spacing = 10;
    group->ChildControlWidth = true;
    group->ChildControlHeight = true;
    group->ChildForceExpandHeight = false;
    ContentObject->AddComponent<ContentSizeFitter>()->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> children;
    for (float height : {100.0f, 150.0f, 50.0f}) {
        RectTransform* child = AddChild({10, 10});
        // The -1 does not end up as a width: the children come out at the content's 600 less 10 of
        // padding on either side, which is 580.
        child->Owner()->AddComponent<LayoutElement>()->PreferredSize = {-1, height};
        children.push_back(child);
    }
    // Left out of the layout: inactive and ignoring children.
    AddChild({10, 10})->Owner()->SetActive(false);
    // If this child or the inactive one were counted, it would add at least another spacing of 10
    // to the height.
    AddChild({10, 10})->Owner()->AddComponent<LayoutElement>()->IgnoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(*Content);
    EXPECT_FLOAT_EQ(Content->Size().y, 20 + 100 + 10 + 150 + 10 + 50 + 30);
    EXPECT_EQ(Placement(*children[0]), glm::vec4(10, 20, 580, 100));
    // The second child starts at 20 + 100 + 10 = 130, and the third at 130 + 150 + 10 = 290.
    EXPECT_EQ(Placement(*children[1]), glm::vec4(10, 130, 580, 150));
    EXPECT_EQ(Placement(*children[2]), glm::vec4(10, 290, 580, 50));
}

TEST_F(LayoutScene, AHorizontalGroupSharesSpareRoomAmongExpandingChildren) {
    auto* group = ContentObject->AddComponent<HorizontalLayoutGroup>();
    group->Spacing = 20;
    group->ChildControlWidth = true;
    group->ChildForceExpandWidth = true;
    group->ChildForceExpandHeight = false;
    RectTransform* left = AddChild({50, 80});
    RectTransform* right = AddChild({50, 80});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*Content);
    // One gap of 20 leaves 580 to share, so each child gets 290 and the second starts at 290 + 20
    // = 310. The height stays 80 because the group neither controls nor expands it.
    EXPECT_EQ(Placement(*left), glm::vec4(0, 0, 290, 80));
    EXPECT_EQ(Placement(*right), glm::vec4(310, 0, 290, 80));
}

TEST_F(LayoutScene, ChildAlignmentPlacesABlockSmallerThanTheGroup) {
    auto* group = ContentObject->AddComponent<VerticalLayoutGroup>();
    group->ChildForceExpandWidth = false;
    group->ChildForceExpandHeight = false;
    group->ChildAlignment = Text::Alignment::MiddleCenter;
    RectTransform* child = AddChild({200, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*Content);
    // Half of the room left over on each axis: (600 - 200) / 2 = 200 and (1000 - 100) / 2 = 450.
    EXPECT_EQ(Placement(*child), glm::vec4(200, 450, 200, 100));
}

struct GridCase {
    const char* Name;
    GridLayoutGroup::Constraint Constraint;
    int Count;
    int Items;
    float ContentWidth;
    // Expected columns and where item 7 lands (column, row).
    int Columns;
    // Item 7 counts from zero, so with three columns it sits at column 7 % 3 = 1 and row 7 / 3 =
    // 2. With two rows for ten items there are five columns, which puts it at column 2 of row 1,
    // since cells fill row by row there too.
    glm::ivec2 Seventh;
};

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.Name;
}

class Grid : public LayoutScene, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grid, FillsRowsFromTheTopLeft) {
    const GridCase& c = GetParam();
    // The height of 100 is only a start value that the fitter has to replace. The width matters to
    // the flexible grid: at 500, three cells with gaps need 470 and a fourth would need 630.
    Content->SetSizeDelta({c.ContentWidth, 100});
    auto* grid = ContentObject->AddComponent<GridLayoutGroup>();
    grid->CellSize = {150, 100};
    grid->Spacing = {10, 10};
    grid->CellConstraint = c.Constraint;
    grid->ConstraintCount = c.Count;
    ContentObject->AddComponent<ContentSizeFitter>()->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> items;
    for (int i = 0; i < c.Items; ++i) {
        // The children's own size is tiny on purpose of the check below: the 150x100 has to come
        // from the cell size.
        items.push_back(AddChild({1, 1}));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*Content);
    // Rounds up so that a partly filled last row counts: 25 items in 3 columns make 9 rows.
    int rows = (c.Items + c.Columns - 1) / c.Columns;
    // Every row takes 100 plus a gap of 10, except that no gap follows the last: 9 rows give 980.
    EXPECT_FLOAT_EQ(Content->Size().y, static_cast<float>(rows) * 110.0f - 10.0f);
    EXPECT_EQ(Placement(*items[7]), glm::vec4(160.0f * static_cast<float>(c.Seventh.x),
                                              110.0f * static_cast<float>(c.Seventh.y), 150, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, Grid,
    ::testing::Values(
        GridCase{"ThreeColumns", GridLayoutGroup::Constraint::FixedColumnCount, 3, 25, 600, 3, {1, 2}},
        GridCase{"AsManyAsFit", GridLayoutGroup::Constraint::Flexible, 0, 25, 500, 3, {1, 2}},
        GridCase{"TwoRows", GridLayoutGroup::Constraint::FixedRowCount, 2, 10, 1000, 5, {2, 1}}),
    [](const ::testing::TestParamInfo<GridCase>& param) { return std::string(param.param.Name); });

TEST_F(LayoutScene, AFitterFollowsItsTextAndTheRuntimeRebuildsEveryFrame) {
    auto* text = ContentObject->AddComponent<Text>();
    text->SetText("Short");
    text->SetFontSize(40);
    auto* fitter = ContentObject->AddComponent<ContentSizeFitter>();
    fitter->HorizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // No rebuild is requested here, so the frame itself has to run the layout.
    Step();
    float shortWidth = Content->Size().x;
    EXPECT_GT(shortWidth, 50.0f);
    // The exact width depends on the font, so the bounds are loose, but they do rule out the 600
    // the content started with.
    EXPECT_LT(shortWidth, 200.0f);
    text->SetText("A much longer line of text");
    Step();
    // The new text has 26 characters against 5, which leaves a wide margin over three times the
    // width.
    EXPECT_GT(Content->Size().x, shortWidth * 3.0f);
    EXPECT_NEAR(Content->Size().y, text->TextSize().y, 0.5f);
}

} // namespace
