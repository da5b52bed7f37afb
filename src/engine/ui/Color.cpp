/*
 * Converts colours between floats, bytes and text. ParseColor sends text starting with '#' to
 * ParseHexColor and looks up anything else in a fixed table of names, and both parsers report bad
 * text as nullopt.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::ui {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Takes 0xRRGGBB and gives an opaque colour: 0xffa500 becomes (1, 165/255, 0, 1).
constexpr Color Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, 1.0f};
}

// The colour names rich text has always understood.
constexpr std::array<std::pair<std::string_view, Color>, 22> NamedColors{{
    {"aqua", Rgb(0x00ffff)},      {"black", Rgb(0x000000)},  {"blue", Rgb(0x0000ff)},
    {"brown", Rgb(0xa52a2a)},     {"cyan", Rgb(0x00ffff)},   {"darkblue", Rgb(0x0000a0)},
    {"fuchsia", Rgb(0xff00ff)},   {"green", Rgb(0x008000)},  {"grey", Rgb(0x808080)},
    {"lightblue", Rgb(0xadd8e6)}, {"lime", Rgb(0x00ff00)},   {"magenta", Rgb(0xff00ff)},
    {"maroon", Rgb(0x800000)},    {"navy", Rgb(0x000080)},   {"olive", Rgb(0x808000)},
    {"orange", Rgb(0xffa500)},    {"purple", Rgb(0x800080)}, {"red", Rgb(0xff0000)},
    {"silver", Rgb(0xc0c0c0)},    {"teal", Rgb(0x008080)},   {"white", Rgb(0xffffff)},
    {"yellow", Rgb(0xffff00)},
}};

} // namespace

Color32 ToColor32(const Color& color) {
    auto channel = [](float value) {
        // Clamps first, so out-of-range values cannot wrap in the byte, and rounds instead of
        // truncating: 0.5 gives 127.5 and then 128. Rounding also brings a byte that went through
        // FromColor32 back unchanged.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color FromColor32(Color32 color) {
    return Color(color) / 255.0f;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1 and stays there for the seven-character form.
    Color color{1.0f};
    // Runs three times for 7 characters and four times for 9. "#FF8000" reads FF, 80 and 00,
    // giving (1, 128/255, 0, 1).
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        auto high = HexDigit(text[channel * 2 + 1]);
        auto low = HexDigit(text[channel * 2 + 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        color[static_cast<int>(channel)] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return color;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        return ParseHexColor(text);
    }
    // Names match exactly, in lower case only: "red" is found, "Red" is not.
    for (const auto& [name, color] : NamedColors) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

} // namespace engine::ui
