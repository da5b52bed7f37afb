#pragma once

#include "platform/NativeSide.h"

#include <string>
#include <vector>

// The native side of a headless run: a video is always ready and is watched to the end, a purchase
// goes through, a review is given — each answered on the next frame, as a phone answers later.
// Tests switch the answers off to see what the game does when a video is closed early or a
// purchase never comes back.
class ScriptedNativeSide : public NativeSide {
public:
    bool VideoReady = true;
    bool AnswerVideos = true;
    bool AnswerPurchases = true;
    bool AnswerReviews = true;
    bool Debug = false;
    // A system new enough for the in-app review.
    int OSVersion = 33;

    // What the game asked for, in order.
    int VideosShown = 0;
    std::vector<std::string> Purchases;
    int Reviews = 0;
    bool BannerShown = false;
    bool PrivacyAccepted = false;

    bool IsDebug() const override { return Debug; }
    void SetPrivacy(bool state) override { PrivacyAccepted = state; }
    void AdjustEvent(std::string_view token) override;
    void AdjustEvent(std::string_view token, float value) override;
    void ShowInAppReview() override;
    int GetOSVersion() const override { return OSVersion; }
    void ShowBanner(bool state) override { BannerShown = state; }
    bool IsShowVideo() const override { return VideoReady; }
    void ShowVideo() override;
    void PurchaseInApp(std::string_view productId) override;
    void Update(float unscaledDeltaTime) override;

private:
    bool m_VideoDue = false;
    bool m_ReviewDue = false;
    std::vector<std::string> m_PurchasesDue;
};
