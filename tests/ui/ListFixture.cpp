/*
 * Builds list views for the UI tests and records what they call back. A test makes a row template,
 * then a list with MakeList, gives the list its template and settings, and calls InitList last.
 * From then on the callbacks fill the fixture's vectors, while the scroll and row helpers read or
 * move the content directly.
 */
#include "ListFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Mask.h"

#include <glm/geometric.hpp>

namespace uitest {

using corvel::ui::UIListView;

ListTest::ListTest() {
    // Row templates name this component as text, so it is registered before a test can build one.
    engine::ComponentRegistry::Register<RowItem>("RowItem");
}

std::shared_ptr<const engine::Prefab> ListTest::RowTemplate(glm::vec2 size, float scale) {
    std::string text =
        engine::Concat(R"({"name": "Row", "scale": [)", scale, ", ", scale, R"(, 1], "components": [
        {"type": "RectTransform", "sizeDelta": [)",
                       size.x, ", ", size.y, R"(]},
        {"type": "Image"}, {"type": "Button"}, {"type": "RowItem"}]})");
    auto node = engine::ParseJson(text);
    auto prefab = engine::Prefab::FromJson(*node, "row template");
    return std::make_shared<const engine::Prefab>(std::move(*prefab));
}

UIListView* ListTest::MakeList(engine::GameObject* parent, glm::vec2 viewportSize, glm::vec2 offset) {
    engine::GameObject* viewport = AddBox("List", parent, viewportSize, offset);
    viewport->AddComponent<engine::ui::RectMask>();
    engine::GameObject* content = engine::ui::CreateUiObject("Content", viewport);
    auto* list = viewport->AddComponent<UIListView>();
    // The list scrolls this child inside the masked viewport; InitList is left to the caller.
    list->SetContent(&engine::ui::RectOf(*content));
    return list;
}

// The callbacks capture the fixture, so it must outlive their use.
void ListTest::InitList(UIListView& list, int count, int startIndex) {
    list.Init(
        count, startIndex,
        [this](corvel::ui::UIBaseListViewItem* item) {
            Refreshed.push_back(item->Index());
            // The cast is unchecked: rows must come from a template that carries RowItem.
            ++static_cast<RowItem*>(item)->Refreshes;
        },
        [this](corvel::ui::UIBaseListViewItem* item) { Adjusted.push_back(item->Index()); },
        [this](corvel::ui::UIBaseListViewItem* item) { Clicked.push_back(item->Index()); });
}

float ListTest::ScrollY(const UIListView& list) {
    return list.Content()->AnchoredPosition().y;
}

void ListTest::SetScrollY(UIListView& list, float y) {
    list.Content()->SetAnchoredPosition({list.Content()->AnchoredPosition().x, y});
}

int ListTest::ItemObjectCount(const UIListView& list) {
    return static_cast<int>(list.Content()->Owner()->Children().size());
}

RowItem* ListTest::RowAt(const UIListView& list, glm::vec2 anchored) {
    RowItem* found = nullptr;
    for (engine::GameObject* child : list.Content()->Owner()->Children()) {
        auto* row = child->GetComponent<RowItem>();
        // Inactive rows are passed over, as a pooled one may still hold an old position. The
        // search runs on after a match so that two active rows at one place fail the test.
        if (row != nullptr && child->ActiveSelf() &&
            glm::distance(engine::ui::RectOf(*child).AnchoredPosition(), anchored) < 0.01f) {
            EXPECT_EQ(found, nullptr) << "two rows at one place";
            found = row;
        }
    }
    return found;
}

} // namespace uitest
