#include "boosts/BoostPanelBody.h"

#include "platform/Platform.h"
#include "ui/PanelBody.h"

namespace boosts {

void ShowBody(engine::GameObject* body) {
    Platform::ShowBanner(true);
    panelbody::BounceIn(body);
}

void HideBody(engine::GameObject* body, const engine::Component& owner, std::function<void()> closed) {
    Platform::ShowBanner(false);
    panelbody::ShrinkAway(body, owner, std::move(closed));
}

} // namespace boosts
