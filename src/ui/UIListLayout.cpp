/*
 * Computes item positions, content length and the index at a scroll distance from the layout's
 * fields alone. An index splits into a line and a place in that line, also below zero, so an
 * endless list can run on before its start. PerLine and LineStep are divisors and must be above
 * zero.
 */
#include "ui/UIListLayout.h"

#include <algorithm>
#include <cmath>

namespace corvel::ui {

namespace {
// Scroll positions pass through floats: this close to a line counts as on it.
constexpr float OnLineTolerance = 1e-3f;

// C++ division rounds towards zero: -1 / 3 gives 0, while index -1 belongs to line -1.
int FloorDiv(int a, int b) {
    int quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}
} // namespace

int WrapIndex(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

int UIListLayout::LineCapacity(int constraintCount, float viewportAcross, float itemAcross,
                               float spaceAcross) {
    if (constraintCount > 0) {
        return constraintCount;
    }
    float step = spaceAcross + itemAcross;
    if (step <= 0.0f) {
        return 1;
    }
    // The last item needs no space after it, so one space is added to the viewport: 320 across
    // with items of 100 and spaces of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((spaceAcross + viewportAcross) / step)));
}

int UIListLayout::LineOf(int index) const {
    return FloorDiv(index, PerLine);
}

int UIListLayout::PlaceInLine(int index) const {
    return WrapIndex(index, PerLine);
}

glm::vec2 UIListLayout::ItemPosition(int index) const {
    float along = LineStep() * static_cast<float>(LineOf(index)) + ItemAlong() / 2.0f + OffsetStart / 2.0f;
    float acrossItem = Vertical ? ItemSize.x : ItemSize.y;
    float acrossStep = acrossItem + (Vertical ? Space.x : Space.y);
    float across = acrossStep * static_cast<float>(PlaceInLine(index)) + acrossItem / 2.0f;
    return Vertical ? glm::vec2(across, -along) : glm::vec2(along, -across);
}

int UIListLayout::LineCountFor(int count) const {
    return count <= 0 ? 0 : (count + PerLine - 1) / PerLine;
}

float UIListLayout::ContentLength(int count) const {
    int lines = LineCountFor(count);
    if (lines == 0) {
        return 0.0f;
    }
    float spaceAlong = Vertical ? Space.y : Space.x;
    return OffsetStart + spaceAlong * static_cast<float>(lines - 1) + ItemAlong() * static_cast<float>(lines);
}

int UIListLayout::IndexAt(float along, bool roundUp) const {
    float lines = along / LineStep();
    float line = roundUp ? std::ceil(lines - OnLineTolerance) : std::floor(lines + OnLineTolerance);
    return static_cast<int>(line) * PerLine;
}

} // namespace corvel::ui
