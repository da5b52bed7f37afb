/*
 * Works out where a UI rectangle lies from its anchors, pivot and size delta, and keeps the
 * object's local position in step with them. Sizes are computed on request by walking up the
 * parents, so a parent's new size shows at the next query. Setters only store values; the object
 * itself moves at the next SyncLocalPosition, which reading the anchored position or mapping to
 * the screen triggers. That sync also folds in moves made directly on the object, so
 * SetAnchoredPosition runs it before storing a new value.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/JsonFields.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::ui {

RectTransform* RectTransform::ParentRect() const {
    return m_ParentRect.Of(Owner()->Parent());
}

glm::vec2 RectTransform::ParentSize() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : glm::vec2(0.0f);
}

Rect RectTransform::ParentLocalRect() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const {
    // The root has no parent size to build on, so its canvas gets to apply the screen before the
    // size delta is read below.
    if (ParentRect() == nullptr) {
        SyncLocalPosition();
    }
    // With a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 220; a
    // pivot of 0.5 then puts the left edge at -110.
    glm::vec2 size = (m_AnchorMax - m_AnchorMin) * ParentSize() + m_SizeDelta;
    return {-m_Pivot * size, size};
}

void RectTransform::SyncLocalPosition() const {
    RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        // The top of a UI tree is placed by its canvas (or by whoever owns it).
        if (const Canvas* canvas = m_Canvas.Of(Owner())) {
            canvas->ApplyScreen();
        }
        return;
    }
    GameObject& object = *Owner();
    glm::vec3 local = object.LocalPosition();
    // A difference from the last written position is a move made from outside: written x 10 and
    // found x 15 adds 5 to the anchored position. Before the first write there is nothing to
    // compare with, so the object's current position is simply replaced.
    if (m_WrittenPosition && glm::vec2(local) != *m_WrittenPosition) {
        m_AnchoredPosition += glm::vec2(local) - *m_WrittenPosition;
    }
    Rect parentRect = parent->LocalRect();
    // The anchored position counts from the point that lies the pivot's fraction of the way
    // between the anchors. For a parent spanning -200 to 200, anchors 0.25 and 0.75 give x = 0
    // with pivot 0.5 and x = -100 with pivot 0.
    glm::vec2 anchorReference =
        parentRect.Min + parentRect.Size * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
    glm::vec2 position = anchorReference + m_AnchoredPosition;
    // Written only when it moved, so the world stamps below stay put while nothing changes.
    if (glm::vec2(local) != position) {
        object.SetLocalPosition({position, local.z});
    }
    m_WrittenPosition = position;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    SyncLocalPosition();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // Absorbs a pending outside move first; otherwise the next sync would add it on top of the new
    // value.
    SyncLocalPosition();
    m_AnchoredPosition = position;
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - m_SizeDelta * m_Pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_SizeDelta * (1.0f - m_Pivot);
}

// Moves the lower-left corner while the upper-right one stays. With size delta 20, pivot 0.5 and
// position 0 the offsets are -10 and 10; setting the minimum to 0 gives size delta 10 and position
// 5, so the maximum is still 10.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    glm::vec2 change = offset - OffsetMin();
    m_SizeDelta -= change;
    SetAnchoredPosition(AnchoredPosition() + change * (1.0f - m_Pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    glm::vec2 change = offset - OffsetMax();
    m_SizeDelta += change;
    // Growth is shared by the pivot, so OffsetMin keeps its value.
    SetAnchoredPosition(AnchoredPosition() + change * m_Pivot);
}

void RectTransform::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    m_SizeDelta = {0.0f, 0.0f};
    SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // Solves the size formula of LocalRect for the size delta: 220 wanted in a parent of 400 with
    // anchors 0.5 apart stores 20.
    m_SizeDelta[i] = size - ParentSize()[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
}

glm::mat4 RectTransform::LocalToScreen() const {
    SyncLocalPosition();
    RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return Owner()->LocalToWorld();
    }
    const GameObject& object = *Owner();
    glm::mat4 local = glm::translate(glm::mat4(1.0f), object.LocalPosition()) *
                      glm::mat4_cast(object.LocalRotation()) *
                      glm::scale(glm::mat4(1.0f), object.LocalScale());
    // The recursion also syncs each ancestor before its matrix is used, so the result does not
    // depend on an earlier canvas pass.
    return parent->LocalToScreen() * local;
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    glm::mat4 toScreen = LocalToScreen();
    // The rectangle lies in its z = 0 plane; solve the 2D part of the mapping.
    glm::mat2 linear{glm::vec2(toScreen[0]), glm::vec2(toScreen[1])};
    float determinant = glm::determinant(linear);
    // A rectangle scaled to nothing along an axis has no inverse mapping.
    if (std::abs(determinant) < 1e-12f) {
        return std::nullopt;
    }
    return glm::inverse(linear) * (screenPoint - glm::vec2(toScreen[3]));
}

Rect RectTransform::ScreenRect() const {
    glm::mat4 toScreen = LocalToScreen();
    Rect local = LocalRect();
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    // All four corners are mapped because under rotation any of them can be the outermost.
    for (glm::vec2 corner : {local.Min, local.Max(), glm::vec2(local.Min.x, local.Max().y),
                             glm::vec2(local.Max().x, local.Min.y)}) {
        glm::vec2 point = glm::vec2(toScreen * glm::vec4(corner, 0.0f, 1.0f));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

glm::vec2 RectTransform::ScreenCenter() const {
    return glm::vec2(LocalToScreen() * glm::vec4(LocalRect().Center(), 0.0f, 1.0f));
}

void RectTransform::SetScreenPosition(glm::vec2 screenPoint) {
    RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return;
    }
    // The pivot is the origin of local space. Both points are taken into the parent's space, where
    // anchored positions are measured: under a parent scaled by 2, a target 30 pixels to the right
    // moves the position by 15.
    glm::vec2 pivotNow = glm::vec2(LocalToScreen() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    auto from = parent->ScreenToLocal(pivotNow);
    auto to = parent->ScreenToLocal(screenPoint);
    if (from && to) {
        SetAnchoredPosition(AnchoredPosition() + (*to - *from));
    }
}

void RectTransform::Configure(const Json& json) {
    fields::Read(json, "anchorMin", m_AnchorMin);
    fields::Read(json, "anchorMax", m_AnchorMax);
    fields::Read(json, "pivot", m_Pivot);
    fields::Read(json, "sizeDelta", m_SizeDelta);
    fields::Read(json, "anchoredPosition", m_AnchoredPosition);
    // Offsets, when given, override the size and position they imply.
    glm::vec2 offsetMin = m_AnchoredPosition - m_SizeDelta * m_Pivot;
    glm::vec2 offsetMax = m_AnchoredPosition + m_SizeDelta * (1.0f - m_Pivot);
    fields::Read(json, "offsetMin", offsetMin);
    fields::Read(json, "offsetMax", offsetMax);
    // Converts the offsets back using the pivot read above. Size delta 100, pivot 0.5 and position
    // 0 imply -50 and 50; giving offsetMin as -20 leaves size 70 and position 15.
    m_SizeDelta = offsetMax - offsetMin;
    m_AnchoredPosition = offsetMin + m_SizeDelta * m_Pivot;
    // Whatever local position the object has now is not a move of the rectangle.
    m_WrittenPosition.reset();
}

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        return *rect;
    }
    return *object.AddComponent<RectTransform>();
}

GameObject* CreateUiObject(std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

glm::vec2 ScreenCenterOf(const GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->ScreenCenter() : glm::vec2(object.Position());
}

} // namespace engine::ui
