/*
 * Carries the flow shared by the offer panels: the get button requests the reward and its arrival
 * calls OnVideoCallFunc, while the close button calls OnDeclined and then Close. After a reward
 * the base does not close by itself, so an override of OnVideoCallFunc must call Close, at once or
 * after its own effects. m_IsClosing is set once and turns away later taps and rewards.
 */
#include "boosts/UIRewardOfferPanel.h"

#include "audio/AudioManager.h"
#include "boosts/BoostPanelBody.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "ui/UIManager.h"

using corvel::ui::manager::UIManager;

void UIRewardOfferPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_ParentPath);
    f::Read(fields, "m_GetBtn", m_GetBtnPath);
    f::Read(fields, "m_CloseBtn", m_CloseBtnPath);
    f::Read(fields, "m_ConsumeAdsTicketCount", m_ConsumeAdsTicketCount);
}

void UIRewardOfferPanel::Awake() {
    m_Parent = engine::ObjectAt(*Owner(), m_ParentPath, "reward offer panel");
    if (auto* get = engine::ComponentAt<engine::ui::Button>(*Owner(), m_GetBtnPath, "reward offer panel")) {
        // The object is kept beside the listener so that a derived panel can hide the button.
        m_GetBtn = get->Owner();
        get->OnClick().AddListener([this] { OnClickedGetBtn(); }, Life());
    }
    if (auto* close =
            engine::ComponentAt<engine::ui::Button>(*Owner(), m_CloseBtnPath, "reward offer panel")) {
        m_CloseBtn = close->Owner();
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UIRewardOfferPanel::Start() {
    boosts::ShowBody(m_Parent);
}

void UIRewardOfferPanel::OnClickedGetBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    RequestReward(
        m_ConsumeAdsTicketCount,
        [life = Life(), this] {
            // The video may report back after the panel is gone.
            if (life.IsAlive() && !m_IsClosing) {
                OnVideoCallFunc();
            }
        },
        Order());
}

void UIRewardOfferPanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    // Comes before Close, so the derived panel reports the refusal before the closing begins.
    OnDeclined();
    Close();
}

void UIRewardOfferPanel::Close() {
    if (m_IsClosing) {
        return;
    }
    // Set before HideBody, which may run its callback at once. A second pass would call
    // ClosePanelStack again.
    m_IsClosing = true;
    // The callback captures nothing of the panel and fetches the manager only when the body has
    // shrunk.
    boosts::HideBody(m_Parent, *this, [] {
        if (UIManager* manager = UIManager::Instance()) {
            manager->ClosePanelStack();
        }
    });
}
