/*
 * Checks the list's layout arithmetic on its own, then whole lists as they scroll, recycle rows,
 * loop, nest and snap to a row. The layout tests need no scene; the others build a list through
 * the fixture, set its options before InitList, then scroll, drag or step frames. They read the
 * result from the scroll offset, from the rows found at a content position, and from the logs
 * Refreshed, Adjusted and Clicked, which a test clears when it wants the later entries alone.
 * Content positions have y pointing up, so rows further down have more negative y.
 */
#include "ListFixture.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIListLayout.h"
#include "ui/UIScrollView.h"

#include <gmock/gmock.h>

using corvel::ui::UIListLayout;
using corvel::ui::UIListView;
using corvel::ui::UIScrollView;
using engine::GameObject;
using testing::ElementsAre;
using uitest::ListTest;
using uitest::RowItem;

namespace {

TEST(ListLayout, PlacesItemsInLinesAcrossTheAxis) {
    UIListLayout grid;
    grid.ItemSize = {100, 50};
    grid.Space = {10, 20};
    grid.PerLine = 3;
    // 25 items at 3 per line need 9 lines, the last holding one item. The length counts a gap
    // between lines but none after the last: 9 * 50 + 8 * 20 = 610.
    EXPECT_EQ(grid.LineCountFor(25), 9);
    EXPECT_EQ(grid.LineCountFor(0), 0);
    EXPECT_EQ(grid.LineOf(7), 2);
    EXPECT_EQ(grid.PlaceInLine(7), 1);
    EXPECT_EQ(grid.ItemPosition(7), glm::vec2(110 + 50, -(70 * 2 + 25)));
    EXPECT_EQ(grid.LineOf(-1), -1) << "lines before the start, for looping lists";
    EXPECT_EQ(grid.PlaceInLine(-1), 2);
    EXPECT_FLOAT_EQ(grid.ContentLength(25), 9 * 50 + 8 * 20);
    EXPECT_FLOAT_EQ(grid.ContentLength(0), 0.0f);

    UIListLayout row = grid;
    row.Vertical = false;
    row.OffsetStart = 40;
    // In a horizontal list the lines run along x, so line and place swap axes. Half of
    // OffsetStart, 20 of 40, goes before the first item, while the content length counts all 40.
    EXPECT_EQ(row.ItemPosition(7), glm::vec2(110 * 2 + 50 + 20, -(70 * 1 + 25)));
    EXPECT_FLOAT_EQ(row.ContentLength(25), 40 + 9 * 100 + 8 * 10);
}

TEST(ListLayout, FitsAsManyItemsPerLineAsTheViewportTakesWithoutAConstraint) {
    struct Case {
        int Constraint;
        float Viewport, Item, Space;
        int PerLine;
    };
    // n items need n * Item + (n - 1) * Space. Three take 3 * 150 + 2 * 10 = 470, so 470 fits
    // three and 469 only two. A viewport narrower than one item still gives 1, and a positive
    // constraint is used as it is, even where four items do not fit.
    for (const Case& c : {Case{0, 500, 150, 10, 3}, Case{-1, 100, 150, 10, 1}, Case{4, 500, 150, 10, 4},
                          Case{0, 470, 150, 10, 3}, Case{0, 469, 150, 10, 2}}) {
        EXPECT_EQ(UIListLayout::LineCapacity(c.Constraint, c.Viewport, c.Item, c.Space), c.PerLine)
            << c.Constraint << " " << c.Viewport;
    }
}

TEST(ListLayout, IndexesAtAScrollPositionRoundTheWayAsked) {
    UIListLayout list;
    list.ItemSize = {100, 100};
    list.PerLine = 2;
    EXPECT_EQ(list.IndexAt(150, false), 2);
    EXPECT_EQ(list.IndexAt(150, true), 4);
    EXPECT_EQ(list.IndexAt(-50, false), -2);
    EXPECT_EQ(list.IndexAt(299.9999f, false), 6) << "a hair's breadth from a line is on it";
    EXPECT_EQ(list.IndexAt(300.0001f, true), 6);
}

class VirtualList : public ListTest {
public:
    // Rows 100 high in a viewport exactly five rows high.
    VirtualList() {
        List = MakeList(CanvasObject, {400, 500});
        List->SetItemTemplate(RowTemplate({400, 100}));
    }
    UIListView* List = nullptr;
};

TEST_F(VirtualList, MakesOneRowMoreThanTheViewportShowsAndRedrawsOnlyTheRowComingIntoView) {
    InitList(*List, 100);
    // Five rows fill the viewport exactly, but between two rows parts of six are in view, hence
    // the sixth object.
    EXPECT_EQ(List->VirtualItemCount(), 6);
    EXPECT_EQ(ItemObjectCount(*List), 6);
    EXPECT_THAT(Refreshed, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(List->Content()->Size(), glm::vec2(400, 100 * 100));

    Refreshed.clear();
    SetScrollY(*List, 100);
    Step();
    EXPECT_THAT(Refreshed, ElementsAre(6));
    // After scrolling by 100 the window is rows 1 to 6. Row 6 has its centre at 6 * 100 + 50 = 650
    // below the content's top, and takes over the object that left at the upper end.
    RowItem* recycled = RowAt(*List, {200, -650});
    ASSERT_NE(recycled, nullptr);
    EXPECT_EQ(recycled->Index(), 6);
    EXPECT_EQ(recycled->Refreshes, 2) << "the row that showed index 0 now shows index 6";

    Refreshed.clear();
    SetScrollY(*List, 0);
    Step();
    EXPECT_THAT(Refreshed, ElementsAre(0)) << "scrolling back redraws the row at the start";
    EXPECT_EQ(ItemObjectCount(*List), 6);
}

TEST_F(VirtualList, LocatesAnIndexAtTheTopOrAsFarAsTheEndAllows) {
    InitList(*List, 100, 50);
    EXPECT_NEAR(ScrollY(*List), 5000.0f, 0.5f);
    RowItem* top = RowAt(*List, {200, -5050});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Index(), 50);
    List->LocateTo(99);
    // Putting row 99 at the top would need 9900, but the offset stops at 10000 - 500 = 9500, with
    // row 99 at the bottom of the viewport.
    EXPECT_NEAR(ScrollY(*List), 9500.0f, 0.5f);
    ASSERT_NE(RowAt(*List, {200, -9950}), nullptr);
    EXPECT_EQ(RowAt(*List, {200, -9950})->Index(), 99);
    // The float is a share of the scrollable range, unlike the int index above: 0.5 * 9500 = 4750.
    List->LocateTo(0.5f);
    EXPECT_NEAR(ScrollY(*List), 4750.0f, 0.5f);
}

TEST_F(VirtualList, AnEmptyListHasNothingToLocate) {
    InitList(*List, 0);
    List->LocateTo(3);
    Step();
    EXPECT_EQ(ScrollY(*List), 0.0f);
    EXPECT_TRUE(List->GetItems().empty());
    EXPECT_TRUE(Refreshed.empty());
}

TEST_F(VirtualList, AShortListShowsItsItemsOnly) {
    InitList(*List, 3);
    EXPECT_EQ(List->GetItems().size(), 3u);
    EXPECT_THAT(Refreshed, ElementsAre(0, 1, 2));
    List->RemoveItem(5);
    EXPECT_EQ(List->GetItems().size(), 3u) << "no live item at position 5";
}

TEST_F(ListTest, AThousandItemGridKeepsOnlyTheVisibleItemsAndShowsEachAtItsPlace) {
    // Three columns of 300x200 with 30/20 spacing: lines 220 apart in a 900-high viewport.
    UIListView* list = MakeList(CanvasObject, {1000, 900});
    list->SetItemTemplate(RowTemplate({300, 200}));
    list->SetConstraintCount(3);
    list->SetSpace({30, 20});
    InitList(*list, 1000);
    // 900 / 220 rounds up to 5 lines, and one spare line makes 6 lines of 3 items.
    ASSERT_EQ(list->VirtualItemCount(), 18);
    const corvel::ui::UIListLayout& layout = list->Layout();

    // Works out from the scroll offset which lines touch the viewport and looks for each of their
    // items at its layout position. 1000 items fill 334 lines, 0 to 333, and the last holds index
    // 999 alone, so larger indexes are skipped. A failed ASSERT_NE leaves this lambda only; the
    // test itself goes on.
    auto checkVisible = [&] {
        float y = ScrollY(*list);
        int firstLine = std::max(0, static_cast<int>(std::floor(y / 220.0f)));
        int lastLine = std::min(333, static_cast<int>(std::floor((y + 900.0f) / 220.0f)));
        for (int line = firstLine; line <= lastLine; ++line) {
            for (int column = 0; column < 3; ++column) {
                int index = line * 3 + column;
                if (index >= 1000) {
                    continue;
                }
                RowItem* row = RowAt(*list, layout.ItemPosition(index));
                ASSERT_NE(row, nullptr) << "index " << index << " at scroll " << y;
                EXPECT_EQ(row->Index(), index);
            }
        }
        EXPECT_EQ(ItemObjectCount(*list), 18) << "objects are recycled, never added";
    };

    // Flings down the list and a jump to its end, checked frame by frame.
    glm::vec2 centre{540, 960};
    for (int fling = 0; fling < 4; ++fling) {
        // Screen y grows upwards, so this moves the finger 600 up in 6 steps and scrolls down the
        // list. Each of the 40 frames that follow is checked before the next step, so a row
        // recycled late would show as a gap.
        Drag(centre - glm::vec2(0, 300), centre + glm::vec2(0, 300), 6);
        for (int frame = 0; frame < 40; ++frame) {
            checkVisible();
            Step();
        }
    }
    EXPECT_GT(ScrollY(*list), 3000.0f);
    Refreshed.clear();
    list->LocateTo(999);
    // Checked without a step in between: LocateTo must have redrawn the rows by the time it
    // returns. The end offset is 334 * 200 + 333 * 20 - 900 = 72560.
    checkVisible();
    EXPECT_NEAR(ScrollY(*list), layout.ContentLength(1000) - 900.0f, 0.5f);
    // Lines 329 to 333 are in view: 4 full lines and the last one with index 999 alone.
    EXPECT_EQ(Refreshed.size(), 13u) << "each index of the new window once";
    EXPECT_EQ(Refreshed.back(), 999);
}

TEST_F(ListTest, APlainListMakesEveryItemAndClosesUpWhenOneIsRemoved) {
    UIListView* list = MakeList(CanvasObject, {400, 500});
    list->SetItemTemplate(RowTemplate({400, 100}));
    list->SetVirtualList(false);
    InitList(*list, 8);
    EXPECT_EQ(list->GetItems().size(), 8u);
    EXPECT_THAT(Refreshed, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    auto* third = list->GetItems()[2];
    // This call takes out the two rows at positions 0 and 1. The former third row becomes the
    // first, its centre at -50, and the content shrinks to 6 * 100.
    list->RemoveItem(0, 1);
    Step();
    EXPECT_EQ(list->GetItems().size(), 6u);
    EXPECT_EQ(engine::ui::RectOf(*third->Owner()).AnchoredPosition(), glm::vec2(200, -50)) << "moved up";
    EXPECT_EQ(third->Index(), 2) << "keeps its data index";
    EXPECT_EQ(list->Content()->Size().y, 600.0f);
    list->RemoveItem(5);
    // Six rows were left, so the first call removes the last one, at position 5. The second finds
    // nothing there and changes nothing.
    list->RemoveItem(5);
    EXPECT_EQ(list->GetItems().size(), 5u);
    list->Clear();
    EXPECT_FALSE(list->IsInited());
    EXPECT_TRUE(list->GetItems().empty());
    EXPECT_EQ(ItemObjectCount(*list), 8) << "removed items wait in the pool";
}

TEST_F(ListTest, ALoopingListRepeatsItsDataBothWays) {
    UIListView* list = MakeList(CanvasObject, {400, 500});
    list->SetItemTemplate(RowTemplate({400, 100}));
    list->SetInfiniteLoop(true);
    InitList(*list, 10);
    SetScrollY(*list, -150);
    Step();
    RowItem* before = RowAt(*list, {200, 50});
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Index(), 9);
    SetScrollY(*list, 1450);
    Step();
    ASSERT_NE(RowAt(*list, {200, -1550}), nullptr);
    EXPECT_EQ(RowAt(*list, {200, -1550})->Index(), 5);
    Step(60);
    EXPECT_EQ(ScrollY(*list), 1450.0f) << "no end to spring back from";
}

// A horizontal list of cards inside a vertical scroll panel.
class NestedLists : public ListTest {
public:
    NestedLists() {
        GameObject* panel = AddBox("Panel", CanvasObject, {1000, 1200});
        Outer = panel->AddComponent<UIScrollView>();
        Outer->SetHorizontal(false);
        GameObject* content = AddBox("PanelContent", panel, {1000, 3000});
        OuterContent = &engine::ui::RectOf(*content);
        // Anchors and pivot at the top-left corner make the anchored position read as the scroll
        // offset: 0 at rest, with y growing as the panel scrolls down.
        OuterContent->SetAnchors({0, 1}, {0, 1});
        OuterContent->SetPivot({0, 1});
        OuterContent->SetAnchoredPosition({0, 0});
        Outer->SetContent(OuterContent);
        // The list's centre sits 600 below the panel content's top-left corner: the screen centre.
        Inner = MakeList(content, {1000, 300});
        engine::ui::RectTransform& listRect = engine::ui::RectOf(*Inner->Owner());
        listRect.SetAnchors({0, 1}, {0, 1});
        listRect.SetAnchoredPosition({500, -600});
        Inner->SetRankAxis(UIScrollView::RankAxis::Horizontal);
        Inner->SetItemTemplate(RowTemplate({250, 300}));
        Inner->SetSpace({20, 0});
        InitList(*Inner, 30);
        Step();
    }
    UIScrollView* Outer = nullptr;
    engine::ui::RectTransform* OuterContent = nullptr;
    UIListView* Inner = nullptr;
    const glm::vec2 Centre{540, 960};
};

TEST_F(NestedLists, AMostlyVerticalDragOnTheInnerListScrollsTheOuterPanel) {
    ASSERT_EQ(Inner->ParentScrollView(), Outer);
    // The drag goes 40 sideways and 300 up. The larger part lies across the inner list's axis, so
    // the whole gesture goes to the outer panel and the inner list stays at exactly 0.
    Drag(Centre, Centre + glm::vec2(40, 300), 10);
    EXPECT_GT(OuterContent->AnchoredPosition().y, 200.0f);
    EXPECT_EQ(Inner->Content()->AnchoredPosition().x, 0.0f);
    EXPECT_FALSE(Inner->IsDraging());
}

TEST_F(NestedLists, AMostlySidewaysDragScrollsTheInnerList) {
    Drag(Centre, Centre + glm::vec2(-400, 60), 10);
    EXPECT_LT(Inner->Content()->AnchoredPosition().x, -300.0f);
    EXPECT_EQ(OuterContent->AnchoredPosition().y, 0.0f);
}

// A picker wheel: rows 100 high, five showing, the centre one snapped into place.
class PickerList : public ListTest {
public:
    PickerList() {
        List = MakeList(CanvasObject, {400, 500});
        List->SetItemTemplate(RowTemplate({400, 100}, 0.8f));
        List->SetAdjustItem(true);
    }
    UIListView* List = nullptr;
    // The viewport's top edge is 1210 on the screen.
    const glm::vec2 Centre{540, 960};
};

TEST_F(PickerList, StartsWithTheChosenRowInTheCentre) {
    InitList(*List, 20, 5);
    // Row 5 has its centre 200 + 550 = 750 below the content's top, and the viewport's centre is
    // at 500 + 250 = 750. The extra length is the viewport less one row, 500 - 100 = 400, half of
    // it before the first row.
    EXPECT_NEAR(ScrollY(*List), 500.0f, 0.01f);
    EXPECT_THAT(Adjusted, ElementsAre(5));
    EXPECT_EQ(List->Content()->Size().y, 400.0f + 2000.0f)
        << "room for the first and last rows to reach the centre";
}

TEST_F(PickerList, ReleasedWhileGlidingSlowlyDownItSnapsToTheNextRowBelowAndReportsItOnce) {
    InitList(*List, 20, 5);
    Adjusted.clear();
    // The finger moves down 2 pixels a frame: 120 per second, slower than the snapping glide.
    Press(Centre);
    // 65 moves of 2 add up to 130, which leaves the offset near 500 - 130 = 370. Row offset 400 is
    // nearer than 300, so ending at 300 shows that the direction of movement decides and not the
    // distance.
    for (int frame = 1; frame <= 65; ++frame) {
        MoveTo(Centre - glm::vec2(0, 2.0f * static_cast<float>(frame)));
    }
    ASSERT_LT(List->Velocity().y, 0.0f);
    float released = ScrollY(*List);
    ASSERT_GT(released, 300.0f);
    ASSERT_LT(released, 400.0f);
    Release(Centre - glm::vec2(0, 130));
    // The loop ends when the snap does, with 120 frames as a limit so that a snap that never
    // settles fails the check below instead of hanging.
    for (int frame = 0; frame < 120 && List->IsAdjusting(); ++frame) {
        EXPECT_LE(ScrollY(*List), released + 0.01f) << "keeps going the way it was going";
        Step();
    }
    EXPECT_FALSE(List->IsAdjusting());
    EXPECT_FLOAT_EQ(ScrollY(*List), 300.0f);
    EXPECT_THAT(Adjusted, ElementsAre(3));
    Step(30);
    EXPECT_FLOAT_EQ(ScrollY(*List), 300.0f) << "stays put";
    EXPECT_THAT(Adjusted, ElementsAre(3));
}

TEST_F(PickerList, AFlingEndsExactlyOnARowAndShrinksTheRowsAwayFromTheCentre) {
    InitList(*List, 20, 2);
    Adjusted.clear();
    Drag(Centre - glm::vec2(0, 100), Centre + glm::vec2(0, 200), 4);
    Step(240);
    ASSERT_FALSE(List->IsAdjusting());
    float y = ScrollY(*List);
    EXPECT_GT(y, 500.0f);
    // The remainder must be zero, not merely close: stopping a trace short of a row would leave
    // almost 100 here.
    EXPECT_FLOAT_EQ(std::fmod(y, 100.0f), 0.0f);
    int centreIndex = static_cast<int>(y / 100.0f);
    EXPECT_THAT(Adjusted, ElementsAre(centreIndex));

    RowItem* centre = RowAt(*List, {200, -(100.0f * static_cast<float>(centreIndex) + 250.0f)});
    RowItem* next = RowAt(*List, {200, -(100.0f * static_cast<float>(centreIndex) + 350.0f)});
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(centre->Owner()->LocalScale().x, 1.0f);
    // One row from the centre the scale is halfway from 1 to the 0.8 given to the template.
    EXPECT_NEAR(next->Owner()->LocalScale().x, 0.9f, 1e-4f);
}

TEST_F(PickerList, PulledPastTheTopItSpringsBackToTheFirstRow) {
    InitList(*List, 20, 0);
    Adjusted.clear();
    Drag(Centre, Centre - glm::vec2(0, 150), 10);
    EXPECT_LT(ScrollY(*List), 0.0f);
    Step(180);
    EXPECT_FALSE(List->IsAdjusting());
    EXPECT_FLOAT_EQ(ScrollY(*List), 0.0f);
    EXPECT_THAT(Adjusted, ElementsAre(0));
}

TEST_F(PickerList, TappingARowGlidesItIntoTheCentre) {
    InitList(*List, 20, 5);
    Adjusted.clear();
    // With row 5 centred, row 6 lies one row lower, its centre at 200 + 650 = 850 below the
    // content's top.
    RowItem* below = RowAt(*List, {200, -(600.0f + 250.0f)});
    ASSERT_NE(below, nullptr);
    TapObject(*below->Owner());
    EXPECT_THAT(Clicked, ElementsAre(6));
    Step(120);
    EXPECT_FALSE(List->IsAdjusting());
    EXPECT_NEAR(ScrollY(*List), 600.0f, 0.01f);
    EXPECT_TRUE(Adjusted.empty()) << "a tap centres without a report";
}

} // namespace
