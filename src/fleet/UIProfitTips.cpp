#include "fleet/UIProfitTips.h"

#include "engine/ConfiguredObjects.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace {

engine::Tween SlideLocalX(engine::GameObject* body, float x, engine::Ease ease) {
    return engine::Tween::To<float>([body] { return body->LocalPosition().x; },
                                    [body](float value) {
                                        glm::vec3 position = body->LocalPosition();
                                        position.x = value;
                                        body->SetLocalPosition(position);
                                    },
                                    x, UIProfitTips::SlideSeconds)
        .SetEase(ease)
        .SetTarget(body);
}

} // namespace

void UIProfitTips::Awake() {
    m_Body = m_BodyPath.empty() ? Owner() : engine::ObjectAt(*Owner(), m_BodyPath, "income notice");
    if (m_Body == nullptr) {
        m_Body = Owner();
    }
}

void UIProfitTips::OnDestroy() {
    if (m_IsShowing) {
        --m_CurShowCount;
        m_IsShowing = false;
    }
}

void UIProfitTips::ShowTips(float delay) {
    engine::GameObject* body = m_Body;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*body));
    // A notice still out from an earlier show starts over from its place.
    engine::Tween::KillAll(this);
    if (!m_IsShowing) {
        Owner()->SetSiblingIndex(m_CurShowCount);
        ++m_CurShowCount;
        m_IsShowing = true;
    }
    const float width = engine::ui::RectOf(*Owner()).Size().x;
    engine::TweenSequence::Create()
        .AppendInterval(delay)
        .Append(SlideLocalX(body, width, engine::Ease::OutQuad))
        .AppendInterval(StaySeconds)
        .Append(SlideLocalX(body, 0.0f, engine::Ease::InQuad))
        .AppendCallback([this] {
            --m_CurShowCount;
            m_IsShowing = false;
        })
        .SetOwner(this);
}

void UIProfitTips::ConfigureTips(const engine::Json& json) {
    engine::ui::fields::Read(json, "body", m_BodyPath);
}
