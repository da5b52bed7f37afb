#pragma once

#include "engine/LifeToken.h"
#include "engine/ui/ScrollRect.h"

namespace corvel::ui {

// A scroll view that passes a drag along its other axis to the scroll view that encloses it, so a
// horizontal list inside a vertical panel (or the reverse) works with one finger: the direction
// of a drag's first movement decides who takes the whole drag.
class UIScrollView : public engine::ui::ScrollRect {
public:
    enum class RankAxis { Horizontal = 0, Vertical = 1 };

    // The nearest scroll view above this one, found at initialisation; null when there is none.
    engine::ui::ScrollRect* ParentScrollView() const;
    bool IsDraging() const { return m_IsDraging; }

    void Awake() override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    // Finds the enclosing scroll view and this view's own axis.
    void InitScrollView();
    // Whether the drag under way (or just ended) is this view's own rather than its parent's.
    bool HandlesCurrentDrag() const { return !m_PassToParent; }

private:
    engine::ui::ScrollRect* m_ParentScrollView = nullptr;
    engine::LifeToken m_ParentLife;
    bool m_IsDraging = false;
    // 1 vertical, 0 horizontal; -1 unless exactly one axis is enabled.
    int m_TempDirection = -1;
    // The direction of the drag under way: 1 vertical, 0 horizontal.
    int m_DragDirection = -1;
    bool m_PassToParent = false;
};

} // namespace corvel::ui
