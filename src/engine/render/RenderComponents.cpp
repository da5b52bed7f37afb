#include "engine/render/RenderComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"

namespace engine {

void RegisterRenderComponents() {
    // Called for every prefab instantiated; the registry may have been cleared since the last one.
    if (ComponentRegistry::Find("MeshRenderer") != nullptr) {
        return;
    }
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<TextMesh3D>("TextMesh3D");
}

} // namespace engine
