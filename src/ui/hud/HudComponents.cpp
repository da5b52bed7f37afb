/*
 * Fills the component registry for the HUD: it runs the registration functions of the shared UI,
 * arrivals and fleet, then adds its own panels and the two scenes. The string is the key of each
 * entry, so renaming a class leaves it unchanged.
 */
#include "ui/hud/HudComponents.h"

#include "core/GameScene.h"
#include "core/StartScene.h"
#include "engine/ComponentRegistry.h"
#include "fleet/FleetComponents.h"
#include "passengers/ArrivalComponents.h"
#include "ui/UIComponents.h"
#include "ui/hud/UIGamePanel.h"
#include "ui/hud/UIPrivacyPanel.h"
#include "ui/hud/UITaskTips.h"

void RegisterHudComponents() {
    corvel::ui::RegisterComponents();
    // The HUD's top bar carries the flying-reward targets and the fleet's airport clock.
    arrivals::RegisterArrivalComponents();
    RegisterFleetComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIGamePanel>("UIGamePanel");
    ComponentRegistry::Register<UITaskTips>("UITaskTips");
    ComponentRegistry::Register<UIPrivacyPanel>("UIPrivacyPanel");
    ComponentRegistry::Register<GameScene>("GameScene");
    ComponentRegistry::Register<StartScene>("StartScene");
}
