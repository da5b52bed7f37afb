#include "boosts/PanelScreenshot.h"
#include "core/EventManager.h"
#include "data/ToolHelper.h"
#include "ui/UIPanelAttrs.h"

#include <memory>
#include <utility>

namespace {

using ShopScreenshot = boosttest::PanelScreenshot;

TEST_F(ShopScreenshot, TheGiftAndPlanePackagePanelsFitInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UINewGiftAttr>()); },
              std::string("gift_new_") + suffix);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIAdvancedGiftAttr>()); },
              std::string("gift_advanced_") + suffix);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIMasterGiftAttr>()); },
              std::string("gift_master_") + suffix);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIPlanePackageAttr>()); },
              std::string("plane_package_") + suffix);
    }
}

TEST_F(ShopScreenshot, EveryShopSectionFitsInEnglishAndJapanese) {
    SetAmount(GameDefine::GameProp::GemstoneProp, 120);
    SetAmount(GameDefine::GameProp::PurpleKey, 1);
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
        if (language == 22) {
            // The video chest's countdown instead of the free chests, to see it drawn too.
            Save().SetFreeChestTimes(GameDefine::ShopFreeMax);
            Save().SetShopFreeChestTime(ToolHelper::GetTimeDifference(1800));
        }
        for (const int tab : {0, 1, 2, 3, 4, 5}) {
            // The top bar slides in after the body, a little later than the other panels settle.
            Shoot(
                [&] {
                    Manager().ShowPanel(std::make_shared<UIShopAttr>(tab));
                    Step(0.5);
                },
                "shop_tab" + std::to_string(tab) + "_" + suffix);
        }
    }
}

} // namespace
