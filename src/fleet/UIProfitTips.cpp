/*
 * Slides an income notice out and back and keeps a shared list of the notices that are out.
 * ShowTips ends the notice's earlier run, makes room, joins the list and queues the whole show as
 * one sequence owned by the notice, which is what lets KillAll(this) stop it. A finished show, a
 * pull back and destruction all go through FreePlace.
 */
#include "fleet/UIProfitTips.h"

#include "engine/ConfiguredObjects.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <functional>

namespace {

// Rereads the position at every step and writes only x, so a y set by the layout meanwhile is
// kept.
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
    FreePlace();
}

void UIProfitTips::FreePlace() {
    // Does nothing when the notice is not in the list, so callers need not check first.
    std::erase(m_Showing, this);
}

void UIProfitTips::PullBack() {
    // The sequence has to stop first, or it would move the body again after the reset.
    engine::Tween::KillAll(this);
    glm::vec3 position = m_Body->LocalPosition();
    position.x = 0.0f;
    m_Body->SetLocalPosition(position);
    FreePlace();
}

void UIProfitTips::PlaceShowing() {
    for (std::size_t place = 0; place < m_Showing.size(); ++place) {
        m_Showing[place]->Owner()->SetSiblingIndex(static_cast<int>(place));
    }
}

void UIProfitTips::ShowTips(float delay) {
    engine::GameObject* body = m_Body;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*body));
    // A notice still out from an earlier show starts over as the newest.
    engine::Tween::KillAll(this);
    // Leaves the list before the count: with three out and this one among them, two remain and no
    // other notice is pulled back.
    FreePlace();
    if (static_cast<int>(m_Showing.size()) >= MaxShown) {
        // PullBack removes the oldest from the list, so three become two and the push below makes
        // three again.
        m_Showing.front()->PullBack();
    }
    m_Showing.push_back(this);
    PlaceShowing();
    const float width = engine::ui::RectOf(*Owner()).Size().x;
    engine::TweenSequence::Create()
        .AppendInterval(delay)
        .Append(SlideLocalX(body, width, engine::Ease::OutQuad))
        .AppendInterval(StaySeconds)
        .Append(SlideLocalX(body, 0.0f, engine::Ease::InQuad))
        .AppendCallback([this] { FreePlace(); })
        .SetOwner(this);
}

void UIProfitTips::ConfigureTips(const engine::Json& json) {
    engine::ui::fields::Read(json, "body", m_BodyPath);
}
