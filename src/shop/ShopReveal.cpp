/*
 * Turns a chest result into a reveal panel, skipping plane id 0 and the case of no UI manager.
 */
#include "shop/ShopReveal.h"

#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

void RevealChestPlane(const ChestOpening& opening) {
    auto* manager = corvel::ui::manager::UIManager::Instance();
    if (opening.PlaneId == 0 || manager == nullptr) {
        return;
    }
    manager->ShowPanel(std::make_shared<UIShopShowPlaneAttr>(opening.PlaneId));
}
