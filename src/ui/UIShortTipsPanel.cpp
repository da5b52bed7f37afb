/*
 * Shows one reusable notice by switching its own object on and off. The event handler sets the
 * text, restarts the clock and activates the object; Update counts the time and hides it again.
 * m_IsShow ties them together: it tells Start whether a notice is already up and Update whether to
 * count.
 */
#include "ui/UIShortTipsPanel.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

void UIShortTipsPanel::Awake() {
    EventManager::Add(GameDefine::ShowShortTipsEvent, this, &UIShortTipsPanel::OnShowShortTips);
}

void UIShortTipsPanel::OnDestroy() {
    EventManager::Remove(GameDefine::ShowShortTipsEvent, this, &UIShortTipsPanel::OnShowShortTips);
}

void UIShortTipsPanel::Start() {
    // An event can arrive between Awake and Start; hiding without this check would swallow that
    // notice.
    if (!m_IsShow) {
        Owner()->SetActive(false);
    }
}

void UIShortTipsPanel::OnShowShortTips(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty argument and for another type alike, so
    // a string literal or string_view in the any counts as no key.
    const auto* key = std::any_cast<std::string>(&arg);
    // A plain event during a notice returns here without being queued and without restarting the
    // clock.
    if (m_IsShow && key == nullptr) {
        return;
    }
    if (engine::GameObject* label = m_TextPath.empty() ? nullptr : Owner()->FindChild(m_TextPath)) {
        if (auto* text = label->GetComponent<engine::ui::Text>()) {
            text->SetText(GlobalData::GetLanguage(key != nullptr ? std::string_view(*key) : DefaultKey));
        }
    }
    m_IsShow = true;
    // Restarting the clock gives a replacing message its full time: one that arrives after 2
    // seconds stays until second 5.
    m_TimeCount = 0.0f;
    Owner()->SetActive(true);
    if (engine::GameObject* body = m_BodyPath.empty() ? nullptr : Owner()->FindChild(m_BodyPath)) {
        body->SetLocalScale(glm::vec3(0.8f));
        engine::Tween::Scale(body, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

void UIShortTipsPanel::Update() {
    if (!m_IsShow) {
        return;
    }
    m_TimeCount += engine::Time::DeltaTime();
    if (m_TimeCount >= ShowSeconds) {
        m_IsShow = false;
        Owner()->SetActive(false);
    }
}

void UIShortTipsPanel::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "body", m_BodyPath);
    engine::ui::fields::Read(json, "text", m_TextPath);
}
