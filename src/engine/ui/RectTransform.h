#pragma once

#include "engine/Component.h"
#include "engine/ComponentLookup.h"
#include "engine/Json.h"
#include "engine/ui/Geometry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>

namespace engine::ui {

class Canvas;

// The rectangle of a UI object, placed inside its parent's rectangle by anchors and a pivot.
//
// Anchors (0..1 of the parent's size) fix the reference corners; the pivot (0..1 of this
// rectangle) is the point that sits at the anchored position and that scale and rotation turn
// around. Size = (AnchorMax - AnchorMin) * parent size + SizeDelta.
//
// The object's local position is kept equal to the pivot's place in the parent's space, so
// GameObject::LocalToWorld() maps UI space to screen pixels. Code (a tween) that moves the
// object's local position moves the anchored position with it. Scale and rotation are the
// object's own.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    glm::vec2 Pivot() const { return m_Pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(glm::vec2 anchor) { m_AnchorMin = anchor; }
    void SetAnchorMax(glm::vec2 anchor) { m_AnchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        m_AnchorMin = min;
        m_AnchorMax = max;
    }
    void SetPivot(glm::vec2 pivot) { m_Pivot = pivot; }
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 sizeDelta) { m_SizeDelta = sizeDelta; }

    // Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Fills the parent: anchors (0,0)-(1,1) and both offsets 0.
    void Stretch();
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this object's own space (the pivot is the origin).
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size; }

    // From this rectangle's space to screen pixels, and back (nullopt when scaled to nothing).
    glm::mat4 LocalToScreen() const;
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    // The screen-space bounding box of the rectangle.
    Rect ScreenRect() const;
    glm::vec2 ScreenCenter() const;
    // Moves the anchored position so that the pivot lands on a screen point.
    void SetScreenPosition(glm::vec2 screenPoint);

    // The RectTransform of the parent object, or null at the top of a UI tree.
    RectTransform* ParentRect() const;
    // Brings the object's local position up to date with the anchors (the canvas does this
    // every frame for the whole tree).
    void SyncLocalPosition() const;

    void Configure(const Json& fields);

private:
    glm::vec2 ParentSize() const;
    Rect ParentLocalRect() const;

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    mutable glm::vec2 m_AnchoredPosition{0.0f};
    glm::vec2 m_SizeDelta{100.0f};
    // The local position last written, to notice when something else moved the object.
    mutable std::optional<glm::vec2> m_WrittenPosition;
    ComponentLookup<RectTransform> m_ParentRect;
    ComponentLookup<Canvas> m_Canvas;
};

// The RectTransform of an object, added when it has none.
RectTransform& RectOf(GameObject& object);
// Creates a UI object (with a RectTransform) under a parent.
GameObject* CreateUiObject(std::string name, GameObject* parent);
// The screen-space centre of a UI object: where a test taps it.
glm::vec2 ScreenCenterOf(const GameObject& object);

} // namespace engine::ui
