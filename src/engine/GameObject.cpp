/*
 * Maintains the tree of scene objects: their links, their active state and their world transforms.
 * The engine owns the objects, while parents and scenes hold plain pointers, so destroying one
 * unlinks and marks it and leaves its release to the engine. Activity is pushed down the tree as
 * soon as it changes, with components told on the way. World matrices work the other way round:
 * they are pulled up to date from the root when somebody asks.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : m_Name(std::move(name)), m_Scene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Get().NewObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (object == nullptr || object->m_Destroyed) {
        return;
    }
    object->RemoveFromParent();
    object->DestroyRecursive();
}

// The mark is set first, so a nested Destroy of this object returns at once. Components go before
// children, and the life token is killed only after both.
void GameObject::DestroyRecursive() {
    m_Destroyed = true;
    for (auto& component : m_Components) {
        component->DestroyNow();
    }
    for (GameObject* child : m_Children) {
        child->m_Parent = nullptr;
        child->DestroyRecursive();
    }
    m_Children.clear();
    m_Life.Kill();
    Engine::Get().OnObjectDestroyed(this);
}

// A root leaves its scene's list but keeps m_Scene, which SetParent(nullptr) needs to add it back
// as a root.
void GameObject::RemoveFromParent() {
    if (m_Parent != nullptr) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_Parent = nullptr;
    } else if (m_Scene != nullptr) {
        m_Scene->RemoveRoot(this);
    }
}

namespace {
// "a/b/c" gives "a" and leaves "b/c"; a path without a slash leaves an empty rest, which tells the
// callers that this is the last name.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}
} // namespace

GameObject* GameObject::Find(std::string_view path) {
    std::string_view rest;
    std::string_view rootName = FirstSegment(path, rest);
    Engine& engine = Engine::Get();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (GameObject* root : scene->Roots()) {
            if (root->m_Name != rootName) {
                continue;
            }
            if (rest.empty()) {
                return root;
            }
            if (GameObject* found = root->FindChild(rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Siblings may share a name: if the rest of the path is not found under the first match, the
// search goes on to the next.
GameObject* GameObject::FindChild(std::string_view path) const {
    std::string_view rest;
    std::string_view name = FirstSegment(path, rest);
    for (GameObject* child : m_Children) {
        if (child->m_Name != name) {
            continue;
        }
        if (rest.empty()) {
            return child;
        }
        if (GameObject* found = child->FindChild(rest)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::Root() {
    GameObject* object = this;
    while (object->m_Parent != nullptr) {
        object = object->m_Parent;
    }
    return object;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    UpdateActiveInHierarchy(m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool nowActive = parentActive && m_ActiveSelf;
    // Descendants depend on this object only through this value, so if it stays the same the whole
    // subtree can be skipped.
    if (nowActive == m_ActiveInHierarchy) {
        return;
    }
    m_ActiveInHierarchy = nowActive;
    // Components are told in order; a callback may change the hierarchy, so walk copies.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        // Fetched by index on each pass, since a callback that attaches a component may reallocate
        // the list.
        Component* component = m_Components[i].get();
        if (nowActive) {
            component->BecomeLive();
        } else {
            component->BecomeDead();
        }
    }
    auto children = m_Children;
    for (GameObject* child : children) {
        if (!child->m_Destroyed) {
            // Passes the member rather than nowActive, as a callback may have switched this object
            // again in the meantime.
            child->UpdateActiveInHierarchy(m_ActiveInHierarchy);
        }
    }
}

namespace {
std::uint64_t s_Reparents = 0;
} // namespace

std::uint64_t GameObject::ReparentCount() {
    return s_Reparents;
}

// The local transform is kept, so the object moves in the world: local (1, 0, 0) under an
// unrotated, unscaled parent at (10, 0, 0) ends up at (11, 0, 0).
void GameObject::SetParent(GameObject* parent) {
    if (parent == m_Parent || parent == this) {
        return;
    }
    RemoveFromParent();
    m_LocalChanged = true;
    ++s_Reparents;
    if (parent != nullptr) {
        m_Scene = parent->m_Scene;
        m_Parent = parent;
        parent->m_Children.push_back(this);
    } else {
        m_Scene->AddRoot(this);
    }
    UpdateActiveInHierarchy(m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->Roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index counts among the other siblings. In A, B, C, moving
    // A to 1 gives B, A, C, and any index from 2 up puts it last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(m_Children.size() + 1'000'000));
}

void GameObject::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 GameObject::LocalEulerAngles() const {
    // The angles may differ from those set, since several triples describe the same rotation.
    return glm::degrees(glm::eulerAngles(m_LocalRotation));
}

namespace {
// Stamps only need to differ from every earlier one, so one counter serves all engines.
std::uint64_t s_LastWorldStamp = 0;
} // namespace

// A moved parent does not notify its children; each compares stamps when next asked. If a child
// last saw parent stamp 7 and the parent has since been rebuilt as 12, the child rebuilds and
// takes a newer stamp, which its own children will notice in turn. Stamp 0 means never built, or
// no parent.
std::uint64_t GameObject::RefreshWorld() const {
    const std::uint64_t parentStamp = m_Parent ? m_Parent->RefreshWorld() : 0;
    if (m_LocalChanged || parentStamp != m_ParentStampSeen || m_WorldStamp == 0) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                          glm::scale(glm::mat4(1.0f), m_LocalScale);
        m_World = m_Parent ? m_Parent->m_World * local : local;
        m_ParentStampSeen = parentStamp;
        m_LocalChanged = false;
        m_WorldStamp = ++s_LastWorldStamp;
    }
    return m_WorldStamp;
}

const glm::mat4& GameObject::LocalToWorld() const {
    RefreshWorld();
    return m_World;
}

const glm::mat4& GameObject::WorldToLocal() const {
    // The inverse is costly, so it is computed only on request and kept until the world stamp
    // changes.
    if (RefreshWorld() != m_InverseStamp) {
        m_WorldInverse = glm::inverse(m_World);
        m_InverseStamp = m_WorldStamp;
    }
    return m_WorldInverse;
}

glm::vec3 GameObject::Position() const {
    return m_Parent ? glm::vec3(m_Parent->LocalToWorld() * glm::vec4(m_LocalPosition, 1.0f))
                    : m_LocalPosition;
}

void GameObject::SetPosition(const glm::vec3& position) {
    // The parent's inverse turns the world point into a local one: under a plain parent at (10, 0,
    // 0), world (12, 0, 0) is stored as (2, 0, 0).
    SetLocalPosition(m_Parent ? glm::vec3(m_Parent->WorldToLocal() * glm::vec4(position, 1.0f)) : position);
}

glm::quat GameObject::Rotation() const {
    // Taken from the rotations alone, so an object that turns as it moves (every vehicle, every
    // frame) does not rebuild its world matrix to be asked which way it faces.
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void GameObject::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry are set before the engine hears of the component or it goes
    // live. On an inactive object, going live waits for UpdateActiveInHierarchy.
    raw->m_Owner = this;
    m_Components.push_back(std::move(component));
    Engine::Get().RegisterComponent(raw);
    if (m_ActiveInHierarchy && !m_Destroyed) {
        raw->BecomeLive();
    }
}

bool GameObject::IsComponentDestroyed(const Component& component) {
    return component.IsDestroyed();
}

} // namespace engine
