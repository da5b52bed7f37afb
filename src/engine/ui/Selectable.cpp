/*
 * Reduces pointer events, the own flag and the canvas groups to one state and shows it on the
 * target graphic. The handlers only record facts and call EvaluateAndTransition, which works out
 * the state and calls DoStateTransition when it differs from the one shown. A tint change is
 * started there by StartTint and carried forward by Update, which also notices changes in the
 * canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace engine::ui {

Graphic* Selectable::TargetGraphic() const {
    return m_TargetLife.IsAlive() ? m_TargetGraphic : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    m_TargetLife = graphic ? graphic->Life() : LifeToken();
    // The sprite shown at this moment becomes the one for the normal state, so the target should
    // be set while the image carries its normal sprite. A graphic that is not an Image leaves the
    // stored sprite as it was.
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        m_NormalSprite = image->GetSprite();
    }
}

void Selectable::SetSwapSprites(std::shared_ptr<const Sprite> highlighted,
                                std::shared_ptr<const Sprite> pressed,
                                std::shared_ptr<const Sprite> disabled) {
    m_HighlightedSprite = std::move(highlighted);
    m_PressedSprite = std::move(pressed);
    m_DisabledSprite = std::move(disabled);
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // While not live only the flag is stored; OnEnable works out the state later.
    if (IsLive()) {
        EvaluateAndTransition(false);
    }
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::On(*Owner()).Interactable;
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering. A held
    // pointer that slides off the control therefore still gives Pressed, since only release or
    // disabling the component clears m_PointerDown.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_PointerDown) {
        return SelectionState::Pressed;
    }
    return m_PointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    // A press that begins while the control is disabled is dropped, so it does not show as pressed
    // if the control is allowed again before the release.
    if (!IsInteractable()) {
        return;
    }
    m_PointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Cleared without asking IsInteractable, or a control disabled in mid-press would stay pressed
    // after being allowed again.
    m_PointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    // Recorded even while disabled, so a control allowed again under the pointer shows Highlighted
    // at once.
    m_PointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    m_PointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::Awake() {
    // A target set from code before Awake is kept.
    if (TargetGraphic() == nullptr) {
        SetTargetGraphic(Owner()->GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    // An empty shown state equals no state, so the evaluation below cannot return early and the
    // look is applied without a fade.
    m_ShownState.reset();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // Forgets the pointer, so a press or hover that ends while disabled does not reappear on
    // enabling.
    m_PointerDown = false;
    m_PointerInside = false;
    m_ShownState.reset();
    m_Tinting = false;
    if (Graphic* graphic = TargetGraphic(); graphic && m_Transition == Transition::ColorTint) {
        graphic->SetTint(White);
    }
}

void Selectable::Update() {
    // A canvas group above may have changed what the control allows.
    if (m_GroupsSeen != CanvasGroup::InteractableVersion()) {
        EvaluateAndTransition(false);
    }
    if (!m_Tinting) {
        return;
    }
    m_TintElapsed += Time::UnscaledDeltaTime();
    // With a FadeDuration of 0.1, 0.05 s elapsed gives t = 0.5. A zero duration goes straight to
    // 1, avoiding the division.
    float t = m_Colors.FadeDuration > 0.0f ? std::min(1.0f, m_TintElapsed / m_Colors.FadeDuration) : 1.0f;
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetTint(m_TintFrom + (m_TintTo - m_TintFrom) * t);
    }
    // Checked after the tint is set, so the frame that reaches 1 still applies the end colour.
    m_Tinting = t < 1.0f;
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Noted even if the state turns out unchanged, otherwise Update would evaluate again in every
    // frame.
    m_GroupsSeen = CanvasGroup::InteractableVersion();
    SelectionState state = CurrentSelectionState();
    if (m_ShownState == state) {
        return;
    }
    // Stored before the virtual call, so an evaluation started from inside an override does not
    // repeat the same transition.
    m_ShownState = state;
    DoStateTransition(state, instant);
}

void Selectable::StartTint(const Color& target, bool instant) {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) {
        return;
    }
    if (instant || m_Colors.FadeDuration <= 0.0f) {
        graphic->SetTint(target);
        m_Tinting = false;
        return;
    }
    // Starts from the tint on display, not from the previous state's colour, so a fade interrupted
    // halfway turns round without a jump.
    m_TintFrom = graphic->Tint();
    m_TintTo = target;
    m_TintElapsed = 0.0f;
    m_Tinting = true;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (m_Transition) {
    case Transition::ColorTint: {
        // Indexed by the state's number: the entries must keep the order of SelectionState, here
        // and in the sprite table below.
        const Color* colors[] = {&m_Colors.Normal, &m_Colors.Highlighted, &m_Colors.Pressed,
                                 &m_Colors.Selected, &m_Colors.Disabled};
        StartTint(*colors[static_cast<int>(state)] * m_Colors.ColorMultiplier, instant);
        break;
    }
    case Transition::SpriteSwap:
        if (auto* image = dynamic_cast<Image*>(TargetGraphic())) {
            const std::shared_ptr<const Sprite>* sprites[] = {&m_NormalSprite, &m_HighlightedSprite,
                                                              &m_PressedSprite, &m_HighlightedSprite,
                                                              &m_DisabledSprite};
            const auto& sprite = *sprites[static_cast<int>(state)];
            // A state without a sprite of its own shows the normal one; Selected shares the
            // highlighted sprite.
            image->SetSprite(sprite ? sprite : m_NormalSprite);
        }
        break;
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void Selectable::ConfigureSelectable(const Json& json) {
    fields::Read(json, "interactable", m_Interactable);
    fields::ReadEnum(json, "transition", m_Transition,
                     {{"None", Transition::None},
                      {"ColorTint", Transition::ColorTint},
                      {"SpriteSwap", Transition::SpriteSwap},
                      {"Animation", Transition::Animation}});
    fields::Read(json, "normalColor", m_Colors.Normal);
    fields::Read(json, "highlightedColor", m_Colors.Highlighted);
    fields::Read(json, "pressedColor", m_Colors.Pressed);
    fields::Read(json, "selectedColor", m_Colors.Selected);
    fields::Read(json, "disabledColor", m_Colors.Disabled);
    fields::Read(json, "colorMultiplier", m_Colors.ColorMultiplier);
    fields::Read(json, "fadeDuration", m_Colors.FadeDuration);
    std::string atlasPath;
    fields::Read(json, "atlas", atlasPath);
    // With an atlas the sprite names are looked up in it; without one each name is loaded as a
    // sprite by itself.
    auto atlas = atlasPath.empty() ? nullptr : SpriteAtlas::Load(atlasPath);
    auto sprite = [&](const char* key) -> std::shared_ptr<const Sprite> {
        std::string name;
        fields::Read(json, key, name);
        if (name.empty()) {
            return nullptr;
        }
        return atlas ? atlas->GetSprite(name) : Sprite::Load(name);
    };
    // Replaces all three sprites together, so a name left empty clears the one set before.
    SetSwapSprites(sprite("highlightedSprite"), sprite("pressedSprite"), sprite("disabledSprite"));
}

} // namespace engine::ui
