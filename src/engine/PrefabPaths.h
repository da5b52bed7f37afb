#pragma once

#include "engine/Json.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which scene paths the shipped prefabs can make, so a path written by hand (in a play script)
// can be refused before the game runs. Any prefab may be instantiated under any object, so a path
// is a chain of prefab pieces: each piece starts at a prefab's root and walks down its children.
// A name may carry a trailing number, as copies made from one template are numbered.
class PrefabPaths {
public:
    // Every prefab (a JSON object with a "name") in the JSON files under `folder`, except the
    // "Models" folders, which hold meshes.
    void AddFolder(const std::filesystem::path& folder);
    void AddPrefab(const Json& root);
    // An object that code makes under any parent (a layer of the canvas...).
    void AddRootName(std::string name);

    bool CanName(std::string_view path) const;

private:
    struct Node {
        std::string Name;
        std::vector<Node> Children;
    };
    static Node FromJson(const Json& object);
    static bool NameMatches(const std::string& name, std::string_view segment);
    // Whether segments [index, end) can be made by a prefab piece starting at segment `index`.
    bool StartsPiece(const std::vector<std::string_view>& segments, std::size_t index) const;
    bool Walk(const Node& node, const std::vector<std::string_view>& segments, std::size_t index) const;

    std::vector<Node> m_Roots;
};

} // namespace engine
