/*
 * Tells whether an object path could exist, judging by the names in the known prefabs. AddFolder,
 * AddPrefab and AddRootName gather name trees in m_Roots; CanName splits a path and matches it
 * against them. Walk goes down one tree, and below a matched node StartsPiece lets any root begin,
 * since one prefab may be placed under an object of another.
 */
#include "engine/PrefabPaths.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// "/A" and "A//B" yield an empty segment, which CanName rejects; "A/" yields just "A".
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return segments;
}

} // namespace

void PrefabPaths::AddFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a missing folder ends the loop and is logged instead of throwing;
    // prefabs read before an error stay added.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory() && it->path().filename() == "Models") {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".json") {
            continue;
        }
        std::ifstream stream(it->path());
        std::stringstream text;
        text << stream.rdbuf();
        if (auto document = ParseJson(text.str()); document && document->is_object()) {
            AddPrefab(*document);
        }
    }
    if (error) {
        LogWarning(Concat("prefab paths: cannot read ", folder.string(), ": ", error.message()));
    }
}

void PrefabPaths::AddPrefab(const Json& root) {
    if (root.is_object() && root.contains("name") && root["name"].is_string()) {
        m_Roots.push_back(FromJson(root));
    }
}

void PrefabPaths::AddRootName(std::string name) {
    m_Roots.push_back({std::move(name), {}});
}

// The caller must have checked that "name" is a string. A child without one is dropped with
// everything under it.
PrefabPaths::Node PrefabPaths::FromJson(const Json& object) {
    Node node{object["name"].get<std::string>(), {}};
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const Json& child : *children) {
            if (child.is_object() && child.contains("name") && child["name"].is_string()) {
                node.Children.push_back(FromJson(child));
            }
        }
    }
    return node;
}

// Digits may follow the name: "Row" matches "Row" and "Row12" but not "RowA".
bool PrefabPaths::NameMatches(const std::string& name, std::string_view segment) {
    if (!segment.starts_with(name)) {
        return false;
    }
    std::string_view number = segment.substr(name.size());
    return std::all_of(number.begin(), number.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool PrefabPaths::CanName(std::string_view path) const {
    std::vector<std::string_view> segments = Split(path);
    if (segments.empty() || std::any_of(segments.begin(), segments.end(), [](auto s) { return s.empty(); })) {
        return false;
    }
    return StartsPiece(segments, 0);
}

bool PrefabPaths::StartsPiece(const std::vector<std::string_view>& segments, std::size_t index) const {
    return std::any_of(m_Roots.begin(), m_Roots.end(),
                       [&](const Node& root) { return Walk(root, segments, index); });
}

bool PrefabPaths::Walk(const Node& node, const std::vector<std::string_view>& segments,
                       std::size_t index) const {
    if (!NameMatches(node.Name, segments[index])) {
        return false;
    }
    if (index + 1 == segments.size()) {
        return true;
    }
    for (const Node& child : node.Children) {
        if (Walk(child, segments, index + 1)) {
            return true;
        }
    }
    // With roots Hall (child Seats) and Bench, "Hall/Seats/Bench2" goes Hall, Seats, then finds no
    // child and starts again at Bench. The index grows with each step, so the recursion ends.
    return StartsPiece(segments, index + 1);
}

} // namespace engine
