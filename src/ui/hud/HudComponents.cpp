#include "ui/hud/HudComponents.h"

#include "core/GameScene.h"
#include "core/StartScene.h"
#include "engine/ComponentRegistry.h"
#include "ui/UIComponents.h"
#include "ui/hud/UIGamePanel.h"
#include "ui/hud/UIPrivacyPanel.h"
#include "ui/hud/UITaskTips.h"

void RegisterHudComponents() {
    corvel::ui::RegisterComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIGamePanel>("UIGamePanel");
    ComponentRegistry::Register<UITaskTips>("UITaskTips");
    ComponentRegistry::Register<UIPrivacyPanel>("UIPrivacyPanel");
    ComponentRegistry::Register<GameScene>("GameScene");
    ComponentRegistry::Register<StartScene>("StartScene");
}
