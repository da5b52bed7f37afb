#pragma once

#include "data/GameDefine.h"
#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

namespace engine::ui {
class Text;
}

// Opened in place of the upgrade panel when a facility cannot be built yet: names the module that
// must first reach a level, and its button takes the player there.
class UIUpgradeTipsPanel : public corvel::ui::manager::UIBasePanel {
public:
    GameDefine::AirportModule Module() const { return m_Module; }

    void Awake() override;
    void Start() override;
    void OnClickedGoBtn();
    // Child paths "body" (pops in), "nameText", "levelText" and "goBtn".
    void Configure(const engine::Json& fields);

private:
    std::string m_BodyPath, m_NameTextPath, m_LevelTextPath, m_GoBtnPath;
    engine::GameObject* m_Body = nullptr;
    engine::ui::Text* m_NameText = nullptr;
    engine::ui::Text* m_LevelText = nullptr;
    GameDefine::AirportModule m_Module = GameDefine::AirportModule::NullModule;
    bool m_IsClosing = false;
};
