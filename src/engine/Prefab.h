#pragma once

#include "engine/Json.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One object of a prefab with its configured components and children.
struct PrefabNode {
    std::string Name;
    bool Active = true;
    std::string Tag;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f}; // Euler angles in degrees
    glm::vec3 Scale{1.0f};
    std::vector<Json> Components; // each {"type": "...", ...configured fields}
    std::vector<PrefabNode> Children;
};

// A template of a hierarchy of objects, loaded from JSON:
//   {"name": "Bus", "active": true, "tag": "", "position": [0, 0, 0], "rotation": [0, 90, 0],
//    "scale": [1, 1, 1], "components": [{"type": "MeshRenderer", "model": "Models/Bus"}],
//    "children": [{"name": "Door", ...}]}
// Every key but "name" may be left out.
class Prefab {
public:
    explicit Prefab(PrefabNode root) : m_Root(std::move(root)) {}

    // Loaded once through Resources and kept; null when missing or unreadable (the latter is logged).
    static std::shared_ptr<const Prefab> Load(std::string_view path);
    // nullopt (and a log line naming `context`) when the document is not a prefab.
    static std::optional<Prefab> FromJson(const Json& document, std::string_view context);

    // Makes a live copy under `parent` (a scene root when null) and returns its root; null when
    // the resource is missing. Components are configured before any of them wakes up, and they
    // wake once the whole copy exists, so Awake may look at sibling and child objects.
    // An unknown component type is skipped with a warning.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    const PrefabNode& Root() const { return m_Root; }

private:
    PrefabNode m_Root;
};

} // namespace engine
