#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the root objects that go away together when another scene replaces it.
class Scene {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::vector<GameObject*>& Roots() const { return m_Roots; }
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Engine;
    void AddRoot(GameObject* object) { m_Roots.push_back(object); }
    void RemoveRoot(GameObject* object);

    std::string m_Name;
    std::vector<GameObject*> m_Roots;
};

} // namespace engine
