#pragma once

#include "engine/Json.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Values of asset files (models, prefabs, materials).
std::optional<float> JsonFloat(const Json& value);
// [x, y, z]; a single number n stands for (n, n, n).
std::optional<glm::vec3> JsonVec3(const Json& value);
// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with components from 0 to 1.
std::optional<glm::vec4> JsonColour(const Json& value);

// Optional fields of an asset object: an absent key gives the fallback; a malformed value gives
// the fallback too, with a warning naming `context` (the asset path) so the author can fix it.
float ReadFloat(const Json& object, std::string_view key, float fallback, std::string_view context);
bool ReadBool(const Json& object, std::string_view key, bool fallback, std::string_view context);
std::string ReadString(const Json& object, std::string_view key, std::string fallback,
                       std::string_view context);
glm::vec3 ReadVec3(const Json& object, std::string_view key, glm::vec3 fallback, std::string_view context);
glm::vec4 ReadColour(const Json& object, std::string_view key, glm::vec4 fallback, std::string_view context);

} // namespace engine
