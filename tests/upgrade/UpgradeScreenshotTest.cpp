#include "UpgradeTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/DialogShot.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "upgrade/UIUpgradePanel.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;
using upgradetest::UpgradeTest;

namespace {

constexpr std::int32_t English = 10;
constexpr std::int32_t Japanese = 22;

// Draws the upgrade panel's pages and the requirement tips in a real (offscreen) window, in English
// and in Japanese, and checks that every piece lies on the portrait screen and every label holds its
// text. The pictures are kept for a person to look at (SKYHUB_SCREENSHOTS names a folder for them).
class UpgradeScreenshot : public UpgradeTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub upgrade panel")) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        // The airport behind the panel: sky, terminal roofs and apron.
        engine::GameObject* normal = engine::ui::CreateUiObject("NormalLayer", Canvas);
        engine::ui::RectOf(*normal).Stretch();
        Backdrop(normal, "Sky", {0, 0}, {1, 1}, {0.56f, 0.79f, 0.92f, 1});
        Backdrop(normal, "Terminal", {0.05f, 0.52f}, {0.95f, 0.72f}, {0.93f, 0.91f, 0.86f, 1});
        Backdrop(normal, "Apron", {0, 0}, {1, 0.52f}, {0.62f, 0.66f, 0.70f, 1});
        SetAmount(GameProp::GoldProp, 250000);
        SetAmount(GameProp::GemstoneProp, 40);
        SetAmount(GameProp::PowerAddProp, 60);
        SetAmount(GameProp::PowerSubProp, 12);
    }
    void TearDown() override { engine::ui::Screen::SetSize({1080, 1920}); }

    static void Backdrop(engine::GameObject* parent, const char* name, glm::vec2 min, glm::vec2 max,
                         engine::ui::Color colour) {
        engine::GameObject* object = engine::ui::CreateUiObject(name, parent);
        auto& rect = engine::ui::RectOf(object[0]);
        rect.SetAnchors(min, max);
        rect.SetSizeDelta({0, 0});
        object->AddComponent<engine::ui::Image>()->SetColor(colour);
    }

    static engine::GameObject* DialogLayer() { return engine::GameObject::Find("Canvas/DialogLayer"); }

    void Language(std::int32_t language) { Hub().ReadTextTables(language); }

    // Lets the opening motion finish, draws, saves and checks the dialog layer.
    void Shoot(const std::string& name) {
        Step(0.8);
        EXPECT_GT(std::filesystem::file_size(testsupport::ShootDialogs(m_Window, name)), 20000u);
    }

    void ShootEveryPage(const std::string& suffix) {
        const AirportPartData restaurant{AirportModule::RestaurantModule, 0, 0};
        SetBuilt(AirportModule::TicketModule, 2);
        Save().SetModuleState(2, 0, 0, AirportModuleState::NoCreate);
        Save().SetUpgradeLevel(2, 0, 0, 0);
        ASSERT_NE(Open(restaurant), nullptr);
        Shoot("build_" + suffix);

        GlobalData::NoCreateChangeData(restaurant);
        Step(20.0);
        ASSERT_NE(Open(restaurant), nullptr);
        Shoot("construction_" + suffix);

        Save().SetUpgradeLevel(6, 1, 2, 7);
        ASSERT_NE(Open({AirportModule::TicketModule, 1, 1}), nullptr);
        Shoot("upgrade_" + suffix);

        SetBuilt(AirportModule::TicketModule, 1);
        corvel::ui::manager::UIManager::Instance()->ShowPanel(
            std::make_shared<UIUpgradeTipsAttr>(restaurant));
        Shoot("tips_" + suffix);
    }

    testsupport::ScreenshotWindow m_Window;
};

// One window for both languages, as the game has one.
TEST_F(UpgradeScreenshot, EveryPageFitsThePortraitScreenInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{English, "en"}, std::pair{Japanese, "ja"}}) {
        SCOPED_TRACE(suffix);
        Language(language);
        ShootEveryPage(suffix);
    }
}

} // namespace
