/*
 * Fills the component registry that prefabs are built from. It first runs the registration of the
 * UI framework, the arrivals and the fleet, then adds the screens' own classes, so one call before
 * instantiating a screen prefab is enough.
 */
#include "screens/hud/HudComponents.h"

#include "engine/ComponentRegistry.h"
#include "fleet/FleetComponents.h"
#include "passengers/ArrivalComponents.h"
#include "screens/GameScene.h"
#include "screens/StartScene.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIPrivacyPanel.h"
#include "screens/hud/UIQuitPanel.h"
#include "screens/hud/UITaskTips.h"
#include "ui/UIComponents.h"

void RegisterHudComponents() {
    corvel::ui::RegisterComponents();
    // The HUD's top bar carries the flying-reward targets and the fleet's airport clock.
    arrivals::RegisterArrivalComponents();
    RegisterFleetComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIGamePanel>("UIGamePanel");
    ComponentRegistry::Register<UITaskTips>("UITaskTips");
    ComponentRegistry::Register<UIPrivacyPanel>("UIPrivacyPanel");
    ComponentRegistry::Register<UIQuitPanel>("UIQuitPanel");
    ComponentRegistry::Register<GameScene>("GameScene");
    // StartScene::CreateScreen needs this entry to get its controller out of the prefab.
    ComponentRegistry::Register<StartScene>("StartScene");
}
