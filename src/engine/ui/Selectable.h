#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerEvents.h"

#include <memory>
#include <optional>

namespace engine::ui {

class Graphic;
class Image;

// A control the pointer can press. It follows its state (normal, highlighted, pressed,
// disabled) and shows it on its target graphic: a colour tint (faded over FadeDuration in
// unscaled time) or a sprite swap. DoStateTransition is the hook subclasses override to show
// states their own way.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color Normal{1.0f};
        Color Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color Selected{0.96f, 0.96f, 0.96f, 1.0f};
        Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float ColorMultiplier = 1.0f;
        float FadeDuration = 0.1f;
    };

    // Its own flag; IsInteractable() also asks the canvas groups above.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition) { m_Transition = transition; }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors) { m_Colors = colors; }
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // Sprites for SpriteSwap (the normal one is the image's own sprite).
    void SetSwapSprites(std::shared_ptr<const Sprite> highlighted, std::shared_ptr<const Sprite> pressed,
                        std::shared_ptr<const Sprite> disabled);

    SelectionState CurrentSelectionState() const;
    bool IsPointerDown() const { return m_PointerDown; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Shows a state; the default applies the transition to the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);
    void ConfigureSelectable(const Json& fields);

private:
    void StartTint(const Color& target, bool instant);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    Graphic* m_TargetGraphic = nullptr;
    LifeToken m_TargetLife;
    std::shared_ptr<const Sprite> m_NormalSprite, m_HighlightedSprite, m_PressedSprite, m_DisabledSprite;
    bool m_PointerDown = false;
    bool m_PointerInside = false;
    std::optional<SelectionState> m_ShownState;
    // The canvas groups' version the shown state was worked out under.
    std::uint64_t m_GroupsSeen = 0;
    // A tint fading from one colour to another.
    Color m_TintFrom{1.0f};
    Color m_TintTo{1.0f};
    float m_TintElapsed = 0.0f;
    bool m_Tinting = false;
};

} // namespace engine::ui
