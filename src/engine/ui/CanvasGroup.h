#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>

namespace engine::ui {

// Fades and locks a whole subtree: its alpha multiplies the alpha of everything below it;
// when not interactable, buttons and other controls below it do not react; when it does not
// block raycasts, pointers pass through everything below it. IgnoreParentGroups stops the
// effect of the groups above.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    void Configure(const Json& fields);
    void OnEnable() override;
    void OnDisable() override;

    // Grows whenever what any group allows may have changed (a group's flags, a group coming or
    // going, an object moved to another parent), so controls re-read their groups only then.
    static std::uint64_t InteractableVersion();

    // The combined effect of the live groups on an object and above it.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect On(const GameObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace engine::ui
