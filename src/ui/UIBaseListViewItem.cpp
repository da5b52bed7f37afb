/*
 * Anchors a list item and passes taps on its button to the handler stored by Init.
 */
#include "ui/UIBaseListViewItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

namespace corvel::ui {

void UIBaseListViewItem::Awake() {
    auto& rect = engine::ui::RectOf(*Owner());
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    engine::GameObject* buttonObject =
        m_ClickButtonPath.empty() ? Owner() : Owner()->FindChild(m_ClickButtonPath);
    // A path that finds no child, or an object without a Button, leaves the item without tap
    // handling and reports nothing.
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::ui::Button>() : nullptr) {
        button->OnClick().AddListener([this] { OnClick(); }, Life());
    }
}

void UIBaseListViewItem::OnClick() {
    if (m_OnClick) {
        m_OnClick(this);
    }
}

void UIBaseListViewItem::ConfigureItem(const engine::Json& json) {
    engine::ui::fields::Read(json, "clickButton", m_ClickButtonPath);
}

} // namespace corvel::ui
