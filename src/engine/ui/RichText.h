#pragma once

#include "engine/ui/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A character of a text with the colour its rich-text tags give it (none: the text's colour).
struct StyledChar {
    char32_t Code = 0;
    std::optional<Color> TagColor;
    friend bool operator==(const StyledChar&, const StyledChar&) = default;
};

// Decodes UTF-8 (a broken byte sequence becomes U+FFFD) and, with `richText`, applies colour
// tags: <#RRGGBB>, <color=#RRGGBB>, <color=name> (also #RRGGBBAA and quoted values), closed by
// </color>, nested to any depth. A tag that is not understood, or that has no partner, stays in
// the text as written.
std::vector<StyledChar> ParseRichText(std::string_view utf8, bool richText = true);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

} // namespace engine::ui
