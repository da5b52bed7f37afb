#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Mesh.h"

#include <glm/vec2.hpp>

namespace engine::ui {

class RectTransform;

// Something a UI object draws inside its rectangle (an image, a text). It also decides whether
// a pointer at a point hits the object.
class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    // A multiplier on top of the colour, used by button transitions.
    Color Tint() const { return m_Tint; }
    void SetTint(const Color& tint) { m_Tint = tint; }
    // Drawn desaturated (a disabled look).
    bool IsGray() const { return m_Gray; }
    void SetGray(bool gray) { m_Gray = gray; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    RectTransform& Rect() const;

    // Fills `mesh` with what to draw for the rectangle `rect` (in the object's own space);
    // `pixelsPerUnit` is the canvas scale, for graphics that rasterise (text).
    virtual void PopulateMesh(UIMesh& mesh, const ui::Rect& rect, float pixelsPerUnit) const = 0;
    // Asked after the point (in the object's own space) fell inside the rectangle.
    virtual bool IsRaycastLocationValid(glm::vec2 localPoint) const;
    // The mesh with every live mesh effect of the object applied.
    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) const;

    // Natural size for layout (an image's sprite size, a text's extent); negative = none.
    virtual glm::vec2 PreferredSize() const { return glm::vec2(-1.0f); }

    void Awake() override;

protected:
    void ConfigureGraphic(const Json& fields);

private:
    Color m_Color = White;
    Color m_Tint = White;
    bool m_Gray = false;
    bool m_RaycastTarget = true;
};

// A component that changes what the graphic on its object draws before it is drawn: its vertices
// (a colour gradient over a text) or the shape cut from them (a hole).
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<UIVertex>& /*vertices*/) const {}
    virtual void ModifyShape(UIMesh& /*mesh*/) const {}
};

} // namespace engine::ui
