/*
 * Forwards the game's requests to whichever native side is installed and brings its answers back.
 * ShowVideo and Pay each park a callback in one shared state, and VideoReward and PayResult take
 * it out again, so a callback runs at most once per request. Outgoing calls check for a missing
 * native side first, which is why the game can run without one.
 */
#include "platform/Platform.h"

#include "core/EventManager.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <utility>

namespace {

struct BridgeState {
    std::unique_ptr<NativeSide> Native;
    std::function<void()> OnVideoCall;
    std::function<void(const std::string&)> OnPayCall;
};

BridgeState& State() {
    // Built on first use, so it does not depend on the order in which static objects of other
    // files are constructed.
    static BridgeState state;
    return state;
}

} // namespace

void Platform::SetNativeSide(std::unique_ptr<NativeSide> native) {
    State().Native = std::move(native);
}

NativeSide* Platform::Native() {
    return State().Native.get();
}

bool Platform::IsDebug() {
    return Native() != nullptr && Native()->IsDebug();
}

void Platform::SetPrivacy(bool state) {
    if (Native() != nullptr) {
        Native()->SetPrivacy(state);
    }
}

void Platform::AdjustEvent(std::string_view key) {
    if (Native() != nullptr) {
        Native()->AdjustEvent(key);
    }
}

void Platform::AdjustEvent(std::string_view key, float value) {
    if (Native() != nullptr) {
        Native()->AdjustEvent(key, value);
    }
}

void Platform::ShowRateUs() {
    if (Native() != nullptr) {
        Native()->ShowInAppReview();
    }
}

int Platform::GetAndroidOSVesion() {
    return Native() != nullptr ? Native()->GetOSVersion() : 0;
}

void Platform::ShowBanner(bool state) {
    if (Native() != nullptr) {
        Native()->ShowBanner(state);
    }
}

bool Platform::IsShowVideo() {
    return Native() != nullptr && Native()->IsShowVideo();
}

void Platform::ShowVideo(std::function<void()> call) {
    // Stored before the native side is called, so an answer given from inside that call already
    // finds its callback. Pay keeps the same order.
    State().OnVideoCall = std::move(call);
    if (Native() != nullptr) {
        Native()->ShowVideo();
    }
}

void Platform::Pay(std::string_view id, std::function<void(const std::string&)> call) {
    State().OnPayCall = std::move(call);
    if (Native() != nullptr) {
        Native()->PurchaseInApp(id);
    }
}

bool Platform::OnBackKey() {
    return Native() != nullptr && Native()->OnBackKey();
}

void Platform::VideoReward() {
    // Taken out before it runs: the reward may well ask for the next video.
    std::function<void()> call = std::exchange(State().OnVideoCall, nullptr);
    if (call) {
        call();
    }
}

void Platform::PayResult(const std::string& result) {
    // Emptied before the call, as in VideoReward: a callback that starts another purchase keeps
    // its new pending action.
    std::function<void(const std::string&)> call = std::exchange(State().OnPayCall, nullptr);
    if (call) {
        call(result);
    }
    // Reached for every answer, also when no callback was waiting.
    GlobalData::Instance().AdjustSave.Pay();
}

void Platform::RateUsSuccess(const std::string& /*data*/) {
    GlobalData& data = GlobalData::Instance();
    data.RecordSave.SetRateUsState(true);
    data.RecordSave.Save();
    EventManager::Send(GameDefine::RateUsEvent);
}

void Platform::SetNoAvailState(const std::string& value) {
    // A case-sensitive search anywhere in the text: "true" and "state=true" both set the flag,
    // while "false", "True" and an empty string clear it.
    GameApp::SetNoAvail(value.find("true") != std::string::npos);
    engine::LogInfo("====>" + value);
}

bool Platform::HasPendingVideo() {
    return static_cast<bool>(State().OnVideoCall);
}

bool Platform::HasPendingPay() {
    return static_cast<bool>(State().OnPayCall);
}

// The native side stays installed; its later answer finds an empty function and skips the call.
void Platform::ForgetPending() {
    State().OnVideoCall = nullptr;
    State().OnPayCall = nullptr;
}

void Platform::ResetState() {
    // Replacing the whole state also destroys the native side, so pointers obtained from Native()
    // dangle afterwards.
    State() = BridgeState{};
}

void Platform::Update() {
    if (Native() != nullptr) {
        Native()->Update(engine::Time::UnscaledDeltaTime());
    }
}
