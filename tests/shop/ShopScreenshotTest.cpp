#include "boosts/PanelScreenshot.h"
#include "core/EventManager.h"
#include "data/ToolHelper.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/render/Renderer.h"
#include "ui/UIPanelAttrs.h"

#include <memory>
#include <optional>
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

// The game scene's 3D plane view alone (its camera and turntables), under a root of the scene's name
// so the panels find its camera where they look for it.
engine::GameObject* ShippedPlaneView() {
    const std::optional<engine::Json> scene = engine::LoadJsonResource("Scenes/GameScene", "scene");
    if (!scene) {
        return nullptr;
    }
    for (const engine::Json& child : scene->at("children")) {
        if (child.value("name", "") == "UI3DModule") {
            const engine::Json root = {{"name", "GameScene"}, {"children", engine::Json::array({child})}};
            const std::optional<engine::Prefab> prefab = engine::Prefab::FromJson(root, "plane view");
            return prefab ? engine::Prefab::Instantiate(*prefab) : nullptr;
        }
    }
    return nullptr;
}

TEST_F(ShopScreenshot, ThePlaneRevealFitsInEnglishAndJapanese) {
    ASSERT_NE(ShippedPlaneView(), nullptr);
    // The 3D view's camera draws before the UI that shows its picture.
    engine::render::Renderer sceneRenderer;
    m_Engine.RemoveSystem(&Runtime.Renderer());
    m_Engine.AddSystem(engine::FrameSystem::Phase::Render, &sceneRenderer);
    m_Engine.AddSystem(engine::FrameSystem::Phase::Render, &Runtime.Renderer());
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        GlobalData::Instance().ReadTextTables(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
        // After a white-key chest with keys left: the quick key is offered.
        SetAmount(GameDefine::GameProp::WhiteKey, 2);
        GlobalData::Instance().ShopChestValue = ToInt(GameDefine::ShopChest::BasicsChest);
        // Past the spin-in, so the plane shows whole.
        Shoot(
            [&] {
                Manager().ShowPanel(std::make_shared<UIShopShowPlaneAttr>(301));
                // The burst of stars is out as the plane appears and gone a moment later.
                Step(0.7);
                EXPECT_NE(engine::GameObject::Find("GameScene/UI3DModule/GetPlane"), nullptr);
                Step(2.3);
                EXPECT_EQ(engine::GameObject::Find("GameScene/UI3DModule/GetPlane"), nullptr);
            },
            std::string("plane_reveal_") + suffix);
        // The halo stays under the plane while it is shown.
        EXPECT_NE(engine::GameObject::Find("GameScene/UI3DModule/PlaneHalo"), nullptr);
    }
}

} // namespace
