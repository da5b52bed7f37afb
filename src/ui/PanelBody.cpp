/*
 * Runs a dialog body's scale between zero and full size, leaving the closing work to the shrink
 * tween's completion callback.
 */
#include "ui/PanelBody.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace panelbody {

void BounceIn(engine::GameObject* body) {
    if (body == nullptr) {
        return;
    }
    // Zeroing the scale first makes the bounce start from nothing, whatever scale the body had.
    body->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(body, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce).SetUpdate(true);
}

void ShrinkAway(engine::GameObject* body, const engine::Component& owner, std::function<void()> closed) {
    if (body == nullptr) {
        closed();
        return;
    }
    engine::Tween::Scale(body, 0.0f, 0.5f)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .SetOwner(&owner)
        .OnComplete(std::move(closed));
}

} // namespace panelbody
