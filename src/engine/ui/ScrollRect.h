#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine::ui {

class RectTransform;

// Scrolls a content rectangle inside a viewport (by default its own rectangle) by dragging.
// Released, the content glides on (inertia: the speed falls by DecelerationRate per second)
// and, past an end, springs back (Elastic, taking about Elasticity seconds) or stops at the
// end (Clamped). Unrestricted lets it go anywhere. All motion runs on unscaled time.
// The drag handlers are virtual so a scroll view can pass drags on to an outer one.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The viewport, or the scroll rect's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }

    // Content speed in UI units per second.
    glm::vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(glm::vec2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return m_Dragging; }

    // 0 = left / bottom end shown, 1 = right / top end shown.
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // Raised with the normalised position whenever the content moved.
    UiEvent<glm::vec2>& OnValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Configure(const Json& fields);

protected:
    void SetContentAnchoredPosition(glm::vec2 position);
    // How far the content must move to sit inside the viewport if it moved by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void UpdateBounds();

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    float NormalizedOnAxis(int axis);

    RectTransform* m_Content = nullptr;
    LifeToken m_ContentLife;
    RectTransform* m_Viewport = nullptr;
    LifeToken m_ViewportLife;
    std::string m_ContentPath;
    std::string m_ViewportPath;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;

    glm::vec2 m_Velocity{0.0f};
    bool m_Dragging = false;
    glm::vec2 m_PointerStartLocalCursor{0.0f};
    glm::vec2 m_ContentStartPosition{0.0f};
    Rect m_ViewBounds;
    Rect m_ContentBounds;
    Rect m_PrevViewBounds;
    Rect m_PrevContentBounds;
    glm::vec2 m_PrevPosition{0.0f};
    UiEvent<glm::vec2> m_OnValueChanged;
};

} // namespace engine::ui
