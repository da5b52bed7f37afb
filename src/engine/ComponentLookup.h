#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LifeToken.h"

#include <cstddef>

namespace engine {

// The component of type T of an object that is asked for often (a parent's rectangle, a
// canvas): looked up again only when the object differs, its components were added or removed,
// or the one found was destroyed, so a per-frame path needs no dynamic_cast.
template <typename T>
class ComponentLookup {
public:
    T* Of(const GameObject* object) const {
        if (object == nullptr) {
            return nullptr;
        }
        if (object != m_Object || object->Components().size() != m_ComponentCount ||
            (m_Found != nullptr && !m_FoundLife.IsAlive())) {
            m_Object = object;
            m_ComponentCount = object->Components().size();
            m_Found = object->GetComponent<T>();
            m_FoundLife = m_Found != nullptr ? m_Found->Life() : LifeToken();
        }
        return m_Found;
    }

private:
    mutable const GameObject* m_Object = nullptr;
    mutable std::size_t m_ComponentCount = 0;
    mutable T* m_Found = nullptr;
    mutable LifeToken m_FoundLife;
};

} // namespace engine
