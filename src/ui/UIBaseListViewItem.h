#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <functional>
#include <string>

namespace corvel::ui {

// The base of every list item. The list sets Index to the data index the item shows before it
// asks for the item to be redrawn. A tap on the item's button calls the list's click handler.
class UIBaseListViewItem : public engine::Component {
public:
    using ClickCallback = std::function<void(UIBaseListViewItem*)>;

    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    void Init(ClickCallback click) { m_OnClick = std::move(click); }
    void OnClick();

    // Anchors the item at its parent's top-left corner with its pivot at its centre, and binds
    // the button (on the object itself, or the child named by "clickButton").
    void Awake() override;

protected:
    UIBaseListViewItem() = default;
    void ConfigureItem(const engine::Json& fields);

private:
    ClickCallback m_OnClick;
    int m_Index = 0;
    std::string m_ClickButtonPath;
};

} // namespace corvel::ui
