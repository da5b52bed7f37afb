/*
 * Walks through the plane list and the details panel as a player would, finding widgets by their
 * path in the dialog tree. Own and Fly prepare the save before a panel opens, Tap and Step drive
 * it, and Shown, Text and Detail read what it displays. The longest test goes from a list cell to
 * the details, on to the assign panel and back, and then raises a star, checking after each change
 * that the open details follow the save.
 */
#include "FleetPanelTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "fleet/UIPlaneAttrPanel.h"
#include "fleet/UIPlaneListItem.h"
#include "support/EventLog.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using fleettest::FleetPanelTest;

// Both prefixes end in a slash so that a child's name can be appended directly.
constexpr std::string_view Cells = "UIPlaneListPanel/Parent/PlaneList/Viewport/Content/";
constexpr std::string_view Details = "UIPlaneAttrPanel/Parent/";

class PlaneListPanelTest : public FleetPanelTest {
protected:
    static void Own(std::int32_t plane, std::int32_t copies) {
        Save().GetPlaneData(plane).CountValue = copies;
    }
    // Writes both sides of an assignment, the slot and the plane's own line and hour. Setting only
    // one would leave the timetable and the plane disagreeing.
    static void Fly(std::int32_t plane, std::int32_t line, std::int32_t hour) {
        Save().SetTimeTablePlane(line, hour, plane);
        Save().SetPlaneLine(plane, line);
        Save().SetPlaneTime(plane, hour);
    }
    // Returns null for a cell that does not exist, which lets the tests probe where the list ends.
    static UIPlaneListItem* Cell(int index) {
        engine::GameObject* cell = Dialog(std::string(Cells) + "UIPlaneListItem" + std::to_string(index));
        return cell != nullptr ? cell->GetComponent<UIPlaneListItem>() : nullptr;
    }
    // An object under a hidden parent counts as not shown, and so does a path that leads nowhere.
    static bool Shown(std::string_view path) {
        engine::GameObject* object = Dialog(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The path must exist and carry a Text component, as neither is checked here.
    static std::string Text(std::string_view path) {
        return Dialog(path)->GetComponent<engine::ui::Text>()->GetText();
    }
    static std::string Detail(std::string_view part) {
        return Text(std::string(Details) + std::string(part));
    }
    void OpenList() { OpenPlain(std::make_shared<UIPlaneListAttr>()); }
};

TEST_F(PlaneListPanelTest, ThreePlanesFillThreeOfNineCellsByGradeAndARecordWithoutACopyShowsEmpty) {
    Own(101, 1);
    Own(301, 1);
    Own(201, 3);
    Save().GetPlaneData(302); // looked up, never owned
    Fly(101, 1, 4);
    OpenList();
    // Owned planes come first by grade. 302 has the highest number but no copy, so it comes
    // fourth: its cell keeps the plane number yet shows the empty face. The remaining five cells
    // hold 0.
    const std::int32_t expected[] = {301, 201, 101, 302};
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        UIPlaneListItem* cell = Cell(index);
        ASSERT_NE(cell, nullptr);
        const std::string path = std::string(Cells) + "UIPlaneListItem" + std::to_string(index);
        EXPECT_EQ(cell->PlaneId(), index < 4 ? expected[index] : 0);
        EXPECT_EQ(Shown(path + "/Content"), index < 3);
        EXPECT_EQ(Shown(path + "/NotNull"), index >= 3);
    }
    EXPECT_EQ(Cell(9), nullptr);
    // The save keeps the order shown.
    EXPECT_EQ(Save().GetPlaneDataList().front().Id, 301);
    // 201 holds three copies against a first step of one: the star-up flag; 101 flies a slot.
    EXPECT_TRUE(Shown(std::string(Cells) + "UIPlaneListItem1/Content/Upgrade"));
    EXPECT_FALSE(Shown(std::string(Cells) + "UIPlaneListItem2/Content/Upgrade"));
    EXPECT_TRUE(Shown(std::string(Cells) + "UIPlaneListItem2/Content/Operate"));
    EXPECT_FALSE(Shown(std::string(Cells) + "UIPlaneListItem1/Content/Operate"));
    // 101 is a business plane on an intercity line: its mastery flag is grey.
    EXPECT_TRUE(Dialog(std::string(Cells) + "UIPlaneListItem2/Content/Mastery")
                    ->GetComponent<engine::ui::Image>()
                    ->IsGray());
    // Shown is also false for a missing path, so this confirms that the NotNull object is really
    // there.
    EXPECT_FALSE(Dialog(std::string(Cells) + "UIPlaneListItem2/NotNull") == nullptr);

    // An empty cell does nothing when tapped.
    Tap(std::string(Cells) + "UIPlaneListItem5");
    EXPECT_EQ(Dialog("UIPlaneAttrPanel"), nullptr);
}

TEST_F(PlaneListPanelTest, TwelvePlanesShowTwelveCells) {
    for (std::int32_t plane = 101; plane <= 112; ++plane) {
        Own(plane, 1);
    }
    OpenList();
    // With twelve planes the list grows past the nine cells of the short list and adds no empty
    // cell after the last plane.
    EXPECT_NE(Cell(11), nullptr);
    EXPECT_EQ(Cell(12), nullptr);
}

TEST_F(PlaneListPanelTest, TheDetailsShowStarsInTheAdditionAndProfitAndFollowTheAssignPanel) {
    Own(201, 3);
    Save().AddPlaneStar(201, 2);
    Save().SetLineLock(2, true);
    Fly(201, 2, 8);
    // The log must exist before the details open, or the show event would be missed.
    testsupport::EventLog shown(
        {std::string(GameDefine::UIShow3DPlaneEvent), std::string(GameDefine::UIHide3DPlaneEvent)});
    OpenList();
    Tap(std::string(Cells) + "UIPlaneListItem0");
    Step(0.6);
    ASSERT_NE(Dialog("UIPlaneAttrPanel"), nullptr);
    EXPECT_EQ(shown.Count("UIShow3DPlane:?"), 1u);
    EXPECT_EQ(Detail("Figures/Values/Addition"), "140%");
    // A business plane on a sightseeing line.
    EXPECT_EQ(Detail("Figures/Values/Perk"), "x1");
    // Two stars raise the table's 120 % to 140 %: the profit is 140/120 of the flight's.
    const double flight = GlobalData::GetPlanelProfit(201);
    ASSERT_GT(flight, 0.0);
    std::string profit = Detail("Figures/ProfitBack/Profit");
    // std::stod stops at a comma, so "1,234" would be read as 1.
    std::erase(profit, ',');
    // The flight's profit already includes the table's 120 %, so it is divided out before 140 % is
    // applied. The margin of 2 leaves room for rounding in the displayed text.
    EXPECT_NEAR(std::stod(profit), flight * 140.0 / 120.0, 2.0);
    EXPECT_EQ(Detail("Service/InService/LineName"), "Sunny Isles");
    EXPECT_EQ(Detail("Service/InService/LineTime"), "08:00");
    // Three copies less the one in service leave 2 to spend, against a cost of 2 for the third
    // star.
    EXPECT_EQ(Detail("Upgrade/CountBack/Count"), "2/2");
    EXPECT_TRUE(Dialog(std::string(Details) + "Upgrade/UpgradeBtn")
                    ->GetComponent<engine::ui::Button>()
                    ->Interactable());

    // Moving the plane in the assign panel redraws the service block in place.
    Tap(std::string(Details) + "Service/AssignBtn");
    Step(0.6);
    ASSERT_NE(Dialog("UIAssignPanel"), nullptr);
    Tap("UIAssignPanel/Parent/AssignTimeList/Viewport/Content/Hour9");
    Step(1.5);
    Tap("UIAssignPanel/Parent/OKBtn");
    Step(0.7);
    // The save is checked before the text, which tells a move that was not stored from a panel
    // that was not redrawn.
    EXPECT_EQ(Save().GetPlaneData(201).TimeValue, 9);
    EXPECT_TRUE(Shown("UIPlaneAttrPanel"));
    EXPECT_EQ(Detail("Service/InService/LineTime"), "09:00");

    // The star-up spends two copies and adds the third star.
    Tap(std::string(Details) + "Upgrade/UpgradeBtn");
    EXPECT_EQ(Save().GetPlaneStar(201), 3);
    EXPECT_EQ(Save().GetPlaneCount(201), 1);
    EXPECT_EQ(Detail("Figures/Values/Addition"), "150%");
    // Only the copy in service is left, so nothing can be spent on the next step, which costs 3.
    // That is why the count turns red and the button is disabled.
    EXPECT_EQ(Detail("Upgrade/CountBack/Count"), "0/3");
    EXPECT_EQ(Dialog(std::string(Details) + "Upgrade/CountBack/Count")
                  ->GetComponent<engine::ui::Text>()
                  ->GetColor(),
              fleetui::Red);
    EXPECT_FALSE(Dialog(std::string(Details) + "Upgrade/UpgradeBtn")
                     ->GetComponent<engine::ui::Button>()
                     ->Interactable());

    Tap(std::string(Details) + "Header/CloseBtn");
    Step(0.6);
    EXPECT_EQ(Dialog("UIPlaneAttrPanel"), nullptr);
    // Exactly one hide event in the whole run also shows that opening and closing the assign panel
    // on top did not hide the plane.
    EXPECT_EQ(shown.Count("UIHide3DPlane"), 1u);
}

TEST_F(PlaneListPanelTest, AFiveStarPlaneOffersNoStarUpAndAnIdleOneIsNotInService) {
    // Nine copies rule out a shortage, so the missing upgrade block is due to the five stars.
    Own(101, 9);
    Save().AddPlaneStar(101, 5);
    ASSERT_NE(corvel::ui::manager::UIManager::Instance()->ShowPanelStack(std::make_shared<UIPlaneAttr>(101)),
              nullptr);
    Step(0.7);
    EXPECT_FALSE(Shown(std::string(Details) + "Upgrade"));
    EXPECT_FALSE(Shown(std::string(Details) + "Service/InService"));
    EXPECT_TRUE(Shown(std::string(Details) + "Service/NotInService"));
    // The plane has no slot and therefore no flight to take figures from. Comparing with the
    // language table keeps the test independent of the wording.
    EXPECT_EQ(Detail("Figures/Values/Occupancy"), GlobalData::GetLanguage("None"));
    EXPECT_EQ(Detail("Figures/ProfitBack/Profit"), GlobalData::GetLanguage("None"));
}

} // namespace
