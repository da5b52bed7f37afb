#include "FleetTest.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"
#include "fleet/FleetComponents.h"
#include "fleet/UIAirportPlaneTips.h"
#include "support/ScreenCheck.h"
#include "support/ScreenshotWindow.h"
#include "ui/UIComponents.h"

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
        if (!m_Window.Open("Skyhub notices")) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        corvel::ui::RegisterComponents();
        RegisterFleetComponents();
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
        EXPECT_GT(std::filesystem::file_size(m_Window.Save(name)), 10000u);
        // The notices that are out; the others wait off the screen's edge.
        testsupport::ExpectOnScreenAndLegible(*Column->FindChild("UIRewardTips"), name);
        testsupport::ExpectOnScreenAndLegible(*Column->FindChild("UIPlaneFlyGoldTips1"), name);
        testsupport::ExpectOnScreenAndLegible(*Ticker->Owner()->Parent(), name);
        Play(4.0);
    }

    engine::ui::UiRuntime Runtime{m_Engine};
    testsupport::ScreenshotWindow m_Window;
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
