#pragma once

#include <string_view>

// The phone's native side as the game sees it: adverts, purchases, the store review, analytics and
// privacy consent. A native side answers later through Platform's incoming methods (VideoReward,
// PayResult, RateUsSuccess, SetNoAvailState), never by return value. The desktop and headless runs
// install stand-ins; without one every call does nothing and every query answers false or 0.
class NativeSide {
public:
    virtual ~NativeSide() = default;

    virtual bool IsDebug() const = 0;
    virtual void SetPrivacy(bool state) = 0;
    virtual void AdjustEvent(std::string_view token) = 0;
    virtual void AdjustEvent(std::string_view token, float value) = 0;
    virtual void ShowInAppReview() = 0;
    virtual int GetOSVersion() const = 0;
    virtual void ShowBanner(bool state) = 0;
    virtual bool IsShowVideo() const = 0;
    virtual void ShowVideo() = 0;
    virtual void PurchaseInApp(std::string_view productId) = 0;
    // Called once a frame by the bridge, for stand-ins that answer over time.
    virtual void Update(float /*unscaledDeltaTime*/) {}
    // The back key (Escape on the desktop) was pressed: true when an overlay of the native side's
    // own took it, so the game's panels beneath are left alone.
    virtual bool OnBackKey() { return false; }
};
