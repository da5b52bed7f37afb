/*
 * Drives the dialog that gives a plane a line and an hour by tapping it as a player would, and
 * checks the outcome in the save. The fixture sets up two owned planes with one slot taken; Open
 * shows the dialog, Choose turns one of its wheels, and the Figure helpers read the two comparison
 * columns by object path. Confirming writes the timetable, announces the change and closes the
 * dialog, so helpers that look inside it must run before that.
 */
#include "FleetPanelTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fleet/FleetUi.h"
#include "fleet/UIAssignPanel.h"
#include "support/EventLog.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using fleettest::FleetPanelTest;

// Both prefixes end in a slash so that a row can be appended directly, as in "Hour10/Taken".
constexpr std::string_view Hours = "UIAssignPanel/Parent/AssignTimeList/Viewport/Content/";
constexpr std::string_view Lines = "UIAssignPanel/Parent/AssignList/Viewport/Content/";

class AssignPanelTest : public FleetPanelTest {
protected:
    AssignPanelTest() {
        for (const std::int32_t plane : {101, 102}) {
            Save().GetPlaneData(plane).CountValue = 1;
        }
        // Plane 102 flies line 1 at 10:00; the clock is at 9:20, so the wheel starts on 10:00.
        Save().SetTimeTablePlane(1, 10, 102);
        // A flight is stored by slot and by plane, so the line and hour are written here as well
        // to keep both records in agreement.
        Save().SetPlaneLine(102, 1);
        Save().SetPlaneTime(102, 10);
        Hub().AirportTime = 9 * 60 + 20;
    }
    void Open(std::int32_t plane) {
        // A failed ASSERT_NE leaves this method but not the test that called it. The time played
        // afterwards lets the dialog open before it is touched.
        ASSERT_NE(
            corvel::ui::manager::UIManager::Instance()->ShowPanelStack(std::make_shared<UIAssignAttr>(plane)),
            nullptr);
        Step(0.7);
    }
    // Dialog returns null once the panel has closed, so this may be called just while it is open.
    static UIAssignPanel* Assign() { return Dialog("UIAssignPanel")->GetComponent<UIAssignPanel>(); }
    static bool ConfirmEnabled() {
        return Dialog("UIAssignPanel/Parent/OKBtn")->GetComponent<engine::ui::Button>()->Interactable();
    }
    // `column` is 'A' for the plane's present flight or 'B' for the chosen line; Figure('B',
    // "Ticket") reads Compare/ColumnB/Ticket.
    static std::string Figure(char column, std::string_view name) {
        const std::string path =
            std::string("UIAssignPanel/Parent/Compare/Column") + column + "/" + std::string(name);
        return Dialog(path)->GetComponent<engine::ui::Text>()->GetText();
    }
    static engine::ui::Color FigureColor(char column, std::string_view name) {
        const std::string path =
            std::string("UIAssignPanel/Parent/Compare/Column") + column + "/" + std::string(name);
        return Dialog(path)->GetComponent<engine::ui::Text>()->GetColor();
    }
    // Taps a row of a wheel and lets it glide to the centre.
    void Choose(std::string_view wheel, const std::string& row) {
        // The row has to be in view to be tapped, so a distant one is reached by choosing a nearer
        // one first.
        Tap(std::string(wheel) + row);
        Step(1.5);
    }
};

TEST_F(AssignPanelTest, ATakenHourIsFlaggedAndCannotBeConfirmedAFreeOneAssignsThePlane) {
    Open(101);
    EXPECT_EQ(Assign()->LineSelectIndex(), 1);
    EXPECT_EQ(Assign()->TimeSelectIndex(), 10);
    EXPECT_TRUE(Dialog(std::string(Hours) + "Hour10/Taken")->ActiveSelf());
    EXPECT_EQ(Dialog(std::string(Hours) + "Hour10/Time")->GetComponent<engine::ui::Text>()->GetColor(),
              fleetui::Grey);
    EXPECT_FALSE(Dialog(std::string(Hours) + "Hour11/Taken")->ActiveSelf());
    EXPECT_FALSE(ConfirmEnabled());
    // Tapping the disabled button must leave plane 102 in its slot.
    Tap("UIAssignPanel/Parent/OKBtn");
    EXPECT_EQ(Save().GetTimeTablePlane(1, 10), 102);

    Choose(Hours, "Hour11");
    EXPECT_EQ(Assign()->TimeSelectIndex(), 11);
    EXPECT_TRUE(ConfirmEnabled());
    testsupport::EventLog changes({std::string(GameDefine::PlaneLineChangeEvent)});
    Tap("UIAssignPanel/Parent/OKBtn");
    Step(0.6);
    EXPECT_EQ(Save().GetTimeTablePlane(1, 11), 101);
    EXPECT_EQ(Save().GetPlaneData(101).LineValue, 1);
    EXPECT_EQ(Save().GetPlaneData(101).TimeValue, 11);
    EXPECT_EQ(Save().GetTimeTablePlane(1, 10), 102);
    EXPECT_EQ(changes.Count("PlaneLineChange:101"), 1u);
    EXPECT_EQ(Dialog("UIAssignPanel"), nullptr);
}

TEST_F(AssignPanelTest, ColumnBComparesTheChosenLineWithWhereThePlaneFliesNow) {
    // Plane 101 (Business, +90 %) flies Coastal Hop (Intercity, ticket 10); Capital Express is a
    // Business line with tickets at 1,500.
    Save().SetLineLock(2, true);
    Save().SetLineLock(3, true);
    Save().SetTimeTablePlane(1, 5, 101);
    Save().SetPlaneLine(101, 1);
    Save().SetPlaneTime(101, 5);
    Open(101);
    // The wheel opens on the plane's own hour, 5, and not on the 10 that the clock would suggest.
    EXPECT_EQ(Assign()->TimeSelectIndex(), 5);
    EXPECT_EQ(Figure('A', "Addition"), "90%");
    EXPECT_EQ(Figure('A', "Ticket"), "10");
    EXPECT_EQ(Figure('A', "Perk"), "x1");
    EXPECT_EQ(FigureColor('A', "Perk"), fleetui::White);
    EXPECT_EQ(FigureColor('B', "Addition"), fleetui::White);
    // The slot the plane flies is taken (by itself).
    EXPECT_FALSE(ConfirmEnabled());

    // Sunny Isles (Sightseeing, 1500) first, which brings Capital Express into view.
    Choose(Lines, "Line2");
    EXPECT_EQ(Figure('B', "Ticket"), "1500");
    EXPECT_EQ(Figure('B', "Perk"), "x1");
    EXPECT_EQ(FigureColor('B', "Perk"), fleetui::White);
    Choose(Lines, "Line3");
    EXPECT_EQ(Assign()->LineSelectIndex(), 3);
    // 10000 against 10 in column A is a gain, hence the green. A Business plane on a Business line
    // also raises the perk from x1 to x2.
    EXPECT_EQ(Figure('B', "Ticket"), "10000");
    EXPECT_EQ(FigureColor('B', "Ticket"), fleetui::Green);
    EXPECT_EQ(Figure('B', "Perk"), "x2");
    EXPECT_EQ(FigureColor('B', "Perk"), fleetui::Green);
    EXPECT_TRUE(ConfirmEnabled());
    Tap("UIAssignPanel/Parent/OKBtn");
    Step(0.6);
    // Moving the plane empties its old slot.
    EXPECT_EQ(Save().GetTimeTablePlane(3, 5), 101);
    EXPECT_EQ(Save().GetTimeTablePlane(1, 5), 0);
}

} // namespace
