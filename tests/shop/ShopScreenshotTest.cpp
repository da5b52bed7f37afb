#include "boosts/PanelScreenshot.h"
#include "core/EventManager.h"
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

TEST_F(ShopScreenshot, ThePlaneRevealFitsInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
        // After a white-key chest with keys left: the quick key is offered.
        SetAmount(GameDefine::GameProp::WhiteKey, 2);
        GlobalData::Instance().ShopChestValue = ToInt(GameDefine::ShopChest::BasicsChest);
        Shoot([&] { Manager().ShowPanel(std::make_shared<UIShopShowPlaneAttr>(301)); },
              std::string("plane_reveal_") + suffix);
    }
}

} // namespace
