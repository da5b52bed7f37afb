#include "engine/render/RenderComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"

namespace engine {

void RegisterRenderComponents() {
    static const bool registered = [] {
        ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
        ComponentRegistry::Register<BoxCollider>("BoxCollider");
        ComponentRegistry::Register<Camera>("Camera");
        ComponentRegistry::Register<Light>("Light");
        ComponentRegistry::Register<TextMesh3D>("TextMesh3D");
        return true;
    }();
    (void)registered;
}

} // namespace engine
