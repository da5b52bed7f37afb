/*
 * Searches and edits a scene's list of root pointers, which it does not own: FindRoot returns the
 * first of several equal names, and RemoveRoot deletes no object.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace engine {

GameObject* Scene::FindRoot(std::string_view name) const {
    for (GameObject* root : m_Roots) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

void Scene::RemoveRoot(GameObject* object) {
    m_Roots.erase(std::remove(m_Roots.begin(), m_Roots.end(), object), m_Roots.end());
}

} // namespace engine
