/*
 * Runs a real-money purchase: the store's callback grants the goods, then plays the sound and
 * calls the follow-up, both of which a refused grant skips.
 */
#include "shop/ShopPurchase.h"

#include "audio/AudioManager.h"
#include "engine/Log.h"
#include "platform/Platform.h"

void PayForGoods(const std::string& productId, std::string what, std::function<ActionCheck()> grant,
                 std::function<void()> granted) {
    // The callables outlive this call, so they must own or guard what they use.
    Platform::Pay(productId, [what = std::move(what), grant = std::move(grant),
                              granted = std::move(granted)](const std::string&) {
        const ActionCheck check = grant();
        if (!check.Ok()) {
            engine::LogWarning("a paid " + what + " was not granted: " + check.Reason);
            return;
        }
        AudioManager::PlaySound("get_pack");
        if (granted) {
            granted();
        }
    });
}
