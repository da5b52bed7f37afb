#pragma once

#include "app/PlayScript.h"

#include <filesystem>
#include <optional>

namespace engine {
class PrefabPaths;
}
class UpgradeConfigData;

// What can be known about a play script before the game runs: every object path is one the
// shipped prefabs can make, and every panel, save key and facility part it names exists.
namespace playscript {

// The first line that names something that cannot exist, or nullopt.
std::optional<Error> Check(const Script& script, const engine::PrefabPaths& objects,
                           const UpgradeConfigData& parts);

// The paths the shipped prefabs can make, with the canvas layers the panel manager adds.
engine::PrefabPaths ShippedObjectPaths();

// Reads, parses and checks a script file against the shipped resources.
std::optional<Script> Load(const std::filesystem::path& file, Error& error);

} // namespace playscript
