/*
 * Turns time away into gold and pays it out through one of four buttons. Start fixes the offer in
 * m_GoldProfit; the two raises count that number up before PayOut, the plain button goes to PayOut
 * directly, and the hire button credits the gold itself and opens the shop. m_IsPaying is raised
 * before any gold is credited and is not lowered again, so one panel pays at most once.
 * OfflineStats takes the offer before a raise and the payment after it.
 */
#include "boosts/UIOfflineProfitPanel.h"

#include "audio/AudioManager.h"
#include "boosts/OfflineStats.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "data/GameDefine.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "platform/RewardRequest.h"
#include "ui/FlyReward.h"
#include "ui/NextGiftPack.h"
#include "ui/UICreateTipsData.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "ui/UITipsPanel.h"

#include <algorithm>
#include <any>
#include <memory>

using corvel::ui::manager::UIManager;
using GameDefine::GameProp;

namespace {

constexpr std::string_view Context = "UIOfflineProfitPanel";

void SendPropChanged(GameProp prop) {
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(prop));
}

} // namespace

engine::Decimal UIOfflineProfitPanel::GetOfflineProfit() {
    return GlobalData::GetIncomeFigure() * Decimal(IncomeHours);
}

std::int32_t UIOfflineProfitPanel::OfferFor(std::chrono::seconds away, const engine::Decimal& capHours) {
    const double awayHours = static_cast<double>(away.count()) / 3600.0;
    const double hours = std::min(awayHours, capHours.ToDouble());
    const double offer = hours * static_cast<double>(GetOfflineProfit().Truncate().ToInt64());
    // The clamp comes before the cast because converting a double beyond the int32 range is
    // undefined. It also turns a negative absence into an offer of 0.
    return static_cast<std::int32_t>(std::clamp(offer, 0.0, 2147483647.0));
}

void UIOfflineProfitPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_OfflineTimeText", m_Paths.OfflineTimeText);
    f::Read(fields, "m_OfflineProfitText", m_Paths.OfflineProfitText);
    f::Read(fields, "m_MaxOfflineTimeText", m_Paths.MaxOfflineTimeText);
    f::Read(fields, "m_NoTouch", m_Paths.NoTouch);
    f::Read(fields, "m_FlyStartPos", m_Paths.FlyStartPos);
    f::Read(fields, "m_OneDotFiveBtn", m_Paths.OneDotFiveBtn);
    f::Read(fields, "m_DoubleBtn", m_Paths.DoubleBtn);
    f::Read(fields, "m_OkBtn", m_Paths.OkBtn);
    f::Read(fields, "m_HireBtn", m_Paths.HireBtn);
    f::Read(fields, "m_AdsTicket", m_AdsTicket);
    f::Read(fields, "m_GemsCount", m_GemsCount);
}

void UIOfflineProfitPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_OfflineTimeText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.OfflineTimeText, Context);
    m_OfflineProfitText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.OfflineProfitText, Context);
    m_MaxOfflineTimeText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.MaxOfflineTimeText, Context);
    m_NoTouch = engine::ObjectAt(root, m_Paths.NoTouch, Context);
    m_FlyStartPos = engine::ObjectAt(root, m_Paths.FlyStartPos, Context);
    // Ties each path to its handler, so a new button needs a row here as well as its path in
    // Configure.
    const std::pair<const std::string*, void (UIOfflineProfitPanel::*)()> buttons[] = {
        {&m_Paths.OneDotFiveBtn, &UIOfflineProfitPanel::OnClickedOneDotFiveBtn},
        {&m_Paths.DoubleBtn, &UIOfflineProfitPanel::OnClickedDoubleBtn},
        {&m_Paths.OkBtn, &UIOfflineProfitPanel::OnClickedOkBtn},
        {&m_Paths.HireBtn, &UIOfflineProfitPanel::OnClickedHireBtn},
    };
    for (const auto& [path, handler] : buttons) {
        if (auto* button = engine::ComponentAt<engine::ui::Button>(root, *path, Context)) {
            // The member pointer is copied into the listener, which outlives this local table.
            button->OnClick().AddListener([this, handler = handler] { (this->*handler)(); }, Life());
        }
    }
}

void UIOfflineProfitPanel::Start() {
    if (m_NoTouch != nullptr) {
        m_NoTouch->SetActive(false);
    }
    // Without data the absence stays at zero, so the offer is 0 and the plain button just closes
    // the panel.
    std::chrono::seconds away{0};
    if (const auto* absence = PanelAttr() ? PanelAttr()->DataAs<std::chrono::seconds>() : nullptr) {
        away = *absence;
    } else {
        engine::LogWarning("the offline profit panel was opened without the time away");
    }
    const Decimal capHours = GlobalData::Instance().RecordSave.GetGamePropCount(GameProp::OfflineTimeProp);
    m_GoldProfit = OfferFor(away, capHours);
    // Counted here because CountUp later overwrites m_GoldProfit with the raised sum.
    OfflineStats::Get().OfferedGold += m_GoldProfit;
    if (m_OfflineTimeText != nullptr) {
        m_OfflineTimeText->SetText(GlobalData::GetGameTimeFormat(away));
    }
    ShowProfit();
    if (m_MaxOfflineTimeText != nullptr) {
        // Only the label is cut to whole hours: a cap of 2.5 reads "2h", while OfferFor still uses
        // 2.5.
        m_MaxOfflineTimeText->SetText(std::to_string(capHours.Truncate().ToInt64()) + "h");
    }
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::offline_video_ad_imp_15);
}

void UIOfflineProfitPanel::ShowProfit() {
    if (m_OfflineProfitText != nullptr) {
        m_OfflineProfitText->SetText("+" + ZstringHelper::FormatMoney(m_GoldProfit));
    }
}

// The flag stops the handlers even if the prefab has no blocker. The blocker is moved to the last
// sibling so that it lies over the rest of its parent's children.
void UIOfflineProfitPanel::Block() {
    m_IsPaying = true;
    if (m_NoTouch != nullptr) {
        m_NoTouch->SetActive(true);
        m_NoTouch->SetAsLastSibling();
    }
}

void UIOfflineProfitPanel::OnClickedOneDotFiveBtn() {
    if (m_IsPaying) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // Nothing is blocked while the request is open, so the other buttons still work if no reward
    // comes. That is why the callback tests m_IsPaying again: another button may have begun paying
    // by then.
    const RewardPath path = RequestReward(m_AdsTicket, [life = Life(), this] {
        if (life.IsAlive() && !m_IsPaying) {
            Block();
            CountUp(1.5f);
        }
    });
    // The click is reported for the video path only, not when the reward is paid for another way.
    if (path == RewardPath::Video) {
        GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::offline_video_ad_click15);
    }
}

void UIOfflineProfitPanel::OnClickedDoubleBtn() {
    if (m_IsPaying) {
        return;
    }
    AudioManager::PlaySound("click_button");
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // Exactly m_GemsCount gems are enough. With fewer, a tip is shown and m_IsPaying stays false,
    // so the player can still choose another button.
    if (save.GetGamePropCount(GameProp::GemstoneProp) < Decimal(m_GemsCount)) {
        const std::int32_t gems = ToInt(GameProp::GemstoneProp);
        if (UIManager* manager = UIManager::Instance()) {
            UICreateTipsData tips;
            tips.PropId = gems;
            tips.Describe = GlobalData::GetLanguage("Tips_Not_" + std::to_string(gems));
            manager->ShowPanelStack(std::make_shared<UITipsAttr>(tips));
        }
        return;
    }
    // Blocking comes before the gems are taken, so a second tap cannot charge them again.
    Block();
    save.AddGamePropCount(GameProp::GemstoneProp, Decimal(-m_GemsCount));
    // Sent after the save has changed, so a listener that reads the count finds the new one.
    SendPropChanged(GameProp::GemstoneProp);
    CountUp(2.0f);
}

void UIOfflineProfitPanel::OnClickedOkBtn() {
    if (m_IsPaying) {
        return;
    }
    // With nothing to pay, the panel closes without a sound, a credit or a flight.
    if (m_GoldProfit <= 0) {
        Close();
        return;
    }
    AudioManager::PlaySound("click_button");
    AudioManager::PlaySound("get_gem");
    Block();
    PayOut();
}

void UIOfflineProfitPanel::OnClickedHireBtn() {
    if (m_IsPaying) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // Sets only the flag, not the blocker, because the panel is destroyed further down in this
    // same call.
    m_IsPaying = true;
    // Repeats the bookkeeping of PayOut without the coin flight, which would need this panel to
    // stay open.
    OfflineStats::Get().PaidGold += m_GoldProfit;
    GlobalData::Instance().RecordSave.AddGamePropCount(GameProp::GoldProp, Decimal(m_GoldProfit));
    SendPropChanged(GameProp::GoldProp);
    if (UIManager* manager = UIManager::Instance()) {
        manager->ShowPanel(std::make_shared<UIShopAttr>(4));
        // This panel is gone after DestroyUI: nothing of it is touched below.
        manager->DestroyUI(PanelAttr().get());
    }
}

// The tween writes into m_GoldProfit itself, so the label follows the count and PayOut finds the
// raised sum. The fraction is dropped: 1001 raised by 1.5 ends at 1501.
void UIOfflineProfitPanel::CountUp(float factor) {
    const std::int32_t end = static_cast<std::int32_t>(static_cast<double>(m_GoldProfit) * factor);
    engine::Tween::To<int>([this] { return m_GoldProfit; },
                           [this](int value) {
                               m_GoldProfit = value;
                               ShowProfit();
                           },
                           end, 1.0f)
        .SetUpdate(true)
        .SetOwner(this)
        .OnComplete([this] {
            // PayOut has to wait for this point; earlier it would credit a number from the middle
            // of the count.
            AudioManager::PlaySound("get_gem");
            // A raise of 0 is still 0, so there is nothing to credit and the panel closes.
            if (m_GoldProfit <= 0) {
                Close();
            } else {
                PayOut();
            }
        });
    // The text's parent is scaled, so whatever shares it grows too. Half a second up and half a
    // second down fill the one second of the count.
    if (m_OfflineProfitText != nullptr && m_OfflineProfitText->Owner()->Parent() != nullptr) {
        engine::GameObject* label = m_OfflineProfitText->Owner()->Parent();
        engine::Tween::Scale(label, 1.25f, 0.5f)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true)
            .SetOwner(this)
            .OnComplete([label, this] {
                // Started from the completion of the first tween, so the two never pull at the
                // scale together.
                engine::Tween::Scale(label, 1.0f, 0.5f)
                    .SetEase(engine::Ease::InSine)
                    .SetUpdate(true)
                    .SetOwner(this);
            });
    }
}

// Pays m_GoldProfit as it stands, so callers must have settled the final sum and called Block
// first.
void UIOfflineProfitPanel::PayOut() {
    // Credited as the coins take off, so a flight that never lands loses nothing.
    OfflineStats::Get().PaidGold += m_GoldProfit;
    GlobalData::Instance().RecordSave.AddGamePropCount(GameProp::GoldProp, Decimal(m_GoldProfit));
    SendPropChanged(GameProp::GoldProp);
    // The bar is looked up only now and may be missing; targets is then null and is handed to
    // FlyReward as it is.
    engine::GameObject* upBar = engine::GameObject::Find(UITipsPanel::UpBarPath);
    const UIFlyPropList* targets = upBar != nullptr ? upBar->GetComponent<UIFlyPropList>() : nullptr;
    const bool flying =
        m_FlyStartPos != nullptr && FlyReward(*Owner(), *m_FlyStartPos, targets, ToInt(GameProp::GoldProp),
                                              m_GoldProfit, [life = Life(), this] {
                                                  if (life.IsAlive()) {
                                                      Close();
                                                  }
                                              });
    // When a flight has started, its landing callback closes the panel; otherwise nothing else
    // would.
    if (!flying) {
        Close();
    }
}

// Removes the panel at once, then shows the next gift pack if there is one. The manager is held in
// a local because it is still needed after this object is gone.
void UIOfflineProfitPanel::Close() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // This panel is gone after DestroyUI: nothing of it is touched below.
    manager->DestroyUI(PanelAttr().get());
    if (auto gift = NextGiftPackAttr()) {
        manager->ShowPanel(gift);
    }
}
