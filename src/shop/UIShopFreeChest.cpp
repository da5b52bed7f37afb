/*
 * Runs a chest that opens free, by key or by video, and keeps its button in step with the way that
 * applies now. ShowState picks the way, stores it in m_BuyType and draws the button; a click then
 * acts on that stored way. Each opening ends in a reveal and another ShowState, since the opening
 * may have changed the way. While the video chest is waiting, the shared shop timer drives the
 * countdown and calls ShowState when it finishes. Quick events from elsewhere take the same
 * opening paths.
 */
#include "shop/UIShopFreeChest.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"
#include "data/AdjustKey.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "platform/RewardRequest.h"
#include "shop/ShopEventArg.h"
#include "shop/ShopReveal.h"
#include "shop/ShopText.h"

#include <cmath>

using GameDefine::GameProp;

namespace {

void RecordAnalytics(std::string_view key) {
    GlobalData::Instance().AdjustSave.RepeatData(key);
}

} // namespace

void UIShopFreeChest::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    // The fields hold plain numbers, so the enumerations pass through ints that start from the
    // current values.
    int chest = ToInt(m_ChestType);
    int key = ToInt(m_KeyType);
    f::Read(fields, "m_ChestType", chest);
    f::Read(fields, "m_KeyType", key);
    m_ChestType = static_cast<GameDefine::ShopChest>(chest);
    m_KeyType = static_cast<GameProp>(key);
    f::Read(fields, "m_KeyCount", m_KeyCount);
    f::Read(fields, "m_BuyBtn", m_BuyBtnPath);
    f::Read(fields, "m_BuyIcon", m_BuyIconPath);
    f::Read(fields, "m_BuyText", m_BuyTextPath);
    f::Read(fields, "m_FreeTimesText", m_FreeTimesTextPath);
    f::Read(fields, "m_FreeTimes", m_FreeTimesPath);
    f::Read(fields, "m_FontScale", m_FontScale);
}

void UIShopFreeChest::Awake() {
    if (auto* buy = engine::ComponentAt<engine::ui::Button>(*Owner(), m_BuyBtnPath, "free chest")) {
        buy->OnClick().AddListener([this] { OnClickedBuyBtn(); }, Life());
    }
    m_BuyIcon = engine::ObjectAt(*Owner(), m_BuyIconPath, "free chest");
    m_BuyText = engine::ObjectAt(*Owner(), m_BuyTextPath, "free chest");
    m_FreeTimesText = engine::ObjectAt(*Owner(), m_FreeTimesTextPath, "free chest");
    // Without a separate holder the label itself is what gets shown and hidden.
    m_FreeTimes =
        m_FreeTimesPath.empty() ? m_FreeTimesText : engine::ObjectAt(*Owner(), m_FreeTimesPath, "free chest");
}

void UIShopFreeChest::OnEnable() {
    // The subscriptions last until OnDestroy, so a repeated enable must not add the handlers
    // again.
    if (m_Subscribed) {
        return;
    }
    m_Subscribed = true;
    EventManager::Add(GameDefine::ShopChestQuickVideo, this, &UIShopFreeChest::OnShopChestQuickVideo);
    EventManager::Add(GameDefine::ShopChestQuickKey, this, &UIShopFreeChest::OnShopChestQuickKey);
}

void UIShopFreeChest::OnDestroy() {
    EventManager::Remove(GameDefine::ShopChestQuickVideo, this, &UIShopFreeChest::OnShopChestQuickVideo);
    EventManager::Remove(GameDefine::ShopChestQuickKey, this, &UIShopFreeChest::OnShopChestQuickKey);
}

void UIShopFreeChest::Start() {
    ShowState();
}

FreeChestAction UIShopFreeChest::Action(BuyType way) const {
    return FreeChestAction{way, m_ChestType, m_KeyType, m_KeyCount};
}

// Free and key states return from the switch; only the video way goes on to the ad button or the
// countdown.
void UIShopFreeChest::ShowState() {
    const RecordSaveData& save = GlobalData::Instance().RecordSave;
    m_BuyType = FreeChestAction::CurrentWay(m_KeyType, m_KeyCount);
    shoptext::SetShown(m_FreeTimes, m_BuyType == BuyType::Free);
    switch (m_BuyType) {
    case BuyType::Free:
        shoptext::SetShown(m_BuyIcon, false);
        SetBuyTextSize(20);
        shoptext::Show(m_BuyText, GlobalData::GetLanguage("Free", LanguageType::Upper));
        // Shows what is left, not what is used: with five free openings and two taken, the label
        // reads 3.
        shoptext::Show(m_FreeTimesText,
                       std::to_string(GameDefine::ShopFreeMax - save.GetShopFreeChestTimes()));
        return;
    case BuyType::Key:
        shoptext::SetShown(m_BuyIcon, true);
        shoptext::ShowIcon(m_BuyIcon, std::to_string(ToInt(m_KeyType)));
        SetBuyTextSize(30);
        shoptext::Show(m_BuyText, std::to_string(m_KeyCount));
        return;
    case BuyType::Video:
        break;
    }
    const std::int32_t wait = FreeChestAction::VideoWaitSeconds();
    // No recorded opening time, or a wait that has run out, means the video can be watched now.
    // Drawing this state also counts as an ad impression.
    if (save.GetShopFreeChestTime() == 0 || wait <= 0) {
        shoptext::SetShown(m_BuyIcon, true);
        shoptext::ShowIcon(m_BuyIcon, "icon_ads");
        SetBuyTextSize(20);
        shoptext::Show(m_BuyText, GlobalData::GetLanguage("Open", LanguageType::Upper));
        RecordAnalytics(AdjustKey::free_plane_video_ad_imp);
        return;
    }
    shoptext::SetShown(m_BuyIcon, false);
    SetBuyTextSize(24);
    // Written at once, so the label is right before the first timer update and even without a
    // TimeManager.
    ShowCountdown(static_cast<float>(wait));
    TimeManager* timers = TimeManager::Instance();
    if (timers == nullptr) {
        return;
    }
    // A newly made timer has none of this item's callbacks, so the flag is cleared to attach them
    // below.
    if (timers->GetTimer(GameDefine::ShopFreeChestTimer) == nullptr) {
        GlobalData::InitShopTimer();
        m_AttachedTimer = false;
    }
    // ShowState can run many times during one countdown; the flag keeps the callbacks from being
    // added each time.
    if (!m_AttachedTimer) {
        m_AttachedTimer = true;
        timers->AddUpdate(GameDefine::ShopFreeChestTimer,
                          TimerUpdate::Bound(this, [this](float seconds) { ShowCountdown(seconds); }));
        timers->AddFinish(GameDefine::ShopFreeChestTimer, TimerFinish::Bound(this, [this] {
                              // Cleared before ShowState, which may start following a new timer
                              // and must not find the flag still set.
                              m_AttachedTimer = false;
                              ShowState();
                          }));
    }
    timers->UpdateTimer(GameDefine::ShopFreeChestTimer);
}

void UIShopFreeChest::SetBuyTextSize(int size) {
    if (auto* text = m_BuyText != nullptr ? m_BuyText->GetComponent<engine::ui::Text>() : nullptr) {
        // Rounded to the nearest whole size: 24 at a scale of 1.3 is 31.2, so 31.
        text->SetFontSize(static_cast<int>(std::lround(static_cast<float>(size) * m_FontScale)));
    }
}

void UIShopFreeChest::ShowCountdown(float seconds) {
    shoptext::Show(m_BuyText, shoptext::Clock(static_cast<std::int32_t>(seconds)));
}

void UIShopFreeChest::OnClickedBuyBtn() {
    AudioManager::PlaySound("click_button");
    GlobalData::Instance().ShopChestValue = 0;
    if (m_BuyType == BuyType::Video) {
        OpenByVideo(true);
        return;
    }
    Reveal(Action(m_BuyType).Apply());
}

// Check comes before the reward request, so a chest that cannot be opened neither starts a video
// nor counts a click. Quick openings pass false and leave the click statistic alone.
void UIShopFreeChest::OpenByVideo(bool recordClick) {
    if (!Action(BuyType::Video).Check().Ok()) {
        return;
    }
    // The action is copied into the callback, so the chest opens and reveals its plane even if
    // this item is gone; only the redraw needs the item alive.
    RequestReward(1, [life = Life(), this, chest = Action(BuyType::Video)] {
        const ChestOpening opening = chest.Apply();
        RevealChestPlane(opening);
        if (life.IsAlive()) {
            ShowState();
        }
    });
    if (recordClick) {
        RecordAnalytics(AdjustKey::free_plane_video_ad_click);
    }
}

void UIShopFreeChest::Reveal(const ChestOpening& opening) {
    RevealChestPlane(opening);
    ShowState();
}

void UIShopFreeChest::OnShopChestQuickVideo(const std::any& arg) {
    // An argument of an unexpected type yields an empty optional, which equals no chest type, so
    // it is ignored like another chest's event.
    if (ShopEventNumber<GameDefine::ShopChest>(arg) != ToInt(m_ChestType)) {
        return;
    }
    GlobalData::Instance().ShopChestValue = 0;
    OpenByVideo(false);
}

void UIShopFreeChest::OnShopChestQuickKey(const std::any& arg) {
    const FreeChestAction chest = Action(BuyType::Key);
    // Both tests come before ShopChestValue is reset, so an event for another chest or a refused
    // key leaves it unchanged.
    if (ShopEventNumber<GameDefine::ShopChest>(arg) != ToInt(m_ChestType) || !chest.Check().Ok()) {
        return;
    }
    GlobalData::Instance().ShopChestValue = 0;
    Reveal(chest.Apply());
}
