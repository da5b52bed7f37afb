/*
 * Looks up a camera by object path and falls back to the main camera both when no object is found
 * and when it carries no Camera.
 */
#include "construction/SceneCamera.h"

#include "construction/ConfigFields.h"
#include "engine/ConfiguredObjects.h"
#include "engine/render/Camera.h"

namespace construction {

engine::Camera* FindSceneCamera(engine::GameObject& from, std::string_view path, std::string_view context) {
    if (engine::GameObject* object = engine::ObjectAt(from, path, context)) {
        if (auto* camera = object->GetComponent<engine::Camera>()) {
            return camera;
        }
    }
    return engine::Camera::Main();
}

} // namespace construction
