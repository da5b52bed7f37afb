/*
 * Slides a loan hint out and in as its toggle flips, and opens the loan panel when pressed. The
 * toggle decides the position in Update, while a press overrides it by restarting the count and
 * sliding the hint in.
 */
#include "boosts/UILoan.h"

#include "audio/AudioManager.h"
#include "boosts/SlidingOffer.h"
#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

void UILoan::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_DelayTime", m_Toggle.DelayTime);
    engine::ui::fields::Read(fields, "m_LoanBtn", m_LoanBtnPath);
    engine::ui::fields::Read(fields, "m_FlyPropList", m_FlyPropListPath);
}

void UILoan::Awake() {
    m_FlyPropList = engine::ObjectAt(*Owner(), m_FlyPropListPath, "UILoan");
    if (auto* button = engine::ComponentAt<engine::ui::Button>(*Owner(), m_LoanBtnPath, "UILoan")) {
        button->OnClick().AddListener([this] { OnClickedLoanBtn(); }, Life());
    }
}

void UILoan::Update() {
    if (!m_Toggle.Tick()) {
        return;
    }
    if (m_Toggle.IsShow) {
        SlideOut();
    } else {
        SlideIn();
    }
}

void UILoan::SlideOut() {
    boosts::SlideOutOffer(*Owner(), *this, AdjustKey::state_loan_video_ad_imp);
}

void UILoan::SlideIn() {
    boosts::SlideInOffer(*Owner());
}

void UILoan::OnClickedLoanBtn() {
    AudioManager::PlaySound("click_button");
    // Restarting as hidden keeps IsShow in line with the slide below and gives a full DelayTime
    // before the hint returns.
    m_Toggle.Restart(false);
    SlideIn();
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::state_loan_video_ad_click);
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        // The bar is passed on even when it was not found; the loan panel checks the pointer
        // before using it.
        manager->ShowPanelStack(std::make_shared<UILoanAttr>(m_FlyPropList));
    }
}
