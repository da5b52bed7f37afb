#pragma once

#include "data/GameDefine.h"
#include "engine/Json.h"

#include <any>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// Readers for the configured fields of the construction components. An absent field keeps the value
// already there; a field of the wrong kind is logged (naming `context`) and keeps it too.
namespace construction {

// A module by number (2) or by name ("RestaurantModule").
void ReadModule(const engine::Json& fields, std::string_view key, GameDefine::AirportModule& out,
                std::string_view context);
void ReadVec3(const engine::Json& fields, std::string_view key, glm::vec3& out, std::string_view context);
// The objects of a list of paths; paths that lead nowhere are logged and left out.
std::vector<engine::GameObject*> ResolvePaths(engine::GameObject& from, const std::vector<std::string>& paths,
                                              std::string_view context);

// The module an event carries, boxed as the enumeration or as its number.
std::optional<GameDefine::AirportModule> ModuleOf(const std::any& arg);

} // namespace construction
