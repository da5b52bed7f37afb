/*
 * Gathers the component registration of the engine, the interface and the game's features behind
 * one call.
 */
#include "app/GameComponents.h"

#include "boosts/BoostComponents.h"
#include "construction/ConstructionComponents.h"
#include "engine/MovementComponents.h"
#include "fleet/FleetComponents.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/PassengerComponents.h"
#include "progression/ProgressionComponents.h"
#include "screens/hud/HudComponents.h"
#include "shop/ShopComponents.h"
#include "tutorial/TutorialComponents.h"
#include "ui/UIComponents.h"
#include "upgrade/UpgradeComponents.h"

// Names no component class itself: a new component goes into its module's own function, while a
// new module needs both an include and a call here.
void RegisterGameComponents() {
    engine::RegisterMovementComponents();
    corvel::ui::RegisterComponents();
    RegisterHudComponents();
    construction::RegisterComponents();
    RegisterPassengerComponents();
    arrivals::RegisterArrivalComponents();
    RegisterFleetComponents();
    RegisterUpgradeComponents();
    RegisterBoostComponents();
    RegisterProgressionComponents();
    RegisterShopComponents();
    RegisterTutorialComponents();
}
