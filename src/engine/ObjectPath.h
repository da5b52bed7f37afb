#pragma once

#include <string_view>

namespace engine {

class GameObject;

// How prefabs and scenes refer to other objects in a component's configured fields: a path
// from the object that carries the component. "Seats/Row1" goes down, "../Queue" goes up first,
// "/Hall/Exit" starts at the top of the hierarchy the object is in, "" is no object.
// Returns null when nothing is found at the path.
GameObject* ResolveObjectPath(GameObject& from, std::string_view path);

} // namespace engine
