/*
 * Pairs a panel body's pop animation with the banner: shown as the body opens, hidden as it starts
 * to close.
 */
#include "boosts/BoostPanelBody.h"

#include "platform/Platform.h"
#include "ui/PopBody.h"

namespace boosts {

void ShowBody(engine::GameObject* body) {
    Platform::ShowBanner(true);
    popbody::PopIn(body);
}

void HideBody(engine::GameObject* body, const engine::Component& owner, std::function<void()> closed) {
    Platform::ShowBanner(false);
    popbody::PopOut(body, owner, std::move(closed));
}

} // namespace boosts
