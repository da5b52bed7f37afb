/*
 * Places styled characters on lines in two passes. The first splits the text into lines of
 * indices, at '\n' and, with wrapping on, at the last recorded break once the wrap width is
 * passed. The second walks each line with a pen, adds kerning, and records positions, line widths
 * and the size of the block. Nothing is kept between calls; glyph measures come from the shared
 * FontLibrary.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

namespace {

// A no-break space (U+00A0) is not in this set, so it is laid out like a letter and opens no
// break.
bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == 0x3000;
}

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x2FFFF);
}

struct Line {
    std::vector<std::size_t> Chars;
    // Index in Chars after which the line may break, or -1.
    int BreakAfter = -1;
};

} // namespace

TextLayoutResult LayoutText(const std::vector<StyledChar>& chars, const TextLayoutSettings& settings) {
    FontLibrary& fonts = FontLibrary::Instance();
    TextLayoutResult result;
    // Without fonts the result stays empty: no placed characters, no line widths and a zero size.
    if (!fonts.HasFonts()) {
        return result;
    }
    auto advance = [&](std::size_t index) {
        char32_t code = chars[index].Code == U'\t' ? U' ' : chars[index].Code;
        return static_cast<float>(fonts.Metrics(code, settings.PixelSize, settings.Style).Advance);
    };
    auto widthOf = [&](const std::vector<std::size_t>& indices, std::size_t from) {
        float width = 0.0f;
        for (std::size_t i = from; i < indices.size(); ++i) {
            width += advance(indices[i]);
        }
        return width;
    };

    std::vector<std::vector<std::size_t>> lines;
    Line current;
    float x = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t code = chars[i].Code;
        if (code == U'\n') {
            lines.push_back(std::move(current.Chars));
            current = {};
            x = 0.0f;
            continue;
        }
        if (code == U'\r') {
            continue;
        }
        float width = advance(i);
        // A space never starts a wrapped line; it hangs past the edge instead. An empty line takes
        // its first character even when that is wider than WrapWidth.
        if (settings.Wrap && !current.Chars.empty() && !IsSpace(code) && x + width > settings.WrapWidth) {
            std::vector<std::size_t> tail;
            // With ten-pixel characters and a WrapWidth of 50, "abc defg" is at 50 after 'd'. 'e'
            // would make 60, so the break after index 3 moves 'd' to the new line and x restarts
            // at 10. With no break recorded, the word is cut right before this character.
            if (current.BreakAfter >= 0) {
                auto split = current.Chars.begin() + current.BreakAfter + 1;
                tail.assign(split, current.Chars.end());
                current.Chars.erase(split, current.Chars.end());
            }
            lines.push_back(std::move(current.Chars));
            current = {};
            current.Chars = std::move(tail);
            x = widthOf(current.Chars, 0);
        }
        if (!current.Chars.empty() &&
            (BreaksAnywhere(code) || BreaksAnywhere(chars[current.Chars.back()].Code))) {
            current.BreakAfter = static_cast<int>(current.Chars.size()) - 1;
        }
        current.Chars.push_back(i);
        x += width;
        if (IsSpace(code)) {
            current.BreakAfter = static_cast<int>(current.Chars.size()) - 1;
        }
    }
    // Runs for empty text too, so there is at least one line and its height counts.
    lines.push_back(std::move(current.Chars));

    LineMetrics metrics = fonts.Lines(settings.PixelSize, settings.Style);
    float lineStep = static_cast<float>(metrics.LineSkip) * settings.LineSpacing;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        float pen = 0.0f;
        float inkedWidth = 0.0f;
        // y points up, so lines go down from zero: with Ascent 30 and a lineStep of 40 the
        // baselines are at -30 and -70.
        float baseline = -static_cast<float>(metrics.Ascent) - lineStep * static_cast<float>(line);
        char32_t previous = 0;
        for (std::size_t index : lines[line]) {
            char32_t code = chars[index].Code;
            if (previous != 0) {
                pen += static_cast<float>(fonts.Kerning(previous, code, settings.PixelSize, settings.Style));
            }
            result.Chars.push_back({index, static_cast<int>(line), {pen, baseline}});
            pen += advance(index);
            // Trailing spaces move the pen but not the line's width, so "ab " measures the same as
            // "ab".
            if (!IsSpace(code)) {
                inkedWidth = pen;
            }
            previous = code;
        }
        result.LineWidths.push_back(inkedWidth);
    }
    float width =
        lines.empty() ? 0.0f : *std::max_element(result.LineWidths.begin(), result.LineWidths.end());
    float height = static_cast<float>(metrics.Ascent - metrics.Descent) +
                   lineStep * static_cast<float>(std::max<std::size_t>(lines.size(), 1) - 1);
    result.Size = {width, height};
    return result;
}

} // namespace engine::ui
