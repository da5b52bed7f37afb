#pragma once

#include "engine/Json.h"
#include "engine/LifeToken.h"
#include "engine/Prefab.h"
#include "ui/ObjectPool.h"
#include "ui/UIBaseListViewItem.h"
#include "ui/UIListLayout.h"
#include "ui/UIScrollView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvel::ui {

// A list of equal-sized items in a grid that scrolls along one axis. As a virtual list it makes
// only about a viewport's worth of item objects and recycles them while scrolling, asking the
// refresh callback to redraw each item that comes into view (its Index already set to the data
// index). With snapping (picker wheels) the line nearest the viewport's centre glides into place
// after a drag, and items can shrink with their distance from the centre. In loop mode the data
// repeats without end in both directions.
class UIListView : public UIScrollView {
public:
    using ItemCallback = std::function<void(UIBaseListViewItem*)>;

    void Init(int count, int startindex, ItemCallback refresh, ItemCallback adjust = {},
              ItemCallback click = {});
    // Redraws what is shown (the visible window of a virtual list, every item otherwise).
    void Refresh();
    // Scrolls so the item of that index is shown (centred when snapping); nothing for an empty list.
    void LocateTo(int index);
    // Sets the normalised scroll position along the list's axis (clamped to 0..1).
    void LocateTo(float percent);

    const std::vector<UIBaseListViewItem*>& GetItems() const { return m_ItemList; }
    int GetItemCount() const { return m_ItemCount; }
    void RemoveItem(UIBaseListViewItem* item);
    // The live item at that position; nothing when out of range.
    void RemoveItem(int index);
    void RemoveItem(int beginIndex, int endIndex);
    void RemoveAllItem();
    // Removes every item and leaves the list uninitialised.
    void Clear();
    void SetStartDragCall(std::function<void()> start) { m_OnStartDrag = std::move(start); }
    // Where the items' taps arrive: centres the item when snapping, then calls the click callback.
    void OnClickItem(UIBaseListViewItem* item);

    void SetItemTemplate(std::shared_ptr<const engine::Prefab> itemTemplate);
    bool InfiniteLoop() const { return m_InfiniteLoop; }
    void SetInfiniteLoop(bool loop) { m_InfiniteLoop = loop; }
    bool VirtualList() const { return m_VirtualList; }
    void SetVirtualList(bool isVirtual) { m_VirtualList = isVirtual; }
    RankAxis GetRankAxis() const { return m_RankAxis; }
    void SetRankAxis(RankAxis axis) { m_RankAxis = axis; }
    bool AdjustItem() const { return m_AdjustItem; }
    void SetAdjustItem(bool adjust) { m_AdjustItem = adjust; }
    float AdjustSpeed() const { return m_AdjustSpeed; }
    void SetAdjustSpeed(float speed) { m_AdjustSpeed = speed; }
    void SetConstraintCount(int count) { m_ConstraintCount = count; }
    void SetSpace(glm::vec2 space) { m_Space = space; }

    bool IsInited() const { return m_IsInited; }
    // A snap after a drag or a tap is under way.
    bool IsAdjusting() const { return m_Adjusting || m_ClickAdjust; }
    int VirtualItemCount() const { return m_VirtualItemCount; }
    const UIListLayout& Layout() const { return m_Layout; }
    // The items found at the centre by the last snap.
    const std::vector<UIBaseListViewItem*>& AdjustItems() const { return m_AdjustItemList; }

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Configure(const engine::Json& fields);

private:
    struct Slot {
        UIBaseListViewItem* Item = nullptr;
        engine::LifeToken Life;
        UIBaseListViewItem* Get() const { return Life.IsAlive() ? Item : nullptr; }
    };

    bool PreparePool();
    UIBaseListViewItem* AddItem(int index);
    std::pair<int, int> VisibleWindow(bool roundUp) const;
    void RenderVirtual(bool force);
    void ShowIndex(int index);
    void OnScrollChanged();
    // Items the content is sized for: every data index of a virtual list, the live items otherwise.
    int LaidOutCount() const;
    void UpdateContentSize();
    void LayoutLiveItems();

    // How far the content has scrolled into the list along its axis.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float VelocityAlong() const;
    float MaxScrollPosition() const;
    // An item's centre, measured along the axis from the viewport's start.
    float DepthInViewport(const UIBaseListViewItem& item) const;
    float SnapTarget(float velocity) const;
    void ReportCentreItems();
    void FinishSnap(float position, bool report);
    void StepSnap(float deltaTime);
    void StepClickSnap(float deltaTime);
    void ApplyScaleEffect();

    // Settings.
    std::shared_ptr<const engine::Prefab> m_ItemTemplate;
    bool m_VirtualList = true;
    bool m_InfiniteLoop = false;
    RankAxis m_RankAxis = RankAxis::Vertical;
    int m_ConstraintCount = 1;
    glm::vec2 m_Space{0.0f};
    bool m_AdjustItem = false;
    float m_AdjustSpeed = 2.0f;

    // State.
    ItemCallback m_OnItemRefresh;
    ItemCallback m_OnItemAdjustSelect;
    ItemCallback m_OnItemClick;
    std::function<void()> m_OnStartDrag;
    float m_OffsetStart = 0.0f;
    glm::vec2 m_InitialSize{0.0f};
    glm::vec2 m_ItemSize{0.0f};
    glm::vec3 m_ItemScale{1.0f};
    UIListLayout m_Layout;
    std::vector<UIBaseListViewItem*> m_ItemList;
    std::vector<Slot> m_ItemInfoList;
    int m_StartIndex = 0;
    int m_EndIndex = 0;
    std::optional<ObjectPool> m_Pool;
    std::shared_ptr<const engine::Prefab> m_PoolTemplate;
    int m_ItemCount = 0;
    bool m_IsBoundsDirty = false;
    bool m_IsInited = false;
    bool m_Adjusting = false;
    bool m_IsAdjustPoint = false;
    bool m_ClickAdjust = false;
    float m_AdjustPosition = 0.0f;
    float m_AdjustVelocity = 0.0f;
    std::vector<UIBaseListViewItem*> m_AdjustItemList;
    int m_VirtualItemCount = 0;
    bool m_ListeningToScroll = false;
};

} // namespace corvel::ui
