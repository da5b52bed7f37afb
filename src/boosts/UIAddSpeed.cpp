/*
 * Runs a side offer that is either idle, where the toggle slides it out and in, or boosted, where
 * a countdown holds it. A tap opens the panel and passes it a callback; a true answer sets
 * m_IsPause, sends AddSpeedTimeEvent with true and starts CountDown. When the countdown ends it
 * puts the icon back, clears the pause and sends the event with false. m_IsPause is what keeps
 * Update and taps out in between.
 */
#include "boosts/UIAddSpeed.h"

#include "audio/AudioManager.h"
#include "boosts/SlidingOffer.h"
#include "core/AdjustAnalytics.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "data/GameDefine.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

void UIAddSpeed::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_DelayTime", m_Toggle.DelayTime);
    f::Read(fields, "m_MaxTime", m_MaxTime);
    f::Read(fields, "m_IconState", m_IconStatePath);
    f::Read(fields, "m_TimeState", m_TimeStatePath);
    f::Read(fields, "m_TimeText", m_TimeTextPath);
    f::Read(fields, "m_AddBtn", m_AddBtnPath);
    // Must follow the read of m_MaxTime, so that AddTime reports the configured length before the
    // first boost.
    m_AddTime = m_MaxTime;
}

void UIAddSpeed::Awake() {
    m_IconState = engine::ObjectAt(*Owner(), m_IconStatePath, "UIAddSpeed");
    m_TimeState = engine::ObjectAt(*Owner(), m_TimeStatePath, "UIAddSpeed");
    m_TimeText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_TimeTextPath, "UIAddSpeed");
    if (auto* button = engine::ComponentAt<engine::ui::Button>(*Owner(), m_AddBtnPath, "UIAddSpeed")) {
        button->OnClick().AddListener([this] { OnClickedAddBtn(); }, Life());
    }
}

void UIAddSpeed::Start() {
    if (m_IconState != nullptr) {
        m_IconState->SetActive(true);
    }
    if (m_TimeState != nullptr) {
        m_TimeState->SetActive(false);
    }
}

void UIAddSpeed::Update() {
    // The pause is tested first, so Tick is not called during a boost and the toggle's count
    // stands still.
    if (m_IsPause || !m_Toggle.Tick()) {
        return;
    }
    if (m_Toggle.IsShow) {
        SlideOut();
    } else {
        SlideIn();
    }
}

void UIAddSpeed::SlideIn() {
    boosts::SlideInOffer(*Owner());
}

void UIAddSpeed::SlideOut() {
    boosts::SlideOutOffer(*Owner(), *this, AdjustKey::speed_check_video_ad_imp);
}

void UIAddSpeed::OnClickedAddBtn() {
    if (m_IsPause) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // The panel may answer after this widget is gone, so the life token is tested before `this` is
    // touched.
    auto call = [life = Life(), this](bool state) {
        if (life.IsAlive()) {
            OnAddSpeedCallFunc(state);
        }
    };
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        manager->ShowPanelStack(std::make_shared<UIAddSpeedAttr>(call));
    }
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::speed_check_video_ad_click);
}

void UIAddSpeed::OnAddSpeedCallFunc(bool state) {
    if (!state) {
        m_IsPause = false;
        return;
    }
    m_IsPause = true;
    m_AddTime = m_MaxTime;
    EventManager::Send(GameDefine::AddSpeedTimeEvent, true);
    if (m_IconState != nullptr) {
        m_IconState->SetActive(false);
    }
    if (m_TimeState != nullptr) {
        m_TimeState->SetActive(true);
    }
    ShowTime();
    // A countdown still running is stopped first; two at once would both take seconds off
    // m_AddTime.
    StopSequence(m_CountDown);
    m_CountDown = StartSequence(CountDown());
}

// With m_MaxTime at 90 the caller has already shown 1m30s; the first wait brings 1m29s and the
// 90th brings 0s. That 0s stays up for one more wait, then -1 ends the loop.
engine::Sequence UIAddSpeed::CountDown() {
    while (true) {
        co_await engine::Wait(1.0);
        --m_AddTime;
        if (m_AddTime < 0) {
            break;
        }
        ShowTime();
    }
    if (m_IconState != nullptr) {
        m_IconState->SetActive(true);
    }
    if (m_TimeState != nullptr) {
        m_TimeState->SetActive(false);
    }
    m_AddTime = 0;
    // The toggle restarts as hidden to match the slide back in, so a full DelayTime passes before
    // the offer comes out again.
    m_Toggle.Restart(false);
    m_IsPause = false;
    SlideIn();
    EventManager::Send(GameDefine::AddSpeedTimeEvent, false);
}

void UIAddSpeed::ShowTime() {
    if (m_TimeText != nullptr) {
        m_TimeText->SetText(TimeText(m_AddTime));
    }
}

// 90 gives "1m30s" and 120 gives "2m0s"; exactly 60 has its own branch, as it would otherwise read
// "60s".
std::string UIAddSpeed::TimeText(std::int32_t seconds) {
    if (seconds > 60) {
        return std::to_string(seconds / 60) + "m" + std::to_string(seconds % 60) + "s";
    }
    if (seconds == 60) {
        return "1m";
    }
    return std::to_string(seconds) + "s";
}
