/*
 * Walks a slash-separated path one segment at a time from an object, or from the top of its
 * hierarchy, until the path is used up or a step finds nothing.
 */
#include "engine/ObjectPath.h"

#include "engine/GameObject.h"

namespace engine {

GameObject* ResolveObjectPath(GameObject& from, std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    GameObject* current = &from;
    if (path.front() == '/') {
        current = from.Root();
        path.remove_prefix(1);
        // The first segment names the top object itself.
        auto slash = path.find('/');
        if (path.substr(0, slash) != current->Name()) {
            return nullptr;
        }
        // "/Hall" leaves an empty path, so the loop is skipped and the top object is the result.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    while (!path.empty() && current != nullptr) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are stepped over: "A//B" is the same as "A/B".
        if (segment == "..") {
            current = current->Parent();
        } else if (segment != "." && !segment.empty()) {
            current = current->FindChild(segment);
        }
    }
    return current;
}

} // namespace engine
