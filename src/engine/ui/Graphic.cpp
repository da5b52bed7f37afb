/*
 * Builds what a UI object draws by letting the concrete graphic fill a mesh for its rectangle and
 * then passing that mesh through the object's live effects.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::Rect() const {
    return RectOf(*Owner());
}

bool Graphic::IsRaycastLocationValid(glm::vec2 /*localPoint*/) const {
    return true;
}

void Graphic::BuildMesh(UIMesh& mesh, float pixelsPerUnit) const {
    mesh.Clear();
    PopulateMesh(mesh, Rect().LocalRect(), pixelsPerUnit);
    // Effects run in component order, each on the result of those before it, so reordering
    // components can change the picture.
    for (const auto& component : Owner()->Components()) {
        if (auto* effect = dynamic_cast<const MeshEffect*>(component.get()); effect && effect->IsLive()) {
            effect->ModifyMesh(mesh.Vertices);
            effect->ModifyShape(mesh);
        }
    }
}

void Graphic::Awake() {
    RectOf(*Owner());
}

void Graphic::ConfigureGraphic(const Json& json) {
    fields::Read(json, "color", m_Color);
    fields::Read(json, "raycastTarget", m_RaycastTarget);
    fields::Read(json, "gray", m_Gray);
}

} // namespace engine::ui
