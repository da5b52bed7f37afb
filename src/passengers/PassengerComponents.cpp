/*
 * Ties each passenger component class to the name by which prefabs and scenes ask for it. It is a
 * plain list of independent registrations that share no state here, so their order carries no
 * meaning between them.
 */
#include "passengers/PassengerComponents.h"

#include "engine/ComponentRegistry.h"
#include "passengers/BoardTargetPoint.h"
#include "passengers/CheckTargetPoint.h"
#include "passengers/GroceryStall.h"
#include "passengers/LeaveTargetPoint.h"
#include "passengers/PeopleEmoji.h"
#include "passengers/PeoplePlayer.h"
#include "passengers/PlayerController.h"
#include "passengers/RestaurantTargetPoint.h"
#include "passengers/SmokingTargetPoint.h"
#include "passengers/SupermarketTargetPoint.h"
#include "passengers/TicketTargetPoint.h"
#include "passengers/ToiletDoor.h"
#include "passengers/ToiletTargetPoint.h"
#include "passengers/VIPLoungeTargetPoint.h"
#include "passengers/WaitingTargetPoint.h"

// The type and the string are given separately, so the compiler can't notice when they differ.
// Renaming a class leaves its string, and the data that uses it, untouched; changing a string
// means changing that data too. A new component needs both its include and its line here.
void RegisterPassengerComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PeoplePlayer>("PeoplePlayer");
    ComponentRegistry::Register<PeopleEmoji>("PeopleEmoji");
    ComponentRegistry::Register<PlayerController>("PlayerController");
    ComponentRegistry::Register<TicketTargetPoint>("TicketTargetPoint");
    ComponentRegistry::Register<CheckTargetPoint>("CheckTargetPoint");
    ComponentRegistry::Register<WaitingTargetPoint>("WaitingTargetPoint");
    ComponentRegistry::Register<BoardTargetPoint>("BoardTargetPoint");
    ComponentRegistry::Register<LeaveTargetPoint>("LeaveTargetPoint");
    ComponentRegistry::Register<ToiletTargetPoint>("ToiletTargetPoint");
    ComponentRegistry::Register<RestaurantTargetPoint>("RestaurantTargetPoint");
    ComponentRegistry::Register<SupermarketTargetPoint>("SupermarketTargetPoint");
    ComponentRegistry::Register<SmokingTargetPoint>("SmokingTargetPoint");
    ComponentRegistry::Register<VIPLoungeTargetPoint>("VIPLoungeTargetPoint");
    ComponentRegistry::Register<ToiletDoor>("ToiletDoor");
    ComponentRegistry::Register<GroceryStall>("GroceryStall");
}
