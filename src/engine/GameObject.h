#pragma once

#include "engine/LifeToken.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;

// Told whenever an object's local position is set (by a walker, a tween, a script...).
class MoveListener {
public:
    virtual void OnMoved() = 0;

protected:
    ~MoveListener() = default;
};

// A named object of the scene with a transform, children and components.
// Objects are owned by the engine; code holds plain pointers and asks IsAlive() through a
// LifeToken when it keeps one across frames.
class GameObject {
public:
    // Creates an object under `parent` (or as a root of the active scene when parent is null).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroys the object, its components and its whole subtree. OnDisable and OnDestroy run
    // now; the memory is released at the end of the frame, so pointers stay valid until then.
    static void Destroy(GameObject* object);
    // Finds an active-or-inactive object by path from a scene root: "Canvas/NormalLayer/UIGamePanel".
    static GameObject* Find(std::string_view path);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return m_Destroyed; }
    LifeToken Life() const { return m_Life.Token(); }

    // Hierarchy.
    GameObject* Parent() const { return m_Parent; }
    // Moves the object under a new parent (null: a root of its scene). The local transform is kept.
    void SetParent(GameObject* parent);
    // How many times any object changed parent; lets caches of what lies above an object notice.
    static std::uint64_t ReparentCount();
    const std::vector<GameObject*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    GameObject* FindChild(std::string_view path) const;
    GameObject* Root();

    // Transform, relative to the parent.
    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& position) {
        m_LocalPosition = position;
        m_LocalChanged = true;
        if (m_MoveListener != nullptr) {
            m_MoveListener->OnMoved();
        }
    }
    // One listener at a time; null removes it. The listener removes itself before it goes.
    void SetMoveListener(MoveListener* listener) { m_MoveListener = listener; }
    MoveListener* GetMoveListener() const { return m_MoveListener; }
    void SetLocalRotation(const glm::quat& rotation) {
        m_LocalRotation = rotation;
        m_LocalChanged = true;
    }
    void SetLocalScale(const glm::vec3& scale) {
        m_LocalScale = scale;
        m_LocalChanged = true;
    }
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;
    // Transform in the world, cached until the object or an ancestor moves.
    const glm::mat4& LocalToWorld() const;
    const glm::mat4& WorldToLocal() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    // Changes whenever the world transform may have changed (this object's or an ancestor's
    // local transform was set, or the object changed parent): whatever is worked out from the
    // world transform may be kept while the stamp holds.
    std::uint64_t WorldStamp() const { return RefreshWorld(); }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !IsComponentDestroyed(*component)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* own = GetComponent<T>(); own && (includeInactive || m_ActiveInHierarchy)) {
            return own;
        }
        for (GameObject* child : m_Children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return;
        }
        for (const auto& component : m_Components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !IsComponentDestroyed(*component)) {
                out.push_back(typed);
            }
        }
        for (GameObject* child : m_Children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    Scene* OwnerScene() const { return m_Scene; }

private:
    friend class Engine;
    friend class Component;
    friend class Scene;
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroyed(const Component& component);
    void UpdateActiveInHierarchy(bool parentActive);
    void DestroyRecursive();
    void RemoveFromParent();
    // Brings the cached world matrix up to date and returns the stamp it carries.
    std::uint64_t RefreshWorld() const;

    std::string m_Name;
    std::string m_Tag;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroyed = false;
    Scene* m_Scene = nullptr;
    GameObject* m_Parent = nullptr;
    std::vector<GameObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    // The world matrix, valid while the local transform is unchanged and the parent's world still
    // carries the stamp it had; every recomputation takes a new stamp, so children notice.
    mutable glm::mat4 m_World{1.0f};
    mutable glm::mat4 m_WorldInverse{1.0f};
    mutable std::uint64_t m_WorldStamp = 0;
    mutable std::uint64_t m_ParentStampSeen = 0;
    mutable std::uint64_t m_InverseStamp = 0;
    mutable bool m_LocalChanged = true;
    MoveListener* m_MoveListener = nullptr;
    // Where the engine keeps this object in its list.
    std::size_t m_EngineSlot = 0;
    LifeOwner m_Life;
};

} // namespace engine
