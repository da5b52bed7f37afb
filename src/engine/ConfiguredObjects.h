#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"

#include <string_view>

// Finding the objects and components that a component names in its configured fields.
namespace engine {

// The object at a configured path from `from` ("Body/Title", "../Tips"); null for the empty path,
// and null with a log line naming `context` when the path leads nowhere.
GameObject* ObjectAt(GameObject& from, std::string_view path, std::string_view context);

// Logs that the object at `path` lacks the component `context` needs.
void LogMissingComponent(std::string_view path, std::string_view context);

// The component of type T on the object at a configured path; null (logged) when either is missing.
template <typename T>
T* ComponentAt(GameObject& from, std::string_view path, std::string_view context) {
    GameObject* object = ObjectAt(from, path, context);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        LogMissingComponent(path, context);
    }
    return component;
}

} // namespace engine
