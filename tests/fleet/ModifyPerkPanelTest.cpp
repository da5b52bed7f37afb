/*
 * Drives the mastery dialog with taps and checks both its texts and the save behind it. The
 * fixture schedules plane 201 first, because the bonus shown depends on the line the plane flies.
 * A test then opens the panel, taps a mastery and, where it pays, the button, and reads columns A
 * (current) and B (chosen).
 */
#include "FleetPanelTest.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using fleettest::FleetPanelTest;
using GameDefine::GameProp;

constexpr std::string_view Body = "UIModifyPerkPanel/Parent/";

// Plane 201 (Business) flies Capital Express, a business line.
class ModifyPerkPanelTest : public FleetPanelTest {
protected:
    ModifyPerkPanelTest() {
        Save().GetPlaneData(201).CountValue = 1;
        Save().SetLineLock(2, true);
        Save().SetLineLock(3, true);
        Save().SetTimeTablePlane(3, 6, 201);
        Save().SetPlaneLine(201, 3);
        Save().SetPlaneTime(201, 6);
    }
    void Open() {
        ASSERT_NE(corvel::ui::manager::UIManager::Instance()->ShowPanelStack(
                      std::make_shared<UIModifyPerkAttr>(201)),
                  nullptr);
        Step(0.7);
    }
    static engine::ui::Text* Perk(char column) {
        return Dialog(std::string(Body) + "Compare/Column" + column + "/Perk")
            ->GetComponent<engine::ui::Text>();
    }
    static bool OkShown() { return Dialog(std::string(Body) + "OkBtn")->ActiveSelf(); }
};

TEST_F(ModifyPerkPanelTest, ChoosingAnotherMasteryShowsItsBonusInRedAndTheOwnOneHidesTheButton) {
    Open();
    EXPECT_EQ(Perk('A')->GetText(), "x2");
    EXPECT_EQ(Perk('B')->GetText(), "x2");
    EXPECT_FALSE(OkShown());
    Tap(std::string(Body) + "Masteries/Mastery2");
    EXPECT_EQ(Perk('B')->GetText(), "x1");
    EXPECT_EQ(Perk('B')->GetColor(), fleetui::Red);
    EXPECT_TRUE(OkShown());
    Tap(std::string(Body) + "Masteries/Mastery1");
    EXPECT_EQ(Perk('B')->GetColor(), fleetui::White);
    EXPECT_FALSE(OkShown());
}

TEST_F(ModifyPerkPanelTest, TheChangeTakesTenGemsAndNineDoNothing) {
    for (const std::int64_t gems : {9, 10}) {
        SCOPED_TRACE(gems);
        SetAmount(GameProp::GemstoneProp, gems);
        // The ten-gem pass changes the mastery, so each pass starts again from mastery 1.
        Save().SetPlaneMastery(201, 1);
        Open();
        Tap(std::string(Body) + "Masteries/Mastery2");
        Tap(std::string(Body) + "OkBtn");
        const bool paid = gems >= 10;
        EXPECT_EQ(Save().GetPlaneData(201).MasteryValue, paid ? 2 : 1);
        EXPECT_EQ(Save().GetGamePropCount(GameProp::GemstoneProp), Decimal(paid ? gems - 10 : gems));
        // After the change the current side is the new mastery's.
        EXPECT_EQ(Perk('A')->GetText(), paid ? "x1" : "x2");
        // Once paid, the chosen mastery is the plane's own and the button goes; with nine gems the
        // choice still differs, so it stays.
        EXPECT_EQ(OkShown(), !paid);
        corvel::ui::manager::UIManager::Instance()->PanelManager().CloseAllPanel();
        Step(0.1);
    }
}

} // namespace
