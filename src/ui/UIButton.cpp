/*
 * Adds click modes, a cool-down and press scaling to the engine's button. Events from another
 * finger than the first touch are dropped; a tap then goes through the counting of its click mode,
 * and Raise passes it to the engine button and starts the cool-down that Update runs down. Awake
 * records the resting scale, which OnPointerUp restores, so it has to run before the first press.
 */
#include "ui/UIButton.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "ui/UIImage.h"

namespace corvel::ui {

namespace {
// Taps a debug click needs after the first, each within the interval of the previous one.
constexpr int DebugClickTaps = 5;
} // namespace

bool UIButton::FromFirstTouch(const engine::ui::PointerEventData& data) {
    return data.PointerId == engine::Input::GetTouch(0).FingerId;
}

// The engine has no ScaleTint, so it is given None and stays out of the press look; the other
// values share the engine's numbers, which the cast relies on.
void UIButton::SetTransitionMode(TransitionMode mode) {
    m_TransitionMode = mode;
    SetTransition(mode == TransitionMode::ScaleTint ? Transition::None : static_cast<Transition>(mode));
}

void UIButton::Awake() {
    Button::Awake();
    m_InitScale = glm::vec2(Owner()->LocalScale());
}

void UIButton::OnPointerDown(engine::ui::PointerEventData& data) {
    if (!FromFirstTouch(data)) {
        return;
    }
    Button::OnPointerDown(data);
    if (m_TransitionMode == TransitionMode::ScaleTint && IsInteractable()) {
        Owner()->SetLocalScale({m_PressedScale, Owner()->LocalScale().z});
    }
}

void UIButton::OnPointerUp(engine::ui::PointerEventData& data) {
    if (!FromFirstTouch(data)) {
        return;
    }
    Button::OnPointerUp(data);
    // Restored even when the button was disabled while held, so it never stays shrunk.
    if (m_TransitionMode == TransitionMode::ScaleTint) {
        Owner()->SetLocalScale({m_InitScale, Owner()->LocalScale().z});
    }
}

void UIButton::Raise(engine::ui::PointerEventData& data) {
    // Set before the engine button runs its listeners, so a listener already sees the button
    // cooling down.
    m_IsClicking = true;
    m_TimeCount = 0.0f;
    Button::OnPointerClick(data);
}

void UIButton::OnPointerClick(engine::ui::PointerEventData& data) {
    if (!FromFirstTouch(data) || !IsLive() || !IsInteractable() || m_IsClicking) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    const bool quick = now - m_LastPressedTime < m_IntervalTime;
    switch (m_ClickMode) {
    case ClickMode::SingleMode:
        Raise(data);
        break;
    case ClickMode::DoubleMode:
        // A lone tap only leaves its time. With an interval of 0.5 s, taps at 1.0 and 1.4 raise a
        // click, taps at 1.0 and 1.6 do not.
        m_LastPressedTime = now;
        if (quick) {
            Raise(data);
        }
        break;
    case ClickMode::DebugMode:
        // The first tap sets the count to 0, the next four bring it to 4, and the sixth reaches 5
        // and raises the click. A pause of the full interval or longer makes the late tap a new
        // first one.
        if (!quick) {
            m_PressedTiems = 0;
            m_LastPressedTime = now;
        } else if (++m_PressedTiems < DebugClickTaps) {
            m_LastPressedTime = now;
        } else {
            m_PressedTiems = 0;
            m_LastPressedTime = now;
            Raise(data);
        }
        break;
    }
}

void UIButton::Update() {
    Button::Update();
    if (!m_IsClicking) {
        return;
    }
    // Unscaled time lets the cool-down end while the game's time scale is 0.
    m_TimeCount += engine::Time::UnscaledDeltaTime();
    if (m_TimeCount >= m_ClickDelayTime) {
        m_IsClicking = false;
        m_TimeCount = 0.0f;
    }
}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    if (m_TransitionMode != TransitionMode::ScaleTint) {
        Button::DoStateTransition(state, instant);
    }
    // Only Disabled and Normal change the grey look; the states in between leave it as it is.
    if (!m_IsGray || (state != SelectionState::Disabled && state != SelectionState::Normal)) {
        return;
    }
    auto* image = dynamic_cast<UIImage*>(TargetGraphic());
    if (image == nullptr) {
        image = Owner()->GetComponent<UIImage>();
    }
    if (image != nullptr) {
        image->SetGray(state == SelectionState::Disabled);
    }
}

void UIButton::Configure(const engine::Json& json) {
    Button::Configure(json);
    namespace fields = engine::ui::fields;
    fields::Read(json, "isGray", m_IsGray);
    fields::ReadEnum(json, "clickMode", m_ClickMode,
                     {{"SingleMode", ClickMode::SingleMode},
                      {"DoubleMode", ClickMode::DoubleMode},
                      {"DebugMode", ClickMode::DebugMode}});
    fields::Read(json, "intervalTime", m_IntervalTime);
    // The engine button's current transition serves as the default when the JSON names no mode.
    TransitionMode mode = static_cast<TransitionMode>(GetTransition());
    fields::ReadEnum(json, "transitionMode", mode,
                     {{"None", TransitionMode::None},
                      {"ColorTint", TransitionMode::ColorTint},
                      {"SpriteSwap", TransitionMode::SpriteSwap},
                      {"Animation", TransitionMode::Animation},
                      {"ScaleTint", TransitionMode::ScaleTint}});
    SetTransitionMode(mode);
    fields::Read(json, "pressedScale", m_PressedScale);
    fields::Read(json, "clickDelayTime", m_ClickDelayTime);
}

} // namespace corvel::ui
