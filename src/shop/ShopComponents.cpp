/*
 * Ties each shop component class to the string key by which prefab data names it. One function
 * does the whole job, so it has to run before a prefab that uses these components is loaded.
 */
#include "shop/ShopComponents.h"

#include "engine/ComponentRegistry.h"
#include "shop/UINewGiftPanel.h"
#include "shop/UIPlanePackagePanel.h"
#include "shop/UIShopBuildingItem.h"
#include "shop/UIShopFreeChest.h"
#include "shop/UIShopGiftItem.h"
#include "shop/UIShopGoldItem.h"
#include "shop/UIShopOfflineManagerItem.h"
#include "shop/UIShopPanel.h"
#include "shop/UIShopPlaneBoxItem.h"
#include "shop/UIShopPropForMoneyItem.h"
#include "shop/UIShopPropStatus.h"
#include "shop/UIShopShowPlanePanel.h"

// A new shop component needs its header included above and a line here; without the line the
// loader has no class for its key.
void RegisterShopComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UINewGiftPanel>("UINewGiftPanel");
    ComponentRegistry::Register<UIShopGiftItem>("UIShopGiftItem");
    ComponentRegistry::Register<UIPlanePackagePanel>("UIPlanePackagePanel");
    ComponentRegistry::Register<UIShopPanel>("UIShopPanel");
    ComponentRegistry::Register<UIShopFreeChest>("UIShopFreeChest");
    ComponentRegistry::Register<UIShopPlaneBoxItem>("UIShopPlaneBoxItem");
    ComponentRegistry::Register<UIShopGoldItem>("UIShopGoldItem");
    ComponentRegistry::Register<UIShopGemsItem>("UIShopGemsItem");
    ComponentRegistry::Register<UIShopAdsGoldItem>("UIShopAdsGoldItem");
    ComponentRegistry::Register<UIShopBuildingItem>("UIShopBuildingItem");
    ComponentRegistry::Register<UIShopOfflineManagerItem>("UIShopOfflineManagerItem");
    // The key is spelled like the class, "Bulid" included. Correcting the spelling in the string
    // alone would break prefabs that use this key.
    ComponentRegistry::Register<UIShopBulidProfit>("UIShopBulidProfit");
    ComponentRegistry::Register<UIShopOfflineTime>("UIShopOfflineTime");
    ComponentRegistry::Register<UIShopShowPlanePanel>("UIShopShowPlanePanel");
}
