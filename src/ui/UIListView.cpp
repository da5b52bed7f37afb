/*
 * Shows a scrolling list of pooled items: one object per entry, or for a virtual list just a
 * window of objects reused as it scrolls. Init measures the template, fixes the layout, fills the
 * list and scrolls to the start index; m_IsInited stays false if it gives up early, which keeps
 * redrawing and snapping idle. Scrolling leads through OnScrollChanged to RenderVirtual and
 * ShowIndex, which draw the indexes that came into view. With m_AdjustItem set, drags and taps
 * only store a speed, a target and a flag, and LateUpdate moves the content until FinishSnap.
 */
#include "ui/UIListView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace corvel::ui {

namespace {
// Snapping glides at this many units per second for each unit of the adjust speed.
constexpr float AdjustSpeedUnit = 100.0f;
// A smoothed snap slower than this (units per second) has arrived.
constexpr float SettledSpeed = 1.0f;
} // namespace

// Takes effect at the next Init, where PreparePool notices that the pool was built from another
// template.
void UIListView::SetItemTemplate(std::shared_ptr<const engine::Prefab> itemTemplate) {
    m_ItemTemplate = std::move(itemTemplate);
}

bool UIListView::PreparePool() {
    engine::ui::RectTransform* content = Content();
    if (m_Pool && m_PoolTemplate == m_ItemTemplate) {
        return true;
    }
    if (m_Pool) {
        m_Pool->Clear();
    }
    m_Pool.emplace(content->Owner(), m_ItemTemplate);
    m_PoolTemplate = m_ItemTemplate;
    if (m_ItemTemplate == nullptr) {
        engine::LogError(engine::Concat("list view ", Owner()->Name(), " has no item template"));
        return false;
    }
    // The first copy is measured, then kept for use.
    engine::GameObject* sample = m_Pool->Get();
    if (sample == nullptr || sample->GetComponent<UIBaseListViewItem>() == nullptr) {
        engine::LogError(
            engine::Concat("list view ", Owner()->Name(), ": its item template has no list item"));
        m_Pool->Put(sample);
        // Forgetting the template makes AddItem refuse to work and lets the next Init build the
        // pool again.
        m_PoolTemplate = nullptr;
        return false;
    }
    m_ItemSize = engine::ui::RectOf(*sample).Size();
    // ApplyScaleEffect shrinks items towards this scale as they move away from the centre.
    m_ItemScale = m_ItemTemplate->Root().Scale;
    m_Pool->Put(sample);
    return true;
}

// May be called again for new data: the old items return to the pool, the callbacks are replaced,
// and scrolling and snapping start afresh.
void UIListView::Init(int count, int startindex, ItemCallback refresh, ItemCallback adjust,
                      ItemCallback click) {
    const bool vertical = m_RankAxis == RankAxis::Vertical;
    SetVertical(vertical);
    SetHorizontal(!vertical);
    InitScrollView();
    m_OnItemRefresh = std::move(refresh);
    m_OnItemAdjustSelect = std::move(adjust);
    m_OnItemClick = std::move(click);
    m_IsInited = false;

    engine::ui::RectTransform* content = Content();
    if (content == nullptr) {
        engine::LogError(engine::Concat("list view ", Owner()->Name(), " has no content to put items in"));
        return;
    }
    // With pivot and anchors at the top left, the content's anchored position is the scroll
    // distance itself, as ScrollPosition reads it.
    content->SetPivot({0.0f, 1.0f});
    content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Items have to go back before PreparePool may replace the pool they came from.
    RemoveAllItem();
    m_ItemInfoList.clear();
    if (!PreparePool()) {
        return;
    }

    m_InitialSize = Viewport()->Size();
    m_Layout.Vertical = vertical;
    m_Layout.ItemSize = m_ItemSize;
    m_Layout.Space = m_Space;
    m_Layout.ViewportSize = m_InitialSize;
    // Padding that lets the end items reach the centre: a viewport of 500 and items of 100 give
    // 400, so 200 lie before the first item and its centre is at 250. An endless list has no ends
    // to pad.
    m_OffsetStart =
        m_AdjustItem && !m_InfiniteLoop ? std::max(0.0f, m_Layout.ViewAlong() - m_Layout.ItemAlong()) : 0.0f;
    m_Layout.OffsetStart = m_OffsetStart;
    m_Layout.PerLine =
        vertical ? UIListLayout::LineCapacity(m_ConstraintCount, m_InitialSize.x, m_ItemSize.x, m_Space.x)
                 : UIListLayout::LineCapacity(m_ConstraintCount, m_InitialSize.y, m_ItemSize.y, m_Space.y);
    if (m_Layout.LineStep() <= 0.0f) {
        engine::LogError(
            engine::Concat("list view ", Owner()->Name(), ": its items have no length along the list"));
        return;
    }
    if (m_InfiniteLoop) {
        SetMovementType(MovementType::Unrestricted);
    }

    m_StartIndex = m_EndIndex = 0;
    StopMovement();
    // Has to come before VisibleWindow below, which reads the scroll position to size the window.
    content->SetAnchoredPosition({0.0f, 0.0f});
    m_Adjusting = m_ClickAdjust = m_IsAdjustPoint = false;
    m_AdjustVelocity = 0.0f;
    m_AdjustItemList.clear();

    m_ItemCount = std::max(0, count);
    m_IsInited = true;
    if (m_VirtualList) {
        auto [start, end] = VisibleWindow(true);
        m_VirtualItemCount = std::max(1, end - start);
        m_ItemInfoList.assign(static_cast<std::size_t>(m_VirtualItemCount), {});
    } else {
        for (int index = 0; index < m_ItemCount; ++index) {
            AddItem(index);
        }
    }
    // Gives the content its length before LocateTo scrolls to a fraction of it.
    Refresh();
    LocateTo(startindex);
    if (m_AdjustItem) {
        // Puts the nearest line exactly in the centre, so the adjust callback hears of the first
        // selection without any drag.
        SetScrollPosition(SnapTarget(0.0f));
        ReportCentreItems();
    }
    // Keeps a repeated Init from adding a second listener.
    if (!m_ListeningToScroll) {
        OnValueChanged().AddListener([this](glm::vec2) { OnScrollChanged(); }, Life());
        m_ListeningToScroll = true;
    }
}

UIBaseListViewItem* UIListView::AddItem(int index) {
    if (!m_Pool || m_PoolTemplate == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = m_Pool->Get();
    auto* item = object != nullptr ? object->GetComponent<UIBaseListViewItem>() : nullptr;
    if (item == nullptr) {
        m_Pool->Put(object);
        return nullptr;
    }
    item->SetIndex(index);
    // A pooled item keeps this callback after its removal, so the callback checks that the list
    // still lives.
    item->Init([this, life = Life()](UIBaseListViewItem* clicked) {
        if (life.IsAlive()) {
            OnClickItem(clicked);
        }
    });
    m_ItemList.push_back(item);
    object->SetActive(true);
    m_IsBoundsDirty = true;
    return item;
}

void UIListView::Refresh() {
    if (!m_IsInited) {
        return;
    }
    if (m_VirtualList) {
        RenderVirtual(true);
    } else if (m_OnItemRefresh) {
        // Goes through a copy, since a callback that removes an item would break a loop over
        // m_ItemList itself.
        for (UIBaseListViewItem* item : std::vector(m_ItemList)) {
            m_OnItemRefresh(item);
        }
    }
    UpdateContentSize();
    if (!m_VirtualList && m_IsBoundsDirty) {
        LayoutLiveItems();
    }
}

std::pair<int, int> UIListView::VisibleWindow(bool roundUp) const {
    float position = ScrollPosition() - m_OffsetStart / 2.0f;
    return {m_Layout.IndexAt(position, roundUp),
            m_Layout.IndexAt(position + m_Layout.ViewAlong() + m_Layout.LineStep(), roundUp)};
}

// A forced call redraws the whole window, as changed data needs; otherwise an unchanged window
// costs nothing.
void UIListView::RenderVirtual(bool force) {
    const int oldStart = m_StartIndex;
    const int oldEnd = m_EndIndex;
    std::tie(m_StartIndex, m_EndIndex) = VisibleWindow(false);
    int from = m_StartIndex;
    int to = m_EndIndex;
    if (!force) {
        if (m_StartIndex == oldStart && m_EndIndex == oldEnd) {
            return;
        }
        // From window 0 to 6 to window 1 to 7 only index 6 is drawn; a jump to 20 to 26 draws all
        // six. Backwards, from 5 to 11 to 4 to 10, only index 4 is drawn.
        bool forward = m_StartIndex > oldStart || (m_StartIndex == oldStart && m_EndIndex > oldEnd);
        // Only the indexes that came into view; a jump past the old window redraws the new one once.
        if (forward) {
            from = std::max(oldEnd, m_StartIndex);
        } else {
            to = std::min(oldStart, m_EndIndex);
        }
    }
    for (int index = from; index < to; ++index) {
        ShowIndex(index);
    }
}

void UIListView::ShowIndex(int index) {
    // Indexes a whole window apart share a slot: with six slots, index 6 takes over the object
    // that showed index 0, so items leaving the view need no step of their own.
    Slot& slot = m_ItemInfoList[static_cast<std::size_t>(WrapIndex(index, m_VirtualItemCount))];
    const bool shown = m_ItemCount > 0 && (m_InfiniteLoop || (index >= 0 && index < m_ItemCount));
    UIBaseListViewItem* item = slot.Get();
    if (!shown) {
        // The window can run past the ends of the data; a slot that falls there hides its object
        // and keeps it for later.
        if (item != nullptr) {
            item->Owner()->SetActive(false);
        }
        return;
    }
    if (item == nullptr) {
        item = AddItem(index);
        if (item == nullptr) {
            return;
        }
        slot = {item, item->Life()};
    }
    item->Owner()->SetActive(true);
    // The position uses the raw index, the data index is wrapped: in an endless list of 10 with
    // one item per line, index -1 lies one line before the start and shows entry 9.
    engine::ui::RectOf(*item->Owner()).SetAnchoredPosition(m_Layout.ItemPosition(index));
    item->SetIndex(WrapIndex(index, m_ItemCount));
    if (m_OnItemRefresh) {
        m_OnItemRefresh(item);
    }
}

void UIListView::OnScrollChanged() {
    if (!m_IsInited || !m_VirtualList) {
        return;
    }
    // When every item fits, nothing needs recycling.
    if (!m_InfiniteLoop && m_ItemCount < m_VirtualItemCount) {
        return;
    }
    RenderVirtual(false);
}

// Across the axis the content keeps the viewport size measured by Init, so a later resize counts
// only after another Init.
void UIListView::UpdateContentSize() {
    engine::ui::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    float length = m_Layout.ContentLength(LaidOutCount());
    content->SetSizeDelta(m_Layout.Vertical ? glm::vec2(m_InitialSize.x, length)
                                            : glm::vec2(length, m_InitialSize.y));
}

// Places follow the order in m_ItemList, not the items' Index(), so the gap left by a removed item
// closes.
void UIListView::LayoutLiveItems() {
    for (std::size_t place = 0; place < m_ItemList.size(); ++place) {
        engine::ui::RectOf(*m_ItemList[place]->Owner())
            .SetAnchoredPosition(m_Layout.ItemPosition(static_cast<int>(place)));
    }
    m_IsBoundsDirty = false;
}

// Adding and removing only mark the bounds dirty, so many changes within a frame cost one layout.
void UIListView::Update() {
    if (m_IsInited && !m_VirtualList && m_IsBoundsDirty) {
        UpdateContentSize();
        LayoutLiveItems();
    }
}

void UIListView::LocateTo(int index) {
    if (!m_IsInited || m_ItemCount <= 0) {
        return;
    }
    // An index past the end starts over: with 10 entries, 12 becomes 2. A negative remainder stays
    // negative and ends up clamped to the start of the list.
    index %= m_ItemCount;
    glm::vec2 position = m_Layout.ItemPosition(index);
    float centre = m_Layout.Vertical ? -position.y : position.x;
    // Snapping centres the item; otherwise its line starts the viewport.
    float target = centre - (m_AdjustItem ? m_Layout.ViewAlong() / 2.0f : m_Layout.ItemAlong() / 2.0f);
    float hidden = m_Layout.ContentLength(m_ItemCount) - m_Layout.ViewAlong();
    // Twenty items of 100 with spaces of 10 are 2190 long; a viewport of 500 hides 1690. Index 5
    // starts at 550, which gives 0.325 along, or 0.675 for a vertical list, whose normalized
    // position is 1 at the top.
    float along = hidden > 0.0f ? target / hidden : 0.0f;
    LocateTo(m_Layout.Vertical ? 1.0f - along : along);
}

void UIListView::LocateTo(float percent) {
    percent = std::clamp(percent, 0.0f, 1.0f);
    if (m_Layout.Vertical) {
        SetVerticalNormalizedPosition(percent);
    } else {
        SetHorizontalNormalizedPosition(percent);
    }
    // Draws the new window at once; if the scroll listener calls again, RenderVirtual finds the
    // window unchanged and returns.
    OnScrollChanged();
}

void UIListView::RemoveItem(UIBaseListViewItem* item) {
    auto it = std::find(m_ItemList.begin(), m_ItemList.end(), item);
    // Ignoring unknown items also keeps an item removed twice from entering the pool twice.
    if (it == m_ItemList.end()) {
        return;
    }
    m_ItemList.erase(it);
    // A slot never keeps an object that went back to the pool.
    for (Slot& slot : m_ItemInfoList) {
        if (slot.Item == item) {
            slot = {};
        }
    }
    std::erase(m_AdjustItemList, item);
    if (m_Pool) {
        m_Pool->Put(item->Owner());
    }
    m_IsBoundsDirty = true;
}

// The index is a place in m_ItemList, not a data index.
void UIListView::RemoveItem(int index) {
    if (index >= 0 && index < static_cast<int>(m_ItemList.size())) {
        RemoveItem(m_ItemList[static_cast<std::size_t>(index)]);
    }
}

// Both ends are included. Later items move up after each removal, so 2 to 4 removes place 2 three
// times.
void UIListView::RemoveItem(int beginIndex, int endIndex) {
    for (int i = beginIndex; i <= endIndex; ++i) {
        RemoveItem(beginIndex);
    }
}

void UIListView::RemoveAllItem() {
    while (!m_ItemList.empty()) {
        RemoveItem(m_ItemList.front());
    }
}

// The pool is kept, so the next Init can reuse its objects.
void UIListView::Clear() {
    RemoveAllItem();
    m_IsInited = false;
}

float UIListView::ScrollPosition() const {
    engine::ui::RectTransform* content = Content();
    if (content == nullptr) {
        return 0.0f;
    }
    glm::vec2 anchored = content->AnchoredPosition();
    // Scrolling into the list moves vertical content up and horizontal content left; the sign
    // makes both count as positive.
    return m_Layout.Vertical ? anchored.y : -anchored.x;
}

void UIListView::SetScrollPosition(float position) {
    engine::ui::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    glm::vec2 anchored = content->AnchoredPosition();
    (m_Layout.Vertical ? anchored.y : anchored.x) = m_Layout.Vertical ? position : -position;
    SetContentAnchoredPosition(anchored);
    OnScrollChanged();
}

float UIListView::VelocityAlong() const {
    return m_Layout.Vertical ? Velocity().y : -Velocity().x;
}

// A virtual list reserves room for all entries though few have objects. A plain list counts its
// live items, because RemoveItem leaves m_ItemCount alone.
int UIListView::LaidOutCount() const {
    return m_VirtualList ? m_ItemCount : static_cast<int>(m_ItemList.size());
}

// Below zero when the items do not fill the viewport.
float UIListView::MaxScrollPosition() const {
    return m_Layout.ContentLength(LaidOutCount()) - m_Layout.ViewAlong();
}

// Distance from the viewport's start to the item's centre; half the viewport length means centred.
float UIListView::DepthInViewport(const UIBaseListViewItem& item) const {
    glm::vec2 position = engine::ui::RectOf(*item.Owner()).AnchoredPosition();
    return (m_Layout.Vertical ? -position.y : position.x) - ScrollPosition();
}

float UIListView::SnapTarget(float velocity) const {
    // Scroll positions at which a line sits exactly in the viewport's centre.
    const float centred = m_OffsetStart / 2.0f + m_Layout.ItemAlong() / 2.0f - m_Layout.ViewAlong() / 2.0f;
    const float step = m_Layout.LineStep();
    const float offset = ScrollPosition() - centred;
    float line;
    if (velocity == 0.0f) {
        line = std::round(offset / step);
    } else {
        line = static_cast<float>(m_Layout.IndexAt(offset, velocity > 0.0f) / m_Layout.PerLine);
    }
    return centred + step * line;
}

void UIListView::ReportCentreItems() {
    m_AdjustItemList.clear();
    const float view = m_Layout.ViewAlong();
    const float item = m_Layout.ItemAlong();
    for (UIBaseListViewItem* live : m_ItemList) {
        // Hidden slots keep the position of their last index and must not count as centred.
        if (!live->Owner()->ActiveSelf()) {
            continue;
        }
        float depth = DepthInViewport(*live);
        // Only one edge is included, so neighbouring lines without space between them cannot both
        // match: a viewport of 500 and items of 100 accept depths above 200 up to 300.
        if (depth > (view - item) / 2.0f && depth <= (view + item) / 2.0f) {
            m_AdjustItemList.push_back(live);
        }
    }
    if (m_OnItemAdjustSelect) {
        for (UIBaseListViewItem* centre : std::vector(m_AdjustItemList)) {
            m_OnItemAdjustSelect(centre);
        }
    }
}

void UIListView::FinishSnap(float position, bool report) {
    StopMovement();
    m_AdjustVelocity = 0.0f;
    // The flags are cleared before the callbacks run, so whatever a callback starts is not undone
    // here.
    m_Adjusting = m_ClickAdjust = m_IsAdjustPoint = false;
    SetScrollPosition(position);
    if (report) {
        ReportCentreItems();
    }
}

// One frame of the motion after a drag: return from beyond an end, else let the drag's speed
// decay, and once it is slow enough glide at a fixed speed to a line.
void UIListView::StepSnap(float deltaTime) {
    // The scroll view's own inertia would otherwise move the content as well.
    StopMovement();
    float position = ScrollPosition();
    if (!m_InfiniteLoop) {
        // Pulled past an end: spring back to it.
        std::optional<float> bound;
        if (position <= 0.0f) {
            bound = 0.0f;
        } else if (position > MaxScrollPosition()) {
            bound = MaxScrollPosition();
        }
        if (bound) {
            float next = engine::ui::SmoothDamp(position, *bound, m_AdjustVelocity, Elasticity(), deltaTime);
            if (std::abs(m_AdjustVelocity) < SettledSpeed) {
                m_AdjustPosition = *bound;
                FinishSnap(*bound, true);
            } else {
                SetScrollPosition(next);
            }
            return;
        }
    }
    // Raising the rate to the frame time makes the decay independent of the frame rate: at a rate
    // of 0.25, a speed of 800 falls to 400 in half a second.
    m_AdjustVelocity *= std::pow(DecelerationRate(), deltaTime);
    const float glide = m_AdjustSpeed * AdjustSpeedUnit;
    if (std::abs(m_AdjustVelocity) > glide) {
        SetScrollPosition(position + m_AdjustVelocity * deltaTime);
        return;
    }
    // The target is chosen once per glide. Asked again after the line was passed, SnapTarget would
    // name the line after it.
    if (!m_IsAdjustPoint) {
        m_AdjustPosition = SnapTarget(m_AdjustVelocity);
        m_IsAdjustPoint = true;
    }
    // Released without any speed: glide towards the nearest line instead of standing still.
    float direction = m_AdjustVelocity != 0.0f ? m_AdjustVelocity : m_AdjustPosition - position;
    m_AdjustVelocity = direction > 0.0f ? glide : (direction < 0.0f ? -glide : 0.0f);
    position += m_AdjustVelocity * deltaTime;
    // The test depends on the direction, because a step can carry past the target; FinishSnap then
    // sets it exactly. A speed of zero means the position already equals the target, which the
    // second comparison accepts.
    bool arrived = m_AdjustVelocity < 0.0f ? position <= m_AdjustPosition : position >= m_AdjustPosition;
    if (arrived) {
        FinishSnap(m_AdjustPosition, true);
    } else {
        SetScrollPosition(position);
    }
}

void UIListView::StepClickSnap(float deltaTime) {
    StopMovement();
    float next =
        engine::ui::SmoothDamp(ScrollPosition(), m_AdjustPosition, m_AdjustVelocity, Elasticity(), deltaTime);
    if (std::abs(m_AdjustVelocity) < SettledSpeed) {
        // The adjust callback is not called after a tap; the click callback has already been given
        // the item.
        FinishSnap(m_AdjustPosition, false);
    } else {
        SetScrollPosition(next);
    }
}

void UIListView::ApplyScaleEffect() {
    if (!m_AdjustItem) {
        return;
    }
    const float templateScale = m_Layout.Vertical ? m_ItemScale.y : m_ItemScale.x;
    const float range = (m_Layout.ViewAlong() - m_Layout.ItemAlong()) / 2.0f;
    // A template scale of 1 means no shrinking, and a range of zero would be a divisor below.
    if (templateScale == 1.0f || range <= 0.0f) {
        return;
    }
    for (UIBaseListViewItem* item : m_ItemList) {
        float offset = DepthInViewport(*item) - m_Layout.ViewAlong() / 2.0f;
        // Full size at the centre, the template's scale at the distance of range: with scale 0.8,
        // a viewport of 500 and items of 100, range is 200, so an item 100 off the centre gets 0.9
        // and one 200 off gets 0.8.
        float scale = std::abs(1.0f - (1.0f - templateScale) / range * std::abs(offset));
        item->Owner()->SetLocalScale({scale, scale, 1.0f});
    }
}

void UIListView::OnClickItem(UIBaseListViewItem* item) {
    if (m_IsInited && m_AdjustItem && !IsAdjusting() && item != nullptr) {
        // The scroll position that centres the item: at scroll 220, an item at depth 360 in a
        // viewport of 500 gives 330. A tap during a snap skips this and still reaches the click
        // callback.
        m_AdjustPosition = ScrollPosition() + DepthInViewport(*item) - m_Layout.ViewAlong() / 2.0f;
        m_AdjustVelocity = m_AdjustSpeed * AdjustSpeedUnit;
        m_ClickAdjust = true;
    }
    if (m_OnItemClick) {
        m_OnItemClick(item);
    }
}

void UIListView::OnBeginDrag(engine::ui::PointerEventData& data) {
    // The finger takes over from a snap still running.
    m_Adjusting = m_ClickAdjust = false;
    UIScrollView::OnBeginDrag(data);
    if (m_OnStartDrag) {
        m_OnStartDrag();
    }
}

void UIListView::OnDrag(engine::ui::PointerEventData& data) {
    UIScrollView::OnDrag(data);
    // Zero speeds are skipped, so a release starts from the last real speed of the drag.
    if (m_AdjustItem && HandlesCurrentDrag() && VelocityAlong() != 0.0f) {
        m_AdjustVelocity = VelocityAlong();
    }
    // Despite its name, this callback runs at the start of a drag, during it and at its end.
    if (m_OnStartDrag) {
        m_OnStartDrag();
    }
}

void UIListView::OnEndDrag(engine::ui::PointerEventData& data) {
    // Read before the base call, which ends the drag being asked about.
    const bool own = HandlesCurrentDrag();
    UIScrollView::OnEndDrag(data);
    if (m_IsInited && m_AdjustItem && own) {
        StopMovement();
        m_ClickAdjust = false;
        m_IsAdjustPoint = false;
        // m_AdjustVelocity is left as the drag set it; StepSnap carries on from that speed.
        m_Adjusting = true;
    }
    if (m_OnStartDrag) {
        m_OnStartDrag();
    }
}

void UIListView::LateUpdate() {
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    // Snapping divides its motion by frame time, so a frame without any is skipped. The content
    // moves before the base update, and the scale effect comes last to work on the final
    // positions.
    if (m_IsInited && deltaTime > 0.0f) {
        if (m_Adjusting) {
            StepSnap(deltaTime);
        } else if (m_ClickAdjust) {
            StepClickSnap(deltaTime);
        }
    }
    ScrollRect::LateUpdate();
    if (m_IsInited) {
        ApplyScaleEffect();
    }
}

void UIListView::OnDestroy() {
    if (m_Pool) {
        m_Pool->Clear();
    }
    m_ItemList.clear();
    m_ItemInfoList.clear();
    m_AdjustItemList.clear();
    // Dropping the callbacks releases whatever they captured.
    m_OnItemRefresh = nullptr;
    m_OnItemAdjustSelect = nullptr;
    m_OnItemClick = nullptr;
    m_OnStartDrag = nullptr;
}

void UIListView::Configure(const engine::Json& json) {
    ScrollRect::Configure(json);
    namespace fields = engine::ui::fields;
    // The template is either a path to load or a prefab written in place; if the latter cannot be
    // read, the earlier template stays.
    if (auto found = json.find("itemTemplate"); found != json.end()) {
        if (found->is_string()) {
            m_ItemTemplate = engine::Prefab::Load(found->get<std::string>());
        } else if (auto prefab = engine::Prefab::FromJson(*found, "list item template")) {
            m_ItemTemplate = std::make_shared<const engine::Prefab>(std::move(*prefab));
        }
    }
    fields::Read(json, "virtualList", m_VirtualList);
    fields::Read(json, "infiniteLoop", m_InfiniteLoop);
    // Init copies the axis, the constraint and the space into the layout, so they have to be read
    // before it.
    fields::ReadEnum(json, "rankAxis", m_RankAxis,
                     {{"Horizontal", RankAxis::Horizontal}, {"Vertical", RankAxis::Vertical}});
    fields::Read(json, "constraintCount", m_ConstraintCount);
    fields::Read(json, "space", m_Space);
    fields::Read(json, "adjustItem", m_AdjustItem);
    fields::Read(json, "adjustSpeed", m_AdjustSpeed);
}

} // namespace corvel::ui
