/*
 * Lends out copies of a template and takes them back for reuse through a queue. The pool keeps no
 * record of lent objects, so Clear reaches only those returned through Put. Life tokens beside the
 * raw pointers reveal objects, or a root, destroyed elsewhere.
 */
#include "ui/ObjectPool.h"

#include "engine/GameObject.h"

namespace corvel::ui {

ObjectPool::ObjectPool(engine::GameObject* root, const std::shared_ptr<const engine::Prefab>& itemTemplate)
    : m_Root(root), m_RootLife(root != nullptr ? root->Life() : engine::LifeToken()) {
    if (itemTemplate != nullptr) {
        // The node is a copy, so switching it off leaves the shared prefab unchanged.
        engine::PrefabNode node = itemTemplate->Root();
        node.Active = false;
        m_Template.emplace(std::move(node));
    }
}

engine::GameObject* ObjectPool::Get() {
    while (!m_Pool.empty()) {
        Entry entry = m_Pool.front();
        m_Pool.pop_front();
        // Dead entries are dropped only here or in Clear, so Count can include them until then.
        if (entry.Life.IsAlive()) {
            return entry.Object;
        }
    }
    if (!m_Template || !m_RootLife.IsAlive()) {
        return nullptr;
    }
    return engine::Prefab::Instantiate(*m_Template, m_Root);
}

void ObjectPool::Put(engine::GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    if (m_RootLife.IsAlive()) {
        object->SetParent(m_Root);
    }
    object->SetActive(false);
    m_Pool.push_back({object, object->Life()});
}

void ObjectPool::Clear() {
    for (const Entry& entry : m_Pool) {
        if (entry.Life.IsAlive()) {
            engine::GameObject::Destroy(entry.Object);
        }
    }
    m_Pool.clear();
}

} // namespace corvel::ui
