/*
 * Shows the saved amount of one prop as text and pops the object at each update. Awake subscribes
 * to the count event and OnDestroy unsubscribes; Start finds the text and may draw it for the
 * first time. The event only says which prop changed: UpdateText reads the amount from the save.
 */
#include "ui/UIGamePropCount.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/ZstringHelper.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

#include <optional>

namespace {

// any_cast matches exact types only, so the enum and the plain id are tried in turn. Anything else
// gives nullopt, which equals no id, and the event is ignored.
std::optional<std::int32_t> PropIdOf(const std::any& arg) {
    if (const auto* prop = std::any_cast<GameDefine::GameProp>(&arg)) {
        return static_cast<std::int32_t>(*prop);
    }
    if (const auto* id = std::any_cast<std::int32_t>(&arg)) {
        return *id;
    }
    return std::nullopt;
}

} // namespace

void UIGamePropCount::Awake() {
    EventManager::Add(GameDefine::UpdateGamePropCountEvent, this, &UIGamePropCount::OnUpdateGamePropCount);
}

void UIGamePropCount::OnDestroy() {
    EventManager::Remove(GameDefine::UpdateGamePropCountEvent, this, &UIGamePropCount::OnUpdateGamePropCount);
}

void UIGamePropCount::Start() {
    m_CountText = Owner()->GetComponent<engine::ui::Text>();
    m_TextLife = m_CountText != nullptr ? m_CountText->Life() : engine::LifeToken();
    if (m_IsStartUpdate) {
        UpdateText();
    }
}

void UIGamePropCount::OnUpdateGamePropCount(const std::any& arg) {
    if (PropIdOf(arg) == m_GamePropID) {
        UpdateText();
    }
}

void UIGamePropCount::UpdateText() {
    engine::GameObject* object = Owner();
    // Ends a pop still running, so quick updates do not pull the scale two ways.
    engine::Tween::KillAll(object);
    engine::TweenSequence::Create()
        .Append(engine::Tween::Scale(object, 1.1f, 0.105f).SetEase(engine::Ease::OutSine))
        .Append(engine::Tween::Scale(object, 1.0f, 0.1f).SetEase(engine::Ease::InSine))
        .SetTarget(object)
        .SetUpdate(true);
    // The event can arrive before Start has found the text; then the object pops and no text is
    // written.
    if (m_CountText == nullptr || !m_TextLife.IsAlive()) {
        return;
    }
    engine::Decimal amount = GlobalData::Instance().RecordSave.GetGamePropCount(m_GamePropID);
    m_CountText->SetText(m_IsSeparate ? ZstringHelper::FormatMoney(amount.ToInt64())
                                      : std::to_string(amount.ToInt32()));
}

void UIGamePropCount::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "gamePropId", m_GamePropID);
    engine::ui::fields::Read(json, "isStartUpdate", m_IsStartUpdate);
    engine::ui::fields::Read(json, "isSeparate", m_IsSeparate);
}
