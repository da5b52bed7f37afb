/*
 * Answers the hourly reward event by paying the income and showing the amount in a sliding notice.
 * The handler is registered in Awake and removed with the same arguments in OnDestroy, and both
 * also run the base version, which finds the body and frees the place.
 */
#include "fleet/UIRewardTips.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FlightIncome.h"

void UIRewardTips::Awake() {
    UIProfitTips::Awake();
    m_GoldText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_GoldTextPath, "hourly income notice");
    m_TitleText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_TitleTextPath, "hourly income notice");
    EventManager::Add(GameDefine::RewardGoldPropEvent, this, &UIRewardTips::OnRewardGoldProp);
}

void UIRewardTips::OnDestroy() {
    EventManager::Remove(GameDefine::RewardGoldPropEvent, this, &UIRewardTips::OnRewardGoldProp);
    UIProfitTips::OnDestroy();
}

void UIRewardTips::OnRewardGoldProp(const std::any&) {
    AudioManager::PlaySound("earn_money");
    // The payment is made here and its return value is what gets shown; a missing text only hides
    // the amount.
    const std::int64_t amount = FlightIncome::PayHourly();
    if (m_GoldText != nullptr) {
        m_GoldText->SetText("+" + ZstringHelper::FormatMoney(amount));
    }
    if (m_TitleText != nullptr) {
        m_TitleText->SetText(GlobalData::GetLanguage(
            "UpgradePartAttr_" + std::to_string(ToInt(GameDefine::GameProp::RewardGoldProp))));
    }
    // Comes after the texts, because ShowTips rebuilds the layout and then measures the width to
    // slide by.
    ShowTips(ShowDelay);
}

void UIRewardTips::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "goldText", m_GoldTextPath);
    fields::Read(json, "titleText", m_TitleTextPath);
    ConfigureTips(json);
}
