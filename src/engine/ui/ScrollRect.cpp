/*
 * Turns drags and leftover speed into changes of the content's anchored position. Each step first
 * calls UpdateBounds, which measures content and viewport in the viewport's own space, then
 * CalculateOffset, which tells how far the content is from covering the view. The drag handlers
 * place the content directly while a drag lasts, and LateUpdate measures its speed meanwhile.
 * After release LateUpdate uses that speed to glide, spring back or stop, and raises the change
 * event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmoothDamp.h"

#include <cmath>

namespace engine::ui {

namespace {

// How far an over-stretched content follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize but never reaches it. Stretched 100 in a view of 200: 100 *
    // 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 is about 43.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

} // namespace

RectTransform* ScrollRect::Content() const {
    // The token is asked before the pointer is handed out, so callers get null once the content is
    // destroyed and must check for it.
    return m_ContentLife.IsAlive() ? m_Content : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    m_Content = content;
    m_ContentLife = content ? content->Life() : LifeToken();
}

RectTransform* ScrollRect::Viewport() const {
    if (m_ViewportLife.IsAlive() && m_Viewport != nullptr) {
        return m_Viewport;
    }
    return Owner()->GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    m_Viewport = viewport;
    m_ViewportLife = viewport ? viewport->Life() : LifeToken();
}

void ScrollRect::Awake() {
    RectOf(*Owner());
    auto resolve = [this](const std::string& path) -> RectTransform* {
        GameObject* object = path.empty() ? nullptr : Owner()->FindChild(path);
        return object ? &RectOf(*object) : nullptr;
    };
    // Content already set from code wins over the configured path. A configured viewport path
    // replaces whatever was set, and if it finds nothing, Viewport() falls back to the owner's
    // rectangle.
    if (Content() == nullptr && !m_ContentPath.empty()) {
        SetContent(resolve(m_ContentPath));
    }
    if (!m_ViewportPath.empty()) {
        SetViewport(resolve(m_ViewportPath));
    }
}

void ScrollRect::OnDisable() {
    // Without this a drag cut short by disabling would still count after enabling, and LateUpdate
    // would neither glide nor spring back.
    m_Dragging = false;
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    m_ViewBounds = view->LocalRect();
    if (content == nullptr) {
        m_ContentBounds = {};
        return;
    }
    // The content's corners seen from the viewport.
    glm::mat4 toScreen = content->LocalToScreen();
    // All four corners are converted, not just two, because a rotated content can have its
    // extremes at any of them; the result is the box around them.
    Rect local = content->LocalRect();
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    for (glm::vec2 corner : {local.Min, local.Max(), glm::vec2(local.Min.x, local.Max().y),
                             glm::vec2(local.Max().x, local.Min.y)}) {
        auto inView = view->ScreenToLocal(glm::vec2(toScreen * glm::vec4(corner, 0.0f, 1.0f)));
        if (!inView) {
            m_ContentBounds = {};
            return;
        }
        min = glm::min(min, *inView);
        max = glm::max(max, *inView);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    glm::vec2 size = max - min;
    glm::vec2 centre = (min + max) * 0.5f;
    glm::vec2 excess = m_ViewBounds.Size - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // The padding goes to the side away from the pivot. With a view of 0..100, content at
            // 0..40 and pivot 0, the excess is 60 and the centre moves from 20 to 50, giving
            // bounds 0..100: content resting at its pivot's edge needs no correction.
            centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
            size[axis] = m_ViewBounds.Size[axis];
        }
    }
    m_ContentBounds = {centre - size * 0.5f, size};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (m_MovementType == MovementType::Unrestricted) {
        return offset;
    }
    glm::vec2 min = m_ContentBounds.Min + delta;
    glm::vec2 max = m_ContentBounds.Max() + delta;
    const bool enabled[] = {m_Horizontal, m_Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) {
            continue;
        }
        // View 0..100: content at 10..310 leaves a gap of 10 at the low end, so the offset is -10;
        // content at -250..50 leaves 50 at the high end, so it is +50. Both gaps cannot be open at
        // once, since UpdateBounds makes the content at least view-sized. The 0.001 margin ignores
        // rounding noise.
        float minOffset = m_ViewBounds.Min[axis] - min[axis];
        float maxOffset = m_ViewBounds.Max()[axis] - max[axis];
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    glm::vec2 current = content->AnchoredPosition();
    // A locked axis keeps its present value, so callers can pass a full position without checking
    // the flags.
    if (!m_Horizontal) {
        position.x = current.x;
    }
    if (!m_Vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        // The bounds describe the content's old place after a move, so they are measured again
        // before anyone reads them.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    // Halts a running glide when a press might become a drag; an over-stretched elastic content
    // still springs back.
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (!IsLive() || content == nullptr) {
        return;
    }
    // The cursor is kept in viewport space, which does not move with the content, so the
    // difference to later positions is the pointer's travel alone.
    auto cursor = Viewport()->ScreenToLocal(data.Position);
    if (!cursor) {
        return;
    }
    UpdateBounds();
    m_PointerStartLocalCursor = *cursor;
    m_ContentStartPosition = content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (!m_Dragging || !IsLive() || content == nullptr) {
        return;
    }
    auto cursor = Viewport()->ScreenToLocal(data.Position);
    if (!cursor) {
        return;
    }
    UpdateBounds();
    // Counted from the start of the drag instead of adding up steps, so nothing drifts and the
    // content meets the pointer again when it returns from beyond an end.
    glm::vec2 position = m_ContentStartPosition + (*cursor - m_PointerStartLocalCursor);
    // The bounds belong to the content's current position, hence the delta is taken from there and
    // not from the drag's start.
    glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The offset has already put the content back at its end; this lets part of the
                // stretch through again. Pulled 100 too far in a view of 200, the offset is -100
                // and the content ends up about 43 past the end.
                position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    // The velocity is left alone: it is what LateUpdate glides on with.
    m_Dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    float deltaTime = Time::UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (deltaTime > 0.0f && !m_Dragging && (offset != glm::vec2(0.0f) || m_Velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Springing back takes precedence over gliding on an axis past its end. SmoothDamp
            // starts from the glide's speed, so the turn is smooth.
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_Velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity, deltaTime);
                m_Velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (m_Inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second, however many frames
                // that took.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, deltaTime);
                if (std::abs(m_Velocity[axis]) < 1.0f) {
                    m_Velocity[axis] = 0.0f;
                }
                position[axis] += m_Velocity[axis] * deltaTime;
            } else {
                m_Velocity[axis] = 0.0f;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // The glide may have passed an end in this frame, so the new position is corrected
            // before it is applied.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && deltaTime > 0.0f) {
        // Must run before m_PrevPosition is renewed below. Blending smooths out uneven pointer
        // movement: a frame of 0.02 s takes over 20% of the new speed, and from 0.1 s on all of
        // it.
        glm::vec2 newVelocity = (content->AnchoredPosition() - m_PrevPosition) / deltaTime;
        m_Velocity += (newVelocity - m_Velocity) * std::min(1.0f, deltaTime * 10.0f);
    }
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->AnchoredPosition() != m_PrevPosition) {
        // Stored before the event is raised, so a move made by a listener differs from these
        // values and is reported in the next LateUpdate.
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = content->AnchoredPosition();
        m_OnValueChanged.Invoke(NormalizedPosition());
    }
}

float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    float hidden = m_ContentBounds.Size[axis] - m_ViewBounds.Size[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) {
        return m_ViewBounds.Min[axis] > m_ContentBounds.Min[axis] + 0.001f ? 1.0f : 0.0f;
    }
    // View 0..100 and content -50..250 hide 200, of which 50 lie before the view: 0.25.
    // Over-stretched content gives values outside 0..1.
    return (m_ViewBounds.Min[axis] - m_ContentBounds.Min[axis]) / hidden;
}

float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}

float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}

glm::vec2 ScrollRect::NormalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    float hidden = m_ContentBounds.Size[axis] - m_ViewBounds.Size[axis];
    // The inverse of NormalizedOnAxis. With view 0..100, content -50..250 and value 1, the low
    // edge belongs at -200, so the content moves by -150.
    float wantedMin = m_ViewBounds.Min[axis] - value * hidden;
    glm::vec2 anchored = content->AnchoredPosition();
    float target = anchored[axis] + wantedMin - m_ContentBounds.Min[axis];
    if (std::abs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        // Goes straight to the content instead of through SetContentAnchoredPosition, so an axis
        // locked for dragging can still be set from code. The speed is cleared so an old glide
        // does not carry it off again.
        content->SetAnchoredPosition(anchored);
        m_Velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::Configure(const Json& json) {
    fields::Read(json, "content", m_ContentPath);
    fields::Read(json, "viewport", m_ViewportPath);
    fields::Read(json, "horizontal", m_Horizontal);
    fields::Read(json, "vertical", m_Vertical);
    fields::ReadEnum(json, "movementType", m_MovementType,
                     {{"Unrestricted", MovementType::Unrestricted},
                      {"Elastic", MovementType::Elastic},
                      {"Clamped", MovementType::Clamped}});
    fields::Read(json, "elasticity", m_Elasticity);
    fields::Read(json, "inertia", m_Inertia);
    fields::Read(json, "decelerationRate", m_DecelerationRate);
}

} // namespace engine::ui
