/*
 * Resolves configured paths to objects and logs what cannot be found.
 */
#include "engine/ConfiguredObjects.h"

#include "engine/Log.h"

namespace engine {

GameObject* ObjectAt(GameObject& from, std::string_view path, std::string_view context) {
    if (path.empty()) {
        // An empty path counts as a field left unset, so it gives null without a warning.
        return nullptr;
    }
    GameObject* found = ResolveObjectPath(from, path);
    if (found == nullptr) {
        LogWarning(Concat(context, ": nothing at \"", path, "\" below ", from.Name()));
    }
    return found;
}

void LogMissingComponent(std::string_view path, std::string_view context) {
    LogWarning(Concat(context, ": \"", path, "\" lacks the component it needs"));
}

} // namespace engine
