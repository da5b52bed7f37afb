#include "FleetPanelTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/DialogShot.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using fleettest::FleetPanelTest;
using GameDefine::AirportModule;
using GameDefine::GameProp;

constexpr std::int32_t English = 10;
constexpr std::int32_t Japanese = 22;

// Draws the fleet screens in a real (offscreen) window in English and Japanese and checks that
// every piece lies on the portrait screen and every label holds its text. SKYHUB_SCREENSHOTS names
// a folder to keep the pictures in.
class FleetScreenshot : public FleetPanelTest {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub fleet")) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        engine::GameObject* normal = engine::ui::CreateUiObject("NormalLayer", Canvas);
        engine::ui::RectOf(*normal).Stretch();
        normal->AddComponent<engine::ui::Image>()->SetColor({0.56f, 0.79f, 0.92f, 1});
        // Two routes open with planes on them, a third that can be bought and one still far off.
        SetAmount(GameProp::GoldProp, 4000000);
        SetAmount(GameProp::AirportGrade, 330);
        Save().SetUpgradeLevel(ToInt(AirportModule::AirportModule), 0, 0, 3);
        Save().SetLineLock(2, true);
        for (const auto& [plane, line, hour] :
             {std::tuple{101, 1, 9}, {102, 1, 13}, {201, 1, 17}, {203, 2, 11}}) {
            Save().GetPlaneData(plane).CountValue = 1;
            Save().SetTimeTablePlane(line, hour, plane);
            Save().SetPlaneLine(plane, line);
            Save().SetPlaneTime(plane, hour);
        }
        // Two more waiting for a slot, and the clock at half past one.
        Save().GetPlaneData(103).CountValue = 1;
        Save().GetPlaneData(301).CountValue = 2;
        Save().AddPlaneStar(102, 2);
        Hub().AirportTime = 13 * 60 + 30;
    }
    void TearDown() override { engine::ui::Screen::SetSize({1080, 1920}); }

    // Opens the panel, lets `prepare` press what the picture should show, and takes it.
    void Shoot(const corvel::ui::manager::UIAttrPtr& attr, const std::string& name,
               const std::function<void()>& prepare = {}) {
        OpenPlain(attr);
        if (prepare) {
            prepare();
        }
        Step(0.3);
        testsupport::ShootDialogs(m_Window, name);
    }

    testsupport::ScreenshotWindow m_Window;
};

TEST_F(FleetScreenshot, TheFleetScreensFitThePortraitScreenInEnglishAndJapanese) {
    for (const auto& [language, suffix] : {std::pair{English, "en"}, std::pair{Japanese, "ja"}}) {
        SCOPED_TRACE(suffix);
        Hub().ReadTextTables(language);
        Shoot(std::make_shared<UIPlaneLinesAttr>(), std::string("routes_") + suffix);
        Shoot(std::make_shared<UIPlaneTimeTableAttr>(), std::string("timetable_") + suffix, [this] {
            Tap("UIPlaneTimeTablePanel/Parent/TimeTableList/Viewport/Content/Hour15/Line2/Bar");
            Step(0.6);
        });
        Shoot(std::make_shared<UIAssignAttr>(101), std::string("assign_") + suffix);
        Shoot(std::make_shared<UIPlaneListAttr>(), std::string("fleet_") + suffix);
        Shoot(std::make_shared<UIPlaneAttr>(301), std::string("plane_") + suffix);
        Shoot(std::make_shared<UIModifyPerkAttr>(102), std::string("perk_") + suffix,
              [this] { Tap("UIModifyPerkPanel/Parent/Masteries/Mastery4"); });
    }
}

} // namespace
