#pragma once

#include "engine/Component.h"
#include "platform/NativeSide.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The game's only door to the native side, on the "[Platform]" child of the persistent root.
// Outgoing calls are static; the native side answers through the four incoming methods. Only one
// video and one purchase are pending at a time: a new request replaces the pending action.
class Platform : public engine::Component {
public:
    // The native side this run talks to (the desktop window's, the headless one, a test's); null
    // puts back the silent one, where calls do nothing and queries answer false or 0.
    static void SetNativeSide(std::unique_ptr<NativeSide> native);
    static NativeSide* Native();

    static bool IsDebug();
    static void SetPrivacy(bool state);
    static void AdjustEvent(std::string_view key);
    static void AdjustEvent(std::string_view key, float value);
    static void ShowRateUs();
    static int GetAndroidOSVesion();
    static void ShowBanner(bool state);
    static bool IsShowVideo();
    // Remembers `call` as the reward of the video; it runs only when VideoReward reports the video
    // watched to the end.
    static void ShowVideo(std::function<void()> call);
    // Remembers `call` as the goods of the purchase of `id`; it runs when PayResult reports success.
    static void Pay(std::string_view id, std::function<void(const std::string&)> call);

    // Offers the back key to the native side first; true when it took the press.
    static bool OnBackKey();

    // Incoming, called by the native side.
    static void VideoReward();
    static void PayResult(const std::string& result);
    static void RateUsSuccess(const std::string& data);
    static void SetNoAvailState(const std::string& value);

    // Whether a reward or purchase is waiting for its answer.
    static bool HasPendingVideo();
    static bool HasPendingPay();
    // Forgets the video reward and the purchase waiting for their answers, so a late answer pays
    // nothing (a new game must not receive what the old one asked for).
    static void ForgetPending();
    // Forgets the pending actions and the native side (tests, a fresh run).
    static void ResetState();

    void Update() override;
};
