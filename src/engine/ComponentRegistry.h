#pragma once

#include "engine/GameObject.h"
#include "engine/Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;

// Maps the component type names written in prefabs to C++ classes. A factory adds the component
// to the object and applies the fields configured in the prefab (absent fields keep defaults).
class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject& object, const Json& fields)>;

    static void Register(std::string typeName, Factory factory);
    // Null when the type is unknown.
    static const Factory* Find(std::string_view typeName);
    // Forgets every type; whoever instantiates prefabs registers the types it needs again.
    static void Clear();

    // Registers T under `typeName`; T::Configure(const Json&) is called when T has one.
    template <typename T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [](GameObject& object, const Json& fields) -> Component* {
            T* component = object.AddComponent<T>();
            if constexpr (requires { component->Configure(fields); }) {
                component->Configure(fields);
            }
            return component;
        });
    }
};

} // namespace engine
