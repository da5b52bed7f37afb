#pragma once

#include "engine/LifeToken.h"
#include "platform/NativeSide.h"

#include <string>

namespace engine {
class GameObject;
}

// The native side of the desktop window. A rewarded video is a full-window break with a countdown
// that reports the reward when it ends (closing it early reports nothing); a purchase asks to
// confirm a test purchase; the review is a small dialog; the banner is a strip at the bottom edge;
// analytics go to analytics.log in the save folder. Everything is drawn on a canvas of its own above
// the game's, made on first use and kept across scenes.
class DesktopNativeSide : public NativeSide {
public:
    // `debug`: the debug tools may open (a debug build, or --debug).
    explicit DesktopNativeSide(bool debug);
    ~DesktopNativeSide() override;

    bool IsDebug() const override { return m_Debug; }
    void SetPrivacy(bool state) override;
    void AdjustEvent(std::string_view token) override;
    void AdjustEvent(std::string_view token, float value) override;
    void ShowInAppReview() override;
    // Its review dialog stands for the phone's in-app review, which needs a system above 20.
    int GetOSVersion() const override { return 33; }
    void ShowBanner(bool state) override;
    bool IsShowVideo() const override;
    void ShowVideo() override;
    void PurchaseInApp(std::string_view productId) override;
    void Update(float unscaledDeltaTime) override;
    // Closes the video break granting nothing, else cancels the purchase, else puts the review off.
    bool OnBackKey() override;

    // The video break on screen and the seconds it has left (tests, screenshots).
    bool IsVideoShowing() const { return m_Video != nullptr; }
    float VideoSecondsLeft() const { return m_VideoLeft; }

private:
    engine::GameObject& Layer();
    engine::GameObject* Open(std::string_view prefab);
    void Close(engine::GameObject*& overlay);
    void ShowCountdown() const;

    bool m_Debug = false;
    engine::GameObject* m_Layer = nullptr;
    engine::LifeToken m_LayerLife;
    engine::GameObject* m_Video = nullptr;
    engine::GameObject* m_Purchase = nullptr;
    engine::GameObject* m_Review = nullptr;
    engine::GameObject* m_Banner = nullptr;
    float m_VideoLeft = 0.0f;
};
