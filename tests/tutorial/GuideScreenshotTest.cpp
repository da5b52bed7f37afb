#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/ScreenCheck.h"
#include "tutorial/GuideFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using tutorialtest::GuideFixture;

constexpr std::int32_t English = 10;
constexpr std::int32_t Chinese = 6;

std::unique_ptr<GuideFixture::Drawn> OpenWindow() {
    auto drawn = std::make_unique<GuideFixture::Drawn>();
    drawn->Opened = drawn->Window.Open("Skyhub tutorial");
    return drawn;
}

// Kinds of step drawn over the shipped airport in English and Chinese: a line of dialogue, a
// facility pointed at, a HUD control pointed at, the dimmed screen with its hole and the drag hint.
// The pictures are kept for a person to look at (SKYHUB_SCREENSHOTS names a folder for them).
class GuideScreenshot : public GuideFixture {
protected:
    GuideScreenshot() : GuideFixture(OpenWindow()) {}

    void SetUp() override {
        if (!m_Drawn->Opened) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
    }
    void TearDown() override { engine::ui::Screen::SetSize({1080, 1920}); }

    void CloseGuide() {
        if (UIGuidePanel* panel = Panel()) {
            corvel::ui::manager::UIManager::Instance()->ClosePanel(panel->PanelAttr().get());
        }
        Play(0.1);
    }
    // A panel opened by its button on the main screen, as the steps before the shot open it.
    void OpenByItsButton(const std::string& hudButton) {
        CloseGuide();
        TapObject("Canvas/NormalLayer/UIGamePanel/" + hudButton);
        Play(1.0, 0.1);
    }
    // Presses a control of a dialog panel, as the tutorial passes the step's tap on.
    void Press(const std::string& panelPath) {
        CloseGuide();
        TapObject("Canvas/DialogLayer/" + panelPath);
        Play(1.0, 0.1);
    }
    void CloseDialog(const std::string& panel) { Press(panel + "/Parent/Header/CloseBtn"); }
    // Opens the tutorial at `step`, lets its delay, typing and rings run, draws and saves.
    void Shoot(std::int32_t step, const std::string& name) {
        CloseGuide();
        corvel::ui::manager::UIManager::Instance()->ShowPanel(std::make_shared<UIGuideAttr>(step));
        // Frames of a tenth of a second: each is drawn, and drawing is slow here.
        Play(0.1);
        while (Panel() != nullptr && !Panel()->IsStepShown()) {
            Play(0.1);
        }
        Play(2.5, 0.1);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(GuideIndex(), step);
        EXPECT_GT(std::filesystem::file_size(m_Drawn->Window.Save(name)), 20000u);
        testsupport::ExpectOnScreenAndLegible(*Panel()->Owner(), name);
    }
};

TEST_F(GuideScreenshot, FiveKindsOfStepInEnglishAndChinese) {
    for (const auto& [language, suffix] :
         {std::pair{English, std::string("en")}, std::pair{Chinese, std::string("zh")}}) {
        SCOPED_TRACE(suffix);
        CloseGuide();
        GlobalData::Instance().ReadTextTables(language);
        Shoot(0, "dialogue_" + suffix);
        Shoot(3, "facility_" + suffix);
        Shoot(62, "hud_button_" + suffix);
        Shoot(35, "hole_" + suffix);
        Shoot(47, "drag_" + suffix);
    }
}

// The steps that point into the shop, its reveal, the timetable, the tasks and the routes, each over
// its open panel.
TEST_F(GuideScreenshot, ThePanelStepsInEnglishAndChinese) {
    for (const auto& [language, suffix] :
         {std::pair{English, std::string("en")}, std::pair{Chinese, std::string("zh")}}) {
        SCOPED_TRACE(suffix);
        CloseGuide();
        GlobalData::Instance().ReadTextTables(language);
        OpenByItsButton("MenuRightUp/ShopBtn");
        Shoot(36, "shop_free_chest_" + suffix);
        Press("UIShopPanel/Parent/Scroll/Viewport/Content/Chests/FreeChest/BuyBtn");
        Shoot(37, "shop_reveal_line_" + suffix);
        Shoot(38, "shop_reveal_ok_" + suffix);
        Press("UIShopShowPlanePanel/Parent/OkBtn");
        Shoot(39, "shop_close_" + suffix);
        Press("UIShopPanel/Parent/UpBar/UpBarRight/CloseBtn");
        Shoot(41, "timetable_button_" + suffix);
        OpenByItsButton("DownBar/Buttons/PlaneBtn");
        Shoot(42, "timetable_slot_" + suffix);
        // The slot's tap, passed on by the tutorial, brings up the planes without a slot.
        Press("UIPlaneTimeTablePanel/Parent/TimeTableList/Viewport/Content/Hour1/Line1/Bar");
        Shoot(43, "timetable_line_" + suffix);
        Shoot(44, "timetable_plane_" + suffix);
        CloseDialog("UIPlaneTimeTablePanel");
        OpenByItsButton("MenuRightUp/TaskBtn");
        Shoot(52, "tasks_line_" + suffix);
        CloseDialog("UITaskPanel");
        OpenByItsButton("DownBar/Buttons/PlaneLinesBtn");
        Shoot(63, "route_unlock_" + suffix);
        CloseDialog("UIPlaneLinesPanel");
    }
}

} // namespace
