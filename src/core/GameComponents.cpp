/*
 * Makes the game's component types known at start-up by calling each layer's own registration
 * function in turn, from movement and interface to fleet and upgrades; a new layer needs its call
 * added here.
 */
#include "core/GameComponents.h"

#include "construction/ConstructionComponents.h"
#include "engine/MovementComponents.h"
#include "fleet/FleetComponents.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/PassengerComponents.h"
#include "ui/UIComponents.h"
#include "ui/hud/HudComponents.h"
#include "upgrade/UpgradeComponents.h"

void RegisterGameComponents() {
    engine::RegisterMovementComponents();
    corvel::ui::RegisterComponents();
    RegisterHudComponents();
    construction::RegisterComponents();
    RegisterPassengerComponents();
    arrivals::RegisterArrivalComponents();
    RegisterFleetComponents();
    RegisterUpgradeComponents();
}
