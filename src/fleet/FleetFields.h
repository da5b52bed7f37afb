#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"

#include <string_view>

// Finding the objects and components that a panel or display names in its configured fields.
namespace fleet {

// The object at a configured path from `from` ("Body/Title", "../Tips"); null for the empty path,
// and null with a log line naming `context` when the path leads nowhere.
inline engine::GameObject* ObjectAt(engine::GameObject& from, std::string_view path,
                                    std::string_view context) {
    if (path.empty()) {
        return nullptr;
    }
    engine::GameObject* found = engine::ResolveObjectPath(from, path);
    if (found == nullptr) {
        engine::LogWarning(engine::Concat(context, ": nothing at \"", path, "\" below ", from.Name()));
    }
    return found;
}

// The component of type T on the object at a configured path; null (logged) when either is missing.
template <typename T>
T* ComponentAt(engine::GameObject& from, std::string_view path, std::string_view context) {
    engine::GameObject* object = ObjectAt(from, path, context);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        engine::LogWarning(engine::Concat(context, ": \"", path, "\" lacks the component it needs"));
    }
    return component;
}

} // namespace fleet
