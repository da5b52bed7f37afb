/*
 * Sizes and places UI objects in two passes per axis, the whole width before the height. The first
 * pass climbs from the children to the root and lets each live group store its minimum, preferred
 * and flexible size in m_Sizes. The second descends from the root, fits an object to its content,
 * and then has its group place the children inside the size just settled. LayoutRebuilder::SizesOf
 * links the levels: parents measure a child through it, whether that child is a group, a graphic
 * or has explicit sizes. SetLayout relies on CalculateLayout having run for the same axis.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Returns the first live component of the type, in component order. The cast also matches derived
// classes, so asking for a LayoutGroup finds a grid as well as a row or column.
template <typename T>
T* Live(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsLive()) {
            return typed;
        }
    }
    return nullptr;
}

bool IgnoresLayout(const GameObject& object) {
    auto* element = Live<LayoutElement>(object);
    return element != nullptr && element->IgnoreLayout;
}

// Children come first because a group's CalculateLayout reads the sizes its child groups have just
// stored. An inactive object ends the walk for its whole subtree.
void CalculateAll(GameObject& object, int axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (GameObject* child : object.Children()) {
        CalculateAll(*child, axis);
    }
    if (auto* group = Live<LayoutGroup>(object)) {
        group->CalculateLayout(axis);
    }
}

// Parents come first here, the reverse of CalculateAll: a nested group must know the size its
// parent gave it before dividing that size among its own children.
void SetAll(GameObject& object, int axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The fitter runs before the group on the same object, since SetLayout reads the size that the
    // fitter sets.
    if (auto* fitter = Live<ContentSizeFitter>(object)) {
        fitter->Apply(axis);
    }
    if (auto* group = Live<LayoutGroup>(object)) {
        group->SetLayout(axis);
    }
    for (GameObject* child : object.Children()) {
        SetAll(*child, axis);
    }
}

// Widths must be final before heights are measured: a Flexible grid, for one, counts its rows from
// the width it really received.
void Rebuild(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateAll(root, axis);
        SetAll(root, axis);
    }
}

} // namespace

void LayoutElement::Configure(const Json& json) {
    fields::Read(json, "ignoreLayout", IgnoreLayout);
    fields::Read(json, "minWidth", MinSize.x);
    fields::Read(json, "minHeight", MinSize.y);
    fields::Read(json, "preferredWidth", PreferredSize.x);
    fields::Read(json, "preferredHeight", PreferredSize.y);
    fields::Read(json, "flexibleWidth", FlexibleSize.x);
    fields::Read(json, "flexibleHeight", FlexibleSize.y);
}

// A group's sizes take precedence over a graphic's. A LayoutElement then overrides them value by
// value, with a negative number meaning "not set", so it can fix the minimum alone and leave the
// rest measured.
AxisSizes LayoutRebuilder::SizesOf(const GameObject& object, int axis) {
    AxisSizes sizes;
    if (auto* group = Live<LayoutGroup>(object)) {
        sizes = group->Sizes(axis);
    } else if (auto* graphic = Live<Graphic>(object)) {
        float preferred = graphic->PreferredSize()[axis];
        sizes.Preferred = std::max(0.0f, preferred);
    }
    if (auto* element = Live<LayoutElement>(object)) {
        if (element->MinSize[axis] >= 0.0f) {
            sizes.Min = element->MinSize[axis];
        }
        if (element->PreferredSize[axis] >= 0.0f) {
            sizes.Preferred = element->PreferredSize[axis];
        }
        if (element->FlexibleSize[axis] >= 0.0f) {
            sizes.Flexible = element->FlexibleSize[axis];
        }
    }
    // The preferred size never falls below the minimum: 50 minimum with 30 preferred gives 50. The
    // interpolation and clamping in SetLayout count on this order.
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : Owner()->Children()) {
        if (child->ActiveInHierarchy() && !IgnoresLayout(*child)) {
            children.push_back(&RectOf(*child));
        }
    }
    return children;
}

// Reads the alignment as a cell of a 3 by 3 table numbered row by row from the upper left, and
// returns 0, 0.5 or 1. Number 5 gives 5 % 3 = 2, so 1 (right), and 5 / 3 = 1, so 0.5 (middle).
// Renumbering the enumeration would break this.
float LayoutGroup::AlignmentOn(int axis) const {
    int anchor = static_cast<int>(ChildAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// `requiredSpace` excludes the padding, which is added here. With width 200, padding 10 on both
// sides, 100 required and centred, the surplus is 80 and the start 10 + 40 = 50. If the content is
// too large, the surplus is negative and the alignment decides on which side it overflows.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    float available = RectOf(*Owner()).Size()[axis];
    float surplus = available - (requiredSpace + PaddingOn(axis));
    return (axis == 0 ? Pad.Left : Pad.Top) + surplus * AlignmentOn(axis);
}

// `position` is the distance from the parent's left or top edge to the child's nearest edge.
// Without a `size`, the child keeps its own.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position,
                                    std::optional<float> size) {
    // Both anchors sit in the parent's top-left corner, so the size delta is the child's size and
    // positions count from that corner.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 sizeDelta = child.SizeDelta();
    if (size) {
        sizeDelta[axis] = *size;
        child.SetSizeDelta(sizeDelta);
    }
    glm::vec2 anchored = child.AnchoredPosition();
    float extent = sizeDelta[axis];
    // The anchored position refers to the pivot, and y grows upwards while layout counts
    // downwards. For position 10, extent 40 and pivot 0.5, x becomes 30 and y becomes -30.
    anchored[axis] =
        axis == 0 ? position + extent * child.Pivot().x : -position - extent * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::ConfigureGroup(const Json& json) {
    if (auto it = json.find("padding"); it != json.end() && it->is_object()) {
        fields::Read(*it, "left", Pad.Left);
        fields::Read(*it, "right", Pad.Right);
        fields::Read(*it, "top", Pad.Top);
        fields::Read(*it, "bottom", Pad.Bottom);
    }
    fields::ReadEnum(json, "childAlignment", ChildAlignment,
                     {{"UpperLeft", Text::Alignment::UpperLeft},
                      {"UpperCenter", Text::Alignment::UpperCenter},
                      {"UpperRight", Text::Alignment::UpperRight},
                      {"MiddleLeft", Text::Alignment::MiddleLeft},
                      {"MiddleCenter", Text::Alignment::MiddleCenter},
                      {"MiddleRight", Text::Alignment::MiddleRight},
                      {"LowerLeft", Text::Alignment::LowerLeft},
                      {"LowerCenter", Text::Alignment::LowerCenter},
                      {"LowerRight", Text::Alignment::LowerRight}});
}

// A child whose size the group doesn't control is rigid: its present size is both its minimum and
// its preferred size.
AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    AxisSizes sizes;
    if (Controls(axis)) {
        sizes = LayoutRebuilder::SizesOf(*child.Owner(), axis);
    } else {
        sizes.Min = sizes.Preferred = child.SizeDelta()[axis];
    }
    if (Expands(axis)) {
        // Forced expansion gives each child at least one share of the surplus; a larger flexible
        // value of its own stays.
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    float padding = PaddingOn(axis);
    // The totals start at the padding, so a group without children still measures its padding.
    AxisSizes total{padding, padding, 0.0f};
    // True when a column is handling widths or a row is handling heights. Across the main axis the
    // largest child counts; along it the children add up.
    bool acrossMainAxis = m_Vertical != (axis == 1);
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        AxisSizes sizes = ChildSizes(*child, axis);
        if (acrossMainAxis) {
            total.Min = std::max(total.Min, sizes.Min + padding);
            total.Preferred = std::max(total.Preferred, sizes.Preferred + padding);
            total.Flexible = std::max(total.Flexible, sizes.Flexible);
        } else {
            total.Min += sizes.Min + Spacing;
            total.Preferred += sizes.Preferred + Spacing;
            total.Flexible += sizes.Flexible;
        }
    }
    // The loop added a gap after each child, one too many. Three children of 50 with spacing 10
    // and padding 20 give 20 + 180 - 10 = 190. Without children there is no gap to take back.
    if (!acrossMainAxis && !children.empty()) {
        total.Min -= Spacing;
        total.Preferred -= Spacing;
    }
    total.Preferred = std::max(total.Min, total.Preferred);
    m_Sizes[static_cast<std::size_t>(axis)] = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    float size = RectOf(*Owner()).Size()[axis];
    float inner = size - PaddingOn(axis);
    bool acrossMainAxis = m_Vertical != (axis == 1);
    float alignment = AlignmentOn(axis);
    auto children = LayoutChildren();
    if (acrossMainAxis) {
        for (RectTransform* child : children) {
            AxisSizes sizes = ChildSizes(*child, axis);
            // Each child gets its own slot across the main axis. With 180 inside the padding, a
            // child of minimum 20 and preferred 100 gets 100, but a flexible one gets the full
            // 180. With less room than its minimum, a child that isn't flexible keeps the minimum
            // and overflows.
            float required = std::clamp(inner, sizes.Min, sizes.Flexible > 0.0f ? size : sizes.Preferred);
            float start = StartOffset(axis, required);
            if (Controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: a child of 60 in a slot
                // of 100, centred, moves by 20.
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    // These totals include the padding and come from the CalculateLayout call for this axis.
    const AxisSizes& total = m_Sizes[static_cast<std::size_t>(axis)];
    float position = axis == 0 ? Pad.Left : Pad.Top;
    float flexibleShare = 0.0f;
    float surplus = size - total.Preferred;
    if (surplus > 0.0f) {
        // If no child is flexible, the surplus moves the whole block according to the alignment.
        // The padding is subtracted because StartOffset adds it again.
        if (total.Flexible == 0.0f) {
            position = StartOffset(axis, total.Preferred - PaddingOn(axis));
        } else {
            // Space per flexible unit: a surplus of 60 over children with 1 and 2 units gives 20
            // per unit, so they grow by 20 and 40.
            flexibleShare = surplus / total.Flexible;
        }
    }
    // How far all children grow together from minimum to preferred. With totals of 100 and 200 and
    // a size of 150 it is 0.5, so each child gets half of its own difference. Below the total
    // minimum it is 0 and the children overflow. Equal totals are handled apart to avoid dividing
    // by zero.
    float minToPreferred = total.Min != total.Preferred
                               ? std::clamp((size - total.Min) / (total.Preferred - total.Min), 0.0f, 1.0f)
                               : 0.0f;
    for (RectTransform* child : children) {
        AxisSizes sizes = ChildSizes(*child, axis);
        float childSize =
            sizes.Min + (sizes.Preferred - sizes.Min) * minToPreferred + sizes.Flexible * flexibleShare;
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child that is
        // smaller than its slot still reserves all of it.
        position += childSize + Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Configure(const Json& json) {
    ConfigureGroup(json);
    fields::Read(json, "spacing", Spacing);
    fields::Read(json, "childControlWidth", ChildControlWidth);
    fields::Read(json, "childControlHeight", ChildControlHeight);
    fields::Read(json, "childForceExpandWidth", ChildForceExpandWidth);
    fields::Read(json, "childForceExpandHeight", ChildForceExpandHeight);
}

// Reads the width as it is now, so the result is final only after the horizontal passes are done.
int GridLayoutGroup::ColumnsThatFit() const {
    float width = RectOf(*Owner()).Size().x;
    float step = CellSize.x + Spacing.x;
    if (step <= 0.0f) {
        return 1;
    }
    // n cells have n - 1 gaps, so one extra spacing is added before dividing by the step. For
    // width 310, padding 20, cells of 90 and spacing 10 this is 300 / 100 = 3. The 0.001 keeps
    // rounding errors from losing a column that fits exactly. At least one column is returned,
    // however narrow the grid.
    return std::max(1, static_cast<int>(std::floor((width - PaddingOn(0) + Spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayout(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    // A count below 1 is treated as 1, which also keeps the divisions below from dividing by zero.
    int constraint = std::max(1, ConstraintCount);
    // Division rounded up, so a partly filled row or column counts: 7 children in threes need 9 /
    // 3 = 3.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int minimum = 1;
    int preferred = 1;
    if (axis == 0) {
        switch (CellConstraint) {
        case Constraint::FixedColumnCount:
            minimum = preferred = constraint;
            break;
        case Constraint::FixedRowCount:
            minimum = preferred = ceilDiv(count, constraint);
            break;
        case Constraint::Flexible:
            // Prefers a roughly square grid, 4 columns for 10 children, while the minimum stays at
            // a single column.
            preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
        }
    } else {
        switch (CellConstraint) {
        case Constraint::FixedColumnCount:
            minimum = ceilDiv(count, constraint);
            break;
        case Constraint::FixedRowCount:
            minimum = constraint;
            break;
        case Constraint::Flexible:
            // The row count follows from the width already set, which is why this case needs the
            // horizontal axis finished first.
            minimum = ceilDiv(count, ColumnsThatFit());
            break;
        }
        preferred = minimum;
    }
    float cell = CellSize[axis];
    float spacing = Spacing[axis];
    // Size of `cells` cells with padding and the gaps between them: 3 cells of 90 with spacing 10
    // and padding 20 take 20 + 300 - 10 = 310.
    auto extent = [&](int cells) {
        return PaddingOn(axis) + (cell + spacing) * static_cast<float>(cells) - spacing;
    };
    m_Sizes[static_cast<std::size_t>(axis)] = {extent(minimum), std::max(extent(minimum), extent(preferred)),
                                               0.0f};
}

void GridLayoutGroup::SetLayout(int axis) {
    // Cells are placed once both axes are known.
    if (axis != 1) {
        return;
    }
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    int constraint = std::max(1, ConstraintCount);
    int columns = 1;
    switch (CellConstraint) {
    case Constraint::FixedColumnCount:
        columns = constraint;
        break;
    case Constraint::FixedRowCount:
        // A fixed row count is turned into a column count, because the cells below are always
        // filled row by row.
        columns = (count + constraint - 1) / constraint;
        break;
    case Constraint::Flexible:
        columns = ColumnsThatFit();
        break;
    }
    // With fewer children than columns, only the occupied cells are aligned: 2 children in 5
    // columns are centred as a block of 2.
    int usedColumns = std::clamp(columns, 1, count);
    int usedRows = (count + columns - 1) / columns;
    glm::vec2 required{
        static_cast<float>(usedColumns) * CellSize.x + static_cast<float>(usedColumns - 1) * Spacing.x,
        static_cast<float>(usedRows) * CellSize.y + static_cast<float>(usedRows - 1) * Spacing.y};
    glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // Divides by the full column count, not the used one. With 3 columns, child 5 lands in
        // column 2 of row 1, both counted from 0.
        int column = i % columns;
        int row = i / columns;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (CellSize.x + Spacing.x) * static_cast<float>(column), CellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (CellSize.y + Spacing.y) * static_cast<float>(row), CellSize.y);
    }
}

void GridLayoutGroup::Configure(const Json& json) {
    ConfigureGroup(json);
    fields::Read(json, "cellSize", CellSize);
    fields::Read(json, "spacing", Spacing);
    fields::ReadEnum(json, "constraint", CellConstraint,
                     {{"Flexible", Constraint::Flexible},
                      {"FixedColumnCount", Constraint::FixedColumnCount},
                      {"FixedRowCount", Constraint::FixedRowCount}});
    fields::Read(json, "constraintCount", ConstraintCount);
}

// Uses the sizes measured for this object, so it must run after CalculateLayout for the axis when
// a group sits on the same object. SetAll keeps that order.
void ContentSizeFitter::Apply(int axis) {
    FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    AxisSizes sizes = LayoutRebuilder::SizesOf(*Owner(), axis);
    RectOf(*Owner()).SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                               mode == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

void ContentSizeFitter::Configure(const Json& json) {
    std::initializer_list<std::pair<std::string_view, FitMode>> modes{
        {"Unconstrained", FitMode::Unconstrained},
        {"MinSize", FitMode::MinSize},
        {"PreferredSize", FitMode::PreferredSize}};
    fields::ReadEnum(json, "horizontalFit", HorizontalFit, modes);
    fields::ReadEnum(json, "verticalFit", VerticalFit, modes);
}

// Lays out the subtree before returning, on both axes. Objects above `root` are not measured
// again, so a change of size that concerns them needs a rebuild from higher up. An inactive root
// is left as it is.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(*root.Owner());
}

// Starts at the object that carries each canvas, so a fitter or group on that object takes part
// too.
void LayoutRebuilder::RebuildCanvases() {
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        Rebuild(*canvas->Owner());
    }
}

} // namespace engine::ui
