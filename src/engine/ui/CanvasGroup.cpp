/*
 * Counts changes to what groups allow, and folds the live groups from an object up to the root
 * into one Effect. The two flag setters here count real changes only, while enabling, disabling
 * and Configure count every time.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/JsonFields.h"

namespace engine::ui {

namespace {
std::uint64_t s_GroupsChanged = 0;
} // namespace

void CanvasGroup::SetInteractable(bool interactable) {
    if (m_Interactable != interactable) {
        m_Interactable = interactable;
        ++s_GroupsChanged;
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (m_IgnoreParentGroups != ignore) {
        m_IgnoreParentGroups = ignore;
        ++s_GroupsChanged;
    }
}

void CanvasGroup::OnEnable() {
    ++s_GroupsChanged;
}

void CanvasGroup::OnDisable() {
    ++s_GroupsChanged;
}

// Neither alpha nor raycast blocking set through its setter moves this number, so it cannot tell
// when a cached copy of those is stale.
std::uint64_t CanvasGroup::InteractableVersion() {
    return s_GroupsChanged + GameObject::ReparentCount();
}

void CanvasGroup::Configure(const Json& json) {
    fields::Read(json, "alpha", m_Alpha);
    fields::Read(json, "interactable", m_Interactable);
    fields::Read(json, "blocksRaycasts", m_BlocksRaycasts);
    fields::Read(json, "ignoreParentGroups", m_IgnoreParentGroups);
    ++s_GroupsChanged;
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
        // Tested after the group's own values are applied, so an ignoring group still counts
        // itself: alpha 0.5 under another 0.5 gives 0.5, not 0.25.
        if (group->m_IgnoreParentGroups) {
            break;
        }
    }
    return effect;
}

} // namespace engine::ui
