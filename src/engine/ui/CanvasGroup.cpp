#include "engine/ui/CanvasGroup.h"

#include "engine/ui/JsonFields.h"

namespace engine::ui {

void CanvasGroup::Configure(const Json& json) {
    fields::Read(json, "alpha", m_Alpha);
    fields::Read(json, "interactable", m_Interactable);
    fields::Read(json, "blocksRaycasts", m_BlocksRaycasts);
    fields::Read(json, "ignoreParentGroups", m_IgnoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
    Effect effect;
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        auto* group = current->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->IsLive()) {
            continue;
        }
        effect.Alpha *= group->m_Alpha;
        effect.Interactable = effect.Interactable && group->m_Interactable;
        effect.BlocksRaycasts = effect.BlocksRaycasts && group->m_BlocksRaycasts;
        if (group->m_IgnoreParentGroups) {
            break;
        }
    }
    return effect;
}

} // namespace engine::ui
