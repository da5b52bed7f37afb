#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine::ui {

class ToggleGroup;

// An on/off control: a click flips it. Its Graphic (a check mark) is shown only while on.
// In a group at most one toggle is on; unless the group allows switching off, one stays on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return m_OnValueChanged; }

    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return m_Group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void Start() override;
    void OnDestroy() override;
    void Configure(const Json& fields);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();

    bool m_IsOn = false;
    UiEvent<bool> m_OnValueChanged;
    Graphic* m_Check = nullptr;
    LifeToken m_CheckLife;
    ToggleGroup* m_Group = nullptr;
    bool m_FindGroupInParents = false;
    std::string m_CheckPath;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    void OnDestroy() override;
    void Configure(const Json& fields);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle);
    void EnsureOneIsOn();

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

} // namespace engine::ui
