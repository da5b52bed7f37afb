/*
 * Works out a sum of gold when the panel starts, shows it, and credits it once the offer is paid.
 * The same m_GoldCount feeds the label, the save and the flying coins, so the three agree. Closing
 * is left to the end of the flight, or happens at once if no flight starts.
 */
#include "boosts/UILoanPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "ui/FlyReward.h"
#include "ui/UIFlyPropList.h"

#include <any>

using GameDefine::GameProp;

void UILoanPanel::Configure(const engine::Json& fields) {
    UIRewardOfferPanel::Configure(fields);
    engine::ui::fields::Read(fields, "m_GoldText", m_GoldTextPath);
    engine::ui::fields::Read(fields, "m_GoldStart", m_GoldStartPath);
}

void UILoanPanel::Awake() {
    UIRewardOfferPanel::Awake();
    m_GoldText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_GoldTextPath, "UILoanPanel");
    m_GoldStart = engine::ObjectAt(*Owner(), m_GoldStartPath, "UILoanPanel");
}

void UILoanPanel::Start() {
    // Two things can be missing: the data itself, or the object it points to. Either way
    // m_FlyPropList stays null.
    if (const auto* upBar = PanelAttr() ? PanelAttr()->DataAs<engine::GameObject*>() : nullptr) {
        m_FlyPropList = *upBar != nullptr ? (*upBar)->GetComponent<UIFlyPropList>() : nullptr;
    }
    // The product is converted, not the income figure, so fractions count: 10.5 gives 126 gold,
    // where 10 would give 120.
    m_GoldCount = (GlobalData::GetIncomeFigure() * Decimal(LoanMultiple)).ToInt32();
    if (m_GoldText != nullptr) {
        m_GoldText->SetText("+" + ZstringHelper::FormatMoney(m_GoldCount));
    }
    UIRewardOfferPanel::Start();
}

void UILoanPanel::OnVideoCallFunc() {
    AudioManager::PlaySound("get_gem");
    // Close, which sets m_IsClosing, comes only after the flight, so until then hiding the buttons
    // is what prevents a second request or a decline.
    for (engine::GameObject* button : {m_GetBtn, m_CloseBtn}) {
        if (button != nullptr) {
            button->SetActive(false);
        }
    }
    // The gold is the player's the moment it takes off; a HUD without a gold counter pays all the
    // same and the panel closes at once.
    GlobalData::Instance().RecordSave.AddGamePropCount(GameProp::GoldProp, Decimal(m_GoldCount));
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::GoldProp));
    const bool flying =
        m_GoldStart != nullptr && FlyReward(*Owner(), *m_GoldStart, m_FlyPropList, ToInt(GameProp::GoldProp),
                                            m_GoldCount, [life = Life(), this] {
                                                if (life.IsAlive()) {
                                                    Close();
                                                }
                                            });
    if (!flying) {
        Close();
    }
}
