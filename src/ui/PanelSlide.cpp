#include "ui/PanelSlide.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace panelslide {

namespace {

glm::vec3 HalfScreenDown() {
    return {0.0f, -static_cast<float>(engine::ui::Screen::Size().y) * 0.5f, 0.0f};
}

} // namespace

void SlideIn(engine::GameObject* body) {
    if (body == nullptr) {
        return;
    }
    // Where the anchors put the body: the canvas has not laid it out yet in the frame it opens.
    engine::ui::RectOf(*body).SyncLocalPosition();
    const glm::vec3 rest = body->LocalPosition();
    body->SetLocalPosition(rest + HalfScreenDown());
    engine::Tween::LocalMove(body, rest, SlideSeconds).SetEase(engine::Ease::OutExpo).SetUpdate(true);
}

void SlideOut(engine::GameObject* body, const engine::Component& owner, std::function<void()> done) {
    if (body == nullptr) {
        done();
        return;
    }
    engine::Tween::KillAll(body);
    engine::Tween::LocalMove(body, body->LocalPosition() + HalfScreenDown(), SlideSeconds)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .SetOwner(&owner)
        .OnComplete(std::move(done));
}

} // namespace panelslide
