#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine::ui {

// Colours are RGBA with channels from 0 to 1.
using Color = glm::vec4;
using Color32 = glm::u8vec4;

inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

Color32 ToColor32(const Color& color);
Color FromColor32(Color32 color);

// "#RRGGBB" or "#RRGGBBAA" (either case); nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);
// A hex colour or one of the usual rich-text colour names ("red", "lime", "grey"...).
std::optional<Color> ParseColor(std::string_view text);

} // namespace engine::ui
