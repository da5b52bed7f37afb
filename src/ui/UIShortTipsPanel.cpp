#include "ui/UIShortTipsPanel.h"

#include "core/EventManager.h"
#include "data/GameDefine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"

void UIShortTipsPanel::Awake() {
    EventManager::Add(GameDefine::ShowShortTipsEvent, this, &UIShortTipsPanel::OnShowShortTips);
}

void UIShortTipsPanel::OnDestroy() {
    EventManager::Remove(GameDefine::ShowShortTipsEvent, this, &UIShortTipsPanel::OnShowShortTips);
}

void UIShortTipsPanel::Start() {
    if (!m_IsShow) {
        Owner()->SetActive(false);
    }
}

void UIShortTipsPanel::OnShowShortTips(const std::any& /*arg*/) {
    if (m_IsShow) {
        return;
    }
    m_IsShow = true;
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
}
