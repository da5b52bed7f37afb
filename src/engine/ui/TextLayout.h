#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine::ui {

struct TextLayoutSettings {
    int PixelSize = 32;
    FontStyle Style = FontStyle::Normal;
    float LineSpacing = 1.0f;
    // Lines break (between words, or between any two CJK characters) to stay within WrapWidth.
    bool Wrap = false;
    float WrapWidth = 0.0f;
};

// A character put on a line; Pen is its origin on the baseline, in pixels, relative to the
// line's start (x) and to the top of the text block (y, negative downwards).
struct PlacedChar {
    std::size_t Index = 0; // into the styled characters
    int Line = 0;
    glm::vec2 Pen{0.0f};
};

struct TextLayoutResult {
    std::vector<PlacedChar> Chars;
    std::vector<float> LineWidths;
    // The block's extent in pixels.
    glm::vec2 Size{0.0f};
};

// Places characters on lines with the UI font. Line breaks ('\n') are not placed.
TextLayoutResult LayoutText(const std::vector<StyledChar>& chars, const TextLayoutSettings& settings);

} // namespace engine::ui
