#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

// The developer's door on the loading layer, opened with every game: one small button that opens
// the debug panel. It shows only when the native side reports a debug build (or the program runs
// with --debug); players of a release build never see it. Prefab field: "m_Btn" (object path).
class UITestPanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedBtn();

private:
    engine::GameObject* m_Btn = nullptr;
    std::string m_BtnPath;
};
