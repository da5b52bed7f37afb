/*
 * Moves an offer between x = 0 and one width to the left, on a tween that ignores the game speed.
 */
#include "boosts/SlidingOffer.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace boosts {

namespace {
constexpr float SlideSeconds = 0.25f;

engine::Tween SlideTo(engine::GameObject& offer, float x) {
    return engine::Tween::LocalMove(&offer, glm::vec3(x, offer.LocalPosition().y, 0.0f), SlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true);
}
} // namespace

void SlideOutOffer(engine::GameObject& offer, const engine::Component& owner,
                   std::string_view impressionKey) {
    AudioManager::PlaySound("cashHint");
    // An offer 200 wide ends at x = -200. The key is copied into a string because the caller's
    // view need not live as long as the slide.
    SlideTo(offer, -engine::ui::RectOf(offer).SizeDelta().x)
        .SetOwner(&owner)
        .OnComplete(
            [key = std::string(impressionKey)] { GlobalData::Instance().AdjustSave.RepeatData(key); });
}

// Goes to x = 0 from wherever the offer stands, so a half-finished slide is no special case.
void SlideInOffer(engine::GameObject& offer) {
    SlideTo(offer, 0.0f);
}

} // namespace boosts
