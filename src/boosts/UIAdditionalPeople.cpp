/*
 * Shows and hides a button in step with the toggle and opens a panel when it is tapped. The toggle
 * holds the state and Show copies it to the button, so the two must be changed together.
 */
#include "boosts/UIAdditionalPeople.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

void UIAdditionalPeople::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_DelayTime", m_Toggle.DelayTime);
    engine::ui::fields::Read(fields, "m_AdditionalBtn", m_AdditionalBtnPath);
}

void UIAdditionalPeople::Awake() {
    if (auto* button =
            engine::ComponentAt<engine::ui::Button>(*Owner(), m_AdditionalBtnPath, "UIAdditionalPeople")) {
        // The button's object is kept for Show; it stays null when the path finds no button, and
        // Show then does nothing.
        m_AdditionalBtn = button->Owner();
        button->OnClick().AddListener([this] { OnClickedAdditionalBtn(); }, Life());
    }
}

void UIAdditionalPeople::Start() {
    // Matches the toggle's starting state, which is hidden.
    Show(false);
}

void UIAdditionalPeople::Update() {
    if (!m_Toggle.Tick()) {
        return;
    }
    Show(m_Toggle.IsShow);
    // The impression is reported once per appearance, on the flip to shown, not on each frame.
    if (m_Toggle.IsShow) {
        GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::extra_passenger_video_ad_imp);
    }
}

void UIAdditionalPeople::OnClickedAdditionalBtn() {
    AudioManager::PlaySound("click_button");
    m_Toggle.Restart(false);
    Show(false);
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::extra_passenger_video_ad_click);
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        manager->ShowPanelStack(std::make_shared<UIAdditionalPeopleAttr>());
    }
}

void UIAdditionalPeople::Show(bool shown) {
    if (m_AdditionalBtn != nullptr) {
        m_AdditionalBtn->SetActive(shown);
    }
}
