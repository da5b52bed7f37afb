/*
 * Animates a body's scale for opening and closing, both over PopSeconds. Only the closing tween is
 * tied to an owner and carries a callback.
 */
#include "ui/PopBody.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace popbody {

void PopIn(engine::GameObject* body) {
    if (body == nullptr) {
        return;
    }
    // The scale is zeroed before the tween starts, so the body does not show at full size first.
    body->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(body, 1.0f, PopSeconds).SetEase(engine::Ease::OutBounce).SetUpdate(true);
}

void PopOut(engine::GameObject* body, const engine::Component& owner, std::function<void()> done) {
    if (body == nullptr) {
        done();
        return;
    }
    engine::Tween::Scale(body, 0.0f, PopSeconds)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .SetOwner(&owner)
        .OnComplete(std::move(done));
}

} // namespace popbody
