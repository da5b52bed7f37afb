/*
 * Keeps a toggle's on state, its check mark and the one-at-a-time rule of its group in step. A
 * change through Set updates the state and the mark first, then lets the group switch the others
 * off, and raises the toggle's own event last. Toggle and ToggleGroup point at each other with raw
 * pointers: SetGroup maintains both sides, and each OnDestroy clears the pointer held by the
 * other.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace engine::ui {

// The mark is a raw pointer, so its life token is checked on each use; once it is gone this gives
// null and ShowCheck does nothing.
Graphic* Toggle::CheckGraphic() const {
    return m_CheckLife.IsAlive() ? m_Check : nullptr;
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_Check = graphic;
    m_CheckLife = graphic ? graphic->Life() : LifeToken();
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = CheckGraphic()) {
        Color tint = check->Tint();
        // Only alpha is replaced, so the colour is kept but an alpha set elsewhere is overwritten.
        tint.a = m_IsOn ? 1.0f : 0.0f;
        check->SetTint(tint);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) {
        return;
    }
    // The last toggle on in a group that must keep one cannot be switched off.
    if (!on && m_Group != nullptr && !m_Group->AllowSwitchOff() && m_Group->ActiveToggles().size() == 1) {
        return;
    }
    // Stored before the group and the listeners run, so they already see the new value.
    m_IsOn = on;
    ShowCheck();
    if (on && m_Group != nullptr) {
        m_Group->NotifyToggleOn(this);
    }
    if (notify) {
        m_OnValueChanged.Invoke(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group == group) {
        return;
    }
    if (m_Group != nullptr) {
        m_Group->Unregister(this);
    }
    m_Group = group;
    if (m_Group != nullptr) {
        m_Group->Register(this);
        // A toggle that joins while on wins over one already on. If no member is on after joining,
        // EnsureOneIsOn may turn on the first in the list, which raises its event.
        if (m_IsOn) {
            m_Group->NotifyToggleOn(this);
        }
        m_Group->EnsureOneIsOn();
    }
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsLive() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::Start() {
    if (!m_CheckPath.empty() && CheckGraphic() == nullptr) {
        if (GameObject* check = Owner()->FindChild(m_CheckPath)) {
            SetCheckGraphic(check->GetComponent<Graphic>());
        }
    }
    if (m_FindGroupInParents && m_Group == nullptr) {
        // The nearest ancestor with a ToggleGroup wins; a group set earlier from code is kept.
        for (GameObject* parent = Owner()->Parent(); parent != nullptr; parent = parent->Parent()) {
            if (auto* group = parent->GetComponent<ToggleGroup>()) {
                SetGroup(group);
                break;
            }
        }
    }
    // Configure writes m_IsOn without touching the mark, so the mark is brought in line here.
    ShowCheck();
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::Configure(const Json& json) {
    ConfigureSelectable(json);
    fields::Read(json, "isOn", m_IsOn);
    fields::Read(json, "groupInParents", m_FindGroupInParents);
    fields::Read(json, "checkGraphic", m_CheckPath);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(),
                       [](const Toggle* toggle) { return toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(m_Toggles.begin(), m_Toggles.end(), std::back_inserter(on),
                 [](const Toggle* toggle) { return toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = m_AllowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to switch off the last toggle.
    m_AllowSwitchOff = true;
    // Iterates over a copy because listeners run inside the loop and may change m_Toggles, which
    // would invalidate its iterators.
    for (Toggle* toggle : std::vector<Toggle*>(m_Toggles)) {
        toggle->SetIsOn(false);
    }
    m_AllowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) {
        m_Toggles.push_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase(m_Toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* other : std::vector<Toggle*>(m_Toggles)) {
        if (other != toggle && other->IsOn()) {
            // Switching off for another one never breaks the one-stays-on rule.
            other->m_IsOn = false;
            other->ShowCheck();
            other->m_OnValueChanged.Invoke(false);
        }
    }
}

void ToggleGroup::EnsureOneIsOn() {
    if (!m_AllowSwitchOff && !m_Toggles.empty() && !AnyTogglesOn()) {
        m_Toggles.front()->SetIsOn(true);
    }
}

// Members drop their pointer, so a later SetGroup does not call Unregister on a destroyed group.
void ToggleGroup::OnDestroy() {
    for (Toggle* toggle : std::vector<Toggle*>(m_Toggles)) {
        toggle->m_Group = nullptr;
    }
    m_Toggles.clear();
}

void ToggleGroup::Configure(const Json& json) {
    fields::Read(json, "allowSwitchOff", m_AllowSwitchOff);
}

} // namespace engine::ui
