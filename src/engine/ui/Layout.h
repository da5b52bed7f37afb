#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ui/Text.h"

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace engine::ui {

class RectTransform;

// How much room an element asks for along one axis.
struct AxisSizes {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
};

// Overrides the sizes a layout group sees for its object (negative = not overridden), or takes
// the object out of layout altogether.
class LayoutElement : public Component {
public:
    bool IgnoreLayout = false;
    glm::vec2 MinSize{-1.0f};
    glm::vec2 PreferredSize{-1.0f};
    glm::vec2 FlexibleSize{-1.0f};
    void Configure(const Json& fields);
};

// Places the active children of its object. Sizes are found bottom-up and applied top-down,
// widths first, then heights (so wrapped texts know their width before their height is asked).
class LayoutGroup : public Component {
public:
    struct Padding {
        float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
    };
    Padding Pad;
    // Where children sit when they take less room than there is (same 9 anchors as text).
    Text::Alignment ChildAlignment = Text::Alignment::UpperLeft;

    AxisSizes Sizes(int axis) const { return m_Sizes[static_cast<std::size_t>(axis)]; }
    virtual void CalculateLayout(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    float PaddingOn(int axis) const { return axis == 0 ? Pad.Left + Pad.Right : Pad.Top + Pad.Bottom; }
    float AlignmentOn(int axis) const;
    // Offset from the start edge that puts `requiredSpace` (padding excluded) where the alignment says.
    float StartOffset(int axis, float requiredSpace) const;
    // Moves a child to `position` from the top-left corner along an axis, resizing it when
    // `size` is given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position,
                                  std::optional<float> size = {});
    void ConfigureGroup(const Json& fields);

    std::array<AxisSizes, 2> m_Sizes{};
};

// Children one after another, top to bottom (vertical) or left to right (horizontal).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    // Whether the group sets its children's sizes (from their preferred sizes), and whether
    // children share out any room left over.
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    void Configure(const Json& fields);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    AxisSizes ChildSizes(RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? ChildControlWidth : ChildControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight; }

    bool m_Vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children in equal cells, filling rows from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 CellSize{100.0f};
    glm::vec2 Spacing{0.0f};
    Constraint CellConstraint = Constraint::Flexible;
    int ConstraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    void Configure(const Json& fields);

private:
    int ColumnsThatFit() const;
};

// Sizes its own rectangle to what its content asks for (its layout group or its text/image).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Apply(int axis);
    void Configure(const Json& fields);
};

class LayoutRebuilder {
public:
    // Lays out the subtree of `root` now, instead of when the frame ends.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Lays out every live canvas (the UI runtime does this after each frame's updates).
    static void RebuildCanvases();
    // The sizes an object asks for along an axis, as layout groups see them.
    static AxisSizes SizesOf(const GameObject& object, int axis);
};

} // namespace engine::ui
