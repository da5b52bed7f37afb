/*
 * Picks the pack to offer by testing purchase flags 0, 1 and 2 in turn, so the order of the checks
 * is the order of the offers.
 */
#include "ui/NextGiftPack.h"

#include "core/GlobalData.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

corvel::ui::manager::UIAttrPtr NextGiftPackAttr() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    if (!save.GetShopGiftBuy(0)) {
        return std::make_shared<UINewGiftAttr>();
    }
    if (!save.GetShopGiftBuy(1)) {
        return std::make_shared<UIAdvancedGiftAttr>();
    }
    if (!save.GetShopGiftBuy(2)) {
        return std::make_shared<UIMasterGiftAttr>();
    }
    return nullptr;
}
