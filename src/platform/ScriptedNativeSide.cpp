/*
 * Records each request and marks it due, then answers through Platform's incoming methods on the
 * next Update, never inside the request itself.
 */
#include "platform/ScriptedNativeSide.h"

#include "platform/AnalyticsLog.h"
#include "platform/Platform.h"

#include <utility>

void ScriptedNativeSide::AdjustEvent(std::string_view token) {
    AnalyticsLog::AdjustEvent(token);
}

void ScriptedNativeSide::AdjustEvent(std::string_view token, float /*value*/) {
    AnalyticsLog::AdjustEvent(token);
}

void ScriptedNativeSide::ShowInAppReview() {
    ++Reviews;
    m_ReviewDue = AnswerReviews;
}

void ScriptedNativeSide::ShowVideo() {
    ++VideosShown;
    m_VideoDue = AnswerVideos;
}

void ScriptedNativeSide::PurchaseInApp(std::string_view productId) {
    Purchases.emplace_back(productId);
    if (AnswerPurchases) {
        m_PurchasesDue.emplace_back(productId);
    }
}

void ScriptedNativeSide::Update(float /*unscaledDeltaTime*/) {
    if (std::exchange(m_VideoDue, false)) {
        Platform::VideoReward();
    }
    // The list is swapped out before the loop, so a purchase made by a callback lands in the
    // emptied member and waits for the next Update instead of changing the vector being walked.
    for (const std::string& id : std::exchange(m_PurchasesDue, {})) {
        Platform::PayResult(id);
    }
    if (std::exchange(m_ReviewDue, false)) {
        Platform::RateUsSuccess("");
    }
}
