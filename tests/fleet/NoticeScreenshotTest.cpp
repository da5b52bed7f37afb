#include "FleetTest.h"
#include "engine/Prefab.h"
#include "engine/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"
#include "fleet/FleetComponents.h"
#include "fleet/TestScreenCheck.h"
#include "fleet/UIAirportPlaneTips.h"
#include "ui/UIComponents.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using fleettest::FleetTest;
using GameDefine::GameProp;

namespace {

// Draws the income notices and the departure ticker in a real (offscreen) window, in English and in
// Japanese, and checks that they lie on the screen with room for their texts. The pictures are kept
// for a person to look at (SKYHUB_SCREENSHOTS names a folder for them).
class NoticeScreenshot : public FleetTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub notices", 540, 960)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        m_Window.PumpEvents();
        corvel::ui::RegisterComponents();
        RegisterFleetComponents();
        const char* named = std::getenv("SKYHUB_SCREENSHOTS");
        m_Folder = named != nullptr ? std::filesystem::path(named) : m_Temp.Path();
        std::filesystem::create_directories(m_Folder);
        Canvas = engine::ui::CreateUiObject("Canvas", nullptr);
        Canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* sky = engine::ui::CreateUiObject("Sky", Canvas);
        engine::ui::RectOf(*sky).Stretch();
        sky->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
        Column = engine::Prefab::Instantiate("UIPrefabs/UITips/UIProfitTips", Canvas);
        engine::GameObject* strip =
            engine::Prefab::Instantiate("UIPrefabs/UITips/UIAirportPlaneTips", Canvas);
        auto& rect = engine::ui::RectOf(*strip);
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetAnchoredPosition({-150, -330});
        Ticker = strip->FindChild("Tips")->GetComponent<UIAirportPlaneTips>();
        Save().SetLineLock(2, true);
        Assign(501, 1, 9);
        Assign(503, 2, 9);
        Assign(502, 1, 6);
        Save().SetGamePropCount(GameProp::RewardGoldProp, 12480);
    }
    void TearDown() override { engine::ui::Screen::SetSize({1080, 1920}); }

    void Shoot(const std::string& name) {
        Hub().AirportTime = 9 * 60 + 20;
        Ticker->CreateTips();
        EventManager::Send(GameDefine::RewardGoldPropEvent);
        EventManager::Send(GameDefine::PlaneGoldPropEvent, std::any(PlaneData{501, 1, 9}));
        Play(1.0);
        const std::filesystem::path file = m_Folder / (name + ".png");
        EXPECT_TRUE(m_Window.SaveScreenshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
        // The notices that are out; the others wait off the screen's edge.
        fleettest::ExpectOnScreenAndLegible(*Column->FindChild("UIRewardTips"), name);
        fleettest::ExpectOnScreenAndLegible(*Column->FindChild("UIPlaneFlyGoldTips1"), name);
        fleettest::ExpectOnScreenAndLegible(*Ticker->Owner()->Parent(), name);
        Play(4.0);
    }

    engine::ui::UiRuntime Runtime{m_Engine};
    engine::Window m_Window;
    testsupport::TempDir m_Temp;
    std::filesystem::path m_Folder;
    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Column = nullptr;
    UIAirportPlaneTips* Ticker = nullptr;
};

TEST_F(NoticeScreenshot, TwoNoticesAndTheTickerInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{10, "en"}, std::pair{22, "ja"}}) {
        SCOPED_TRACE(suffix);
        Hub().ReadTextTables(language);
        Shoot(std::string("notices_") + suffix);
    }
}

} // namespace
