#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine::ui {

template <typename T>
GameObject* FindEventHandler(GameObject* object) {
    for (GameObject* current = object; current != nullptr; current = current->Parent()) {
        for (const auto& component : current->Components()) {
            if (component->IsLive() && dynamic_cast<T*>(component.get()) != nullptr) {
                return current;
            }
        }
    }
    return nullptr;
}

template <typename T, typename Call>
bool ExecuteEvent(GameObject* object, Call&& call) {
    if (object == nullptr || object->IsDestroyed()) {
        return false;
    }
    // Handlers may add or remove components: collect first, and check each is still live.
    std::vector<std::pair<Component*, LifeToken>> handlers;
    for (const auto& component : object->Components()) {
        if (component->IsLive() && dynamic_cast<T*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get(), component->Life());
        }
    }
    for (auto& [component, life] : handlers) {
        if (life.IsAlive() && component->IsLive()) {
            call(*dynamic_cast<T*>(component));
        }
    }
    return !handlers.empty();
}

} // namespace engine::ui
