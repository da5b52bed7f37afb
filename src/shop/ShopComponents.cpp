#include "shop/ShopComponents.h"

#include "engine/ComponentRegistry.h"
#include "shop/UINewGiftPanel.h"
#include "shop/UIPlanePackagePanel.h"
#include "shop/UIShopGiftItem.h"
#include "shop/UIShopShowPlanePanel.h"

void RegisterShopComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UINewGiftPanel>("UINewGiftPanel");
    ComponentRegistry::Register<UIShopGiftItem>("UIShopGiftItem");
    ComponentRegistry::Register<UIPlanePackagePanel>("UIPlanePackagePanel");
    ComponentRegistry::Register<UIShopShowPlanePanel>("UIShopShowPlanePanel");
}
