#pragma once

#include "UiFixture.h"
#include "engine/Prefab.h"
#include "ui/UIBaseListViewItem.h"
#include "ui/UIListView.h"

#include <map>
#include <set>
#include <vector>

namespace uitest {

// A list row that remembers what it was asked to show.
class RowItem : public corvel::ui::UIBaseListViewItem {
public:
    void Configure(const engine::Json& fields) { ConfigureItem(fields); }
    int Refreshes = 0;
};

// Lists of rows inside a masked viewport centred on the screen, with every callback recorded.
class ListTest : public UiTest {
public:
    ListTest();

    // A row template of that size (and scale), with a button.
    static std::shared_ptr<const engine::Prefab> RowTemplate(glm::vec2 size, float scale = 1.0f);
    // A viewport with a list view and its content; configure it before Init.
    corvel::ui::UIListView* MakeList(engine::GameObject* parent, glm::vec2 viewportSize,
                                     glm::vec2 offset = {0, 0});
    void InitList(corvel::ui::UIListView& list, int count, int startIndex = 0);

    // Data indexes passed to the refresh callback, in order.
    std::vector<int> Refreshed;
    std::vector<int> Adjusted;
    std::vector<int> Clicked;

    static float ScrollY(const corvel::ui::UIListView& list);
    static void SetScrollY(corvel::ui::UIListView& list, float y);
    // Item objects made so far under the list's content, active or pooled.
    static int ItemObjectCount(const corvel::ui::UIListView& list);
    // The active row whose centre is at the anchored position, or null.
    static RowItem* RowAt(const corvel::ui::UIListView& list, glm::vec2 anchored);
};

} // namespace uitest
