#pragma once

#include <glm/vec2.hpp>

namespace corvel::ui {

// Where the items of a list view go: equal-sized items in lines across the list's axis, lines
// following one another along it. Distances along the axis are measured from the content's start
// (its top for a vertical list, its left edge for a horizontal one), growing into the list.
struct UIListLayout {
    bool Vertical = true;
    glm::vec2 ItemSize{0.0f};
    glm::vec2 Space{0.0f};
    glm::vec2 ViewportSize{0.0f};
    // Extra length at the start and end (half at each) so the first and last items can reach the
    // viewport's centre.
    float OffsetStart = 0.0f;
    // Items per line: the columns of a vertical list, the rows of a horizontal one.
    int PerLine = 1;

    // Items per line for a constraint count (0 or less: as many as fit across the viewport).
    static int LineCapacity(int constraintCount, float viewportAcross, float itemAcross, float spaceAcross);

    float ItemAlong() const { return Vertical ? ItemSize.y : ItemSize.x; }
    float ViewAlong() const { return Vertical ? ViewportSize.y : ViewportSize.x; }
    // One line and the space after it.
    float LineStep() const { return ItemAlong() + (Vertical ? Space.y : Space.x); }

    // The line and the place in the line of an index (also for negative indexes).
    int LineOf(int index) const;
    int PlaceInLine(int index) const;
    // The anchored position of the item's centre under the content's top-left corner.
    glm::vec2 ItemPosition(int index) const;
    int LineCountFor(int count) const;
    // The content's length along the axis for `count` items.
    float ContentLength(int count) const;
    // The first index of the line at a distance along the content, the line found by rounding
    // down or up; a hair's breadth from a line counts as on it.
    int IndexAt(float along, bool roundUp) const;
};

// Index modulo count, never negative.
int WrapIndex(int index, int count);

} // namespace corvel::ui
