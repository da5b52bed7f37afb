#pragma once

#include "engine/LifeToken.h"
#include "engine/Prefab.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
}

namespace corvel::ui {

// Inactive copies of a template, handed out oldest first and made on demand under a root object.
class ObjectPool {
public:
    ObjectPool(engine::GameObject* root, const std::shared_ptr<const engine::Prefab>& itemTemplate);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The oldest pooled object, or a new inactive copy of the template under the root; null
    // without a template or root.
    engine::GameObject* Get();
    // Back under the root, inactive, at the end of the queue; null is ignored.
    void Put(engine::GameObject* object);
    // Destroys every pooled object.
    void Clear();
    std::size_t Count() const { return m_Pool.size(); }

private:
    struct Entry {
        engine::GameObject* Object = nullptr;
        engine::LifeToken Life;
    };

    std::deque<Entry> m_Pool;
    // The template with its root made inactive, so a copy wakes only when it is first used.
    std::optional<engine::Prefab> m_Template;
    engine::GameObject* m_Root = nullptr;
    engine::LifeToken m_RootLife;
};

} // namespace corvel::ui
