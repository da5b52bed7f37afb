/*
 * Passes the outcome of the offer to the callback found in the panel's data, true once rewarded
 * and false when declined.
 */
#include "boosts/UIAddSpeedPanel.h"

#include "audio/AudioManager.h"
#include "engine/Log.h"

void UIAddSpeedPanel::Start() {
    if (const auto* call = PanelAttr() ? PanelAttr()->DataAs<std::function<void(bool)>>() : nullptr) {
        m_AddSpeedCall = *call;
    } else {
        engine::LogWarning("the speed-up panel was opened without its result callback");
    }
    // Runs with or without a callback, so the panel still opens when its data is missing.
    UIRewardOfferPanel::Start();
}

void UIAddSpeedPanel::OnVideoCallFunc() {
    AudioManager::PlaySound("building_complete");
    if (m_AddSpeedCall) {
        m_AddSpeedCall(true);
    }
    Close();
}

void UIAddSpeedPanel::OnDeclined() {
    if (m_AddSpeedCall) {
        m_AddSpeedCall(false);
    }
}
