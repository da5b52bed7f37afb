#pragma once

#include "engine/Json.h"
#include "engine/ui/Button.h"

#include <glm/vec2.hpp>

namespace corvel::ui {

// The game's button: single, double or debug (six quick taps) clicks with a cool-down after each
// click, an optional press scaling instead of the colour tint, and a grey look while disabled.
// Only the first finger on the screen presses it.
class UIButton : public engine::ui::Button {
public:
    enum class ClickMode { SingleMode = 0, DoubleMode = 1, DebugMode = 2 };
    // The first four are the engine's own transitions.
    enum class TransitionMode { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3, ScaleTint = 4 };

    bool IsGray() const { return m_IsGray; }
    void SetIsGray(bool gray) { m_IsGray = gray; }
    ClickMode GetClickMode() const { return m_ClickMode; }
    void SetClickMode(ClickMode mode) { m_ClickMode = mode; }
    TransitionMode GetTransitionMode() const { return m_TransitionMode; }
    void SetTransitionMode(TransitionMode mode);
    void SetIntervalTime(float seconds) { m_IntervalTime = seconds; }
    void SetClickDelayTime(float seconds) { m_ClickDelayTime = seconds; }
    void SetPressedScale(glm::vec2 scale) { m_PressedScale = scale; }
    bool IsCoolingDown() const { return m_IsClicking; }

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

    void Awake() override;
    void Update() override;
    void Configure(const engine::Json& fields);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    static bool FromFirstTouch(const engine::ui::PointerEventData& data);
    void Raise(engine::ui::PointerEventData& data);

    bool m_IsGray = false;
    ClickMode m_ClickMode = ClickMode::SingleMode;
    float m_IntervalTime = 0.5f;
    TransitionMode m_TransitionMode = TransitionMode::ColorTint;
    glm::vec2 m_PressedScale{0.95f, 0.95f};
    float m_ClickDelayTime = 0.35f;
    // Real time of the last counted tap; far in the past until the first one, so a first tap
    // soon after start-up is not taken for the second of a pair.
    double m_LastPressedTime = -1.0e9;
    glm::vec2 m_InitScale{1.0f, 1.0f};
    bool m_IsClicking = false;
    float m_TimeCount = 0.0f;
    int m_PressedTiems = 0;
};

} // namespace corvel::ui
