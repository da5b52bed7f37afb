/*
 * Decides once per drag who scrolls and sends the later calls the same way. InitScrollView, run
 * from Awake, stores the enclosing view and this view's axis; OnBeginDrag compares that axis with
 * the first movement and sets m_PassToParent, which OnDrag and OnEndDrag only read.
 */
#include "ui/UIScrollView.h"

#include "engine/GameObject.h"

#include <cmath>

namespace corvel::ui {

engine::ui::ScrollRect* UIScrollView::ParentScrollView() const {
    return m_ParentLife.IsAlive() ? m_ParentScrollView : nullptr;
}

void UIScrollView::Awake() {
    ScrollRect::Awake();
    InitScrollView();
}

void UIScrollView::InitScrollView() {
    m_ParentScrollView = nullptr;
    // The token is reset along with the pointer, so a repeated call that finds no parent leaves
    // nothing of the old one.
    m_ParentLife = {};
    for (engine::GameObject* above = Owner()->Parent(); above != nullptr; above = above->Parent()) {
        if (auto* scroll = above->GetComponent<engine::ui::ScrollRect>()) {
            m_ParentScrollView = scroll;
            m_ParentLife = scroll->Life();
            break;
        }
    }
    // Both axes or neither give -1. With neither, a drag's direction never matches, so it goes to
    // the parent if there is one.
    m_TempDirection = Horizontal() == Vertical() ? -1 : (Vertical() ? 1 : 0);
}

void UIScrollView::OnBeginDrag(engine::ui::PointerEventData& data) {
    m_IsDraging = true;
    engine::ui::ScrollRect* parent = ParentScrollView();
    if ((Horizontal() && Vertical()) || parent == nullptr) {
        m_PassToParent = false;
    } else {
        // A tie counts as vertical. In a horizontal list (axis 0), a first movement of (3, 8)
        // gives 1 and is passed on, while (8, 3) gives 0 and stays here.
        m_DragDirection = std::abs(data.Delta.y) >= std::abs(data.Delta.x) ? 1 : 0;
        m_PassToParent = m_DragDirection != m_TempDirection;
    }
    if (m_PassToParent) {
        parent->OnBeginDrag(data);
    } else {
        ScrollRect::OnBeginDrag(data);
    }
}

void UIScrollView::OnDrag(engine::ui::PointerEventData& data) {
    engine::ui::ScrollRect* parent = ParentScrollView();
    if (!m_PassToParent) {
        ScrollRect::OnDrag(data);
    } else if (parent != nullptr) {
        parent->OnDrag(data);
    }
}

void UIScrollView::OnEndDrag(engine::ui::PointerEventData& data) {
    engine::ui::ScrollRect* parent = ParentScrollView();
    if (!m_PassToParent) {
        ScrollRect::OnEndDrag(data);
    } else if (parent != nullptr) {
        parent->OnEndDrag(data);
    }
    // Cleared for a passed-on drag too, so the flag never outlives the finger.
    m_IsDraging = false;
}

} // namespace corvel::ui
