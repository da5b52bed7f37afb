/*
 * Drives the plane timetable dialog by taps and checks both what it shows and what it saves. The
 * rows take their wording and colour from the airport clock. Choosing a free slot raises the list
 * of owned planes that have no slot, and tapping a plane there writes the assignment to the save,
 * while the clear button undoes it. Starting conditions such as the clock or a filled slot are set
 * before Open, and the path helpers look objects up by name in the live dialog, so they have to be
 * used after it.
 */
#include "FleetPanelTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fleet/FleetText.h"
#include "fleet/FleetUi.h"
#include "fleet/UINotPlaneItem.h"
#include "fleet/UIPlaneTimeTablePanel.h"
#include "ui/UIPanelAttrs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using fleettest::FleetPanelTest;

constexpr std::string_view Panel = "UIPlaneTimeTablePanel";
// The trailing slash lets a row name be appended directly; the clock test strips it again to reach
// the Content object itself.
constexpr std::string_view Rows = "UIPlaneTimeTablePanel/Parent/TimeTableList/Viewport/Content/";
constexpr std::string_view Planes = "UIPlaneTimeTablePanel/Parent/NotPlane/NotPlaneList/Viewport/Content/";

class TimeTablePanelTest : public FleetPanelTest {
protected:
    // Three owned planes of the three grades, and one looked up but never owned.
    TimeTablePanelTest() {
        for (const std::int32_t plane : {101, 201, 301}) {
            Save().GetPlaneData(plane).CountValue = 1;
        }
        Save().GetPlaneData(102);
    }
    static std::string CellPath(std::int32_t hour, std::int32_t line) {
        return std::string(Rows) + "Hour" + std::to_string(hour) + "/Line" + std::to_string(line);
    }
    // With no part given the cell itself is returned, and a missing cell comes back as null
    // instead of being searched. Shown accepts that null, but callers that ask for a component
    // need the object to exist.
    static engine::GameObject* Cell(std::int32_t hour, std::int32_t line, std::string_view part = {}) {
        engine::GameObject* cell = Dialog(CellPath(hour, line));
        return cell == nullptr || part.empty() ? cell : cell->FindChild(part);
    }
    static engine::ui::Text* StateText(std::int32_t hour) {
        return Cell(hour, 1, "Bar/StateText")->GetComponent<engine::ui::Text>();
    }
    // The shown item of an unassigned plane, by its place in the list; a plane not listed has none.
    static std::string PlanePath(std::int32_t plane) {
        // Items are named by their place in the list and not by plane id: with 301, 201, 101
        // listed, plane 201 is UINotPlaneItem1. Places shift whenever a slot is filled or cleared,
        // so a path has to be asked for again after each change.
        const std::vector<std::int32_t>& listed = TimeTable()->NotSelectPlaneList();
        const auto at = std::find(listed.begin(), listed.end(), plane);
        if (at == listed.end()) {
            // No item carries this name, so looking the path up gives null, which is how a test
            // checks that a plane is not offered.
            return std::string(Planes) + "none";
        }
        const std::string path = std::string(Planes) + "UINotPlaneItem" + std::to_string(at - listed.begin());
        const engine::GameObject* item = Dialog(path);
        // Catches items drawn out of step with the list. A failure is recorded and the path is
        // still returned, so the test goes on.
        EXPECT_TRUE(item != nullptr && item->GetComponent<UINotPlaneItem>()->SelectPlaneId() == plane)
            << path;
        return path;
    }
    static UIPlaneTimeTablePanel* TimeTable() { return Dialog(Panel)->GetComponent<UIPlaneTimeTablePanel>(); }
    static bool Shown(engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
    void Open() { OpenPlain(std::make_shared<UIPlaneTimeTableAttr>()); }
    static void ExpectStates(std::int32_t boarding) {
        const std::string departed = fleet::UpperCase(GlobalData::GetLanguage("PlaneState_0"));
        const std::string now = fleet::UpperCase(GlobalData::GetLanguage("PlaneState_1"));
        const std::string future = fleet::UpperCase(GlobalData::GetLanguage("PlaneState_2"));
        for (std::int32_t hour = 0; hour < 24; ++hour) {
            // Adds the hour to any failure message, as the expectations below look the same for
            // every row.
            SCOPED_TRACE(hour);
            const engine::ui::Text* text = StateText(hour);
            const std::string& expected = hour < boarding ? departed : hour == boarding ? now : future;
            EXPECT_EQ(text->GetText(), expected);
            EXPECT_EQ(text->GetColor(), hour < boarding    ? fleetui::Red
                                        : hour == boarding ? fleetui::Green
                                                           : fleetui::White);
        }
    }
};

TEST_F(TimeTablePanelTest, TheHoursReadAsDepartedBoardingAndFutureAndTurnAsTheClockPassesTheHour) {
    // The clock counts minutes of the day, so this is 810, half past one.
    Hub().AirportTime = 13 * 60 + 30;
    Open();
    ExpectStates(13);
    EXPECT_EQ(Dialog(std::string(Rows) + "Hour13/Time/Text")->GetComponent<engine::ui::Text>()->GetText(),
              "13:00");
    // The marker glides to half past one in the day's rows.
    auto& marker = engine::ui::RectOf(
        *Dialog("UIPlaneTimeTablePanel/Parent/TimeTableList/Viewport/TimeLineParent/TimeLine"));
    Step(3.0);
    const float content = engine::ui::RectOf(*Dialog(std::string(Rows).substr(0, Rows.size() - 1))).Size().y;
    // 810 of 1440 minutes is 0.5625 of the content height, negative because the rows run downwards
    // from the top.
    EXPECT_NEAR(marker.AnchoredPosition().y, -content * (13.5f * 60.0f) / 1440.0f, 2.0f);

    // 840 is the first minute of hour 14, so this also pins the boundary: a full hour already
    // belongs to the new row.
    Hub().AirportTime = 14 * 60;
    Step(0.1);
    ExpectStates(14);
    // Compares with the half past one position, so it checks that the marker moved further down
    // and not where it comes to rest.
    EXPECT_LT(marker.AnchoredPosition().y, -content * (13.5f * 60.0f) / 1440.0f);
}

TEST_F(TimeTablePanelTest, ALockedLineCannotBeChosenAndAnEmptySlotShowsTheAddPicture) {
    Open();
    EXPECT_FALSE(Cell(5, 2, "Bar")->GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_FALSE(Shown(Cell(5, 2, "Bar/State/Add")));
    EXPECT_TRUE(Cell(5, 2, "Bar")->GetComponent<engine::ui::Image>()->IsGray());
    // The tap must have no effect at all, so the plane list stays hidden.
    Tap(CellPath(5, 2) + "/Bar");
    EXPECT_FALSE(TimeTable()->IsShowNotPlane());
    EXPECT_TRUE(Shown(Cell(5, 1, "Bar/State/Add")));
    EXPECT_FALSE(Shown(Cell(5, 1, "Bar/Content")));
    EXPECT_FALSE(Shown(Cell(5, 1, "Bar/ClearBtn")));
}

TEST_F(TimeTablePanelTest, ChoosingASlotRevealsTheOwnedPlanesWithoutASlotAndTappingOneFillsIt) {
    Open();
    engine::GameObject* frame = Dialog("UIPlaneTimeTablePanel/Parent");
    // Taken before the tap because the whole frame moves; the end of the test compares with it
    // once the list is hidden again.
    const float rest = frame->LocalPosition().y;
    Tap(CellPath(3, 1) + "/Bar");
    Step(0.6);
    EXPECT_TRUE(TimeTable()->IsShowNotPlane());
    EXPECT_NEAR(frame->LocalPosition().y, rest + UIPlaneTimeTablePanel::RevealRise, 1.0f);
    EXPECT_TRUE(Shown(Cell(3, 1, "Bar/Fade")));
    // Highest grade first; the record without a copy is not offered.
    EXPECT_EQ(TimeTable()->NotSelectPlaneList(), (std::vector<std::int32_t>{301, 201, 101}));
    EXPECT_EQ(Dialog(PlanePath(102)), nullptr);

    Tap(PlanePath(201));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 3), 201);
    EXPECT_EQ(Save().GetPlaneData(201).LineValue, 1);
    EXPECT_EQ(Save().GetPlaneData(201).TimeValue, 3);
    EXPECT_TRUE(Shown(Cell(3, 1, "Bar/Content")));
    EXPECT_TRUE(Shown(Cell(3, 1, "Bar/ClearBtn")));
    // The slot stays chosen after it is filled, which is why the next plane tapped replaces this
    // one without choosing the slot again.
    EXPECT_TRUE(Shown(Cell(3, 1, "Bar/Fade")));
    EXPECT_EQ(TimeTable()->NotSelectPlaneList(), (std::vector<std::int32_t>{301, 101}));

    // Filling the taken slot sends its plane back to the list.
    Tap(PlanePath(101));
    EXPECT_EQ(Save().GetTimeTablePlane(1, 3), 101);
    // A line of 0 marks a plane without a slot. The hour alone could not say so, since hour 0 is a
    // real row.
    EXPECT_EQ(Save().GetPlaneData(201).LineValue, 0);
    EXPECT_EQ(Save().GetPlaneData(201).TimeValue, 0);
    EXPECT_EQ(TimeTable()->NotSelectPlaneList(), (std::vector<std::int32_t>{301, 201}));
    EXPECT_NE(Dialog(PlanePath(201)), nullptr);

    // Choosing another slot moves the highlight.
    Tap(CellPath(4, 1) + "/Bar");
    EXPECT_FALSE(Shown(Cell(3, 1, "Bar/Fade")));
    EXPECT_TRUE(Shown(Cell(4, 1, "Bar/Fade")));

    Tap("UIPlaneTimeTablePanel/Parent/NotPlane/HideBtn");
    Step(0.6);
    EXPECT_FALSE(TimeTable()->IsShowNotPlane());
    EXPECT_FALSE(Shown(Cell(4, 1, "Bar/Fade")));
    EXPECT_NEAR(frame->LocalPosition().y, rest, 1.0f);
    // And the list can be revealed again.
    Tap(CellPath(5, 1) + "/Bar");
    Step(0.6);
    EXPECT_TRUE(TimeTable()->IsShowNotPlane());
}

TEST_F(TimeTablePanelTest, ClearingASlotEmptiesItAndPutsItsPlaneBackInTheList) {
    // The slot and the plane each keep their half of the assignment, so all three values are
    // written by hand to start from a consistent save.
    Save().SetTimeTablePlane(1, 6, 301);
    Save().SetPlaneLine(301, 1);
    Save().SetPlaneTime(301, 6);
    Open();
    Tap(CellPath(6, 1) + "/Bar");
    EXPECT_EQ(TimeTable()->NotSelectPlaneList(), (std::vector<std::int32_t>{201, 101}));
    Tap(CellPath(6, 1) + "/Bar/ClearBtn");
    EXPECT_EQ(Save().GetTimeTablePlane(1, 6), 0);
    EXPECT_EQ(Save().GetPlaneData(301).LineValue, 0);
    EXPECT_TRUE(Shown(Cell(6, 1, "Bar/State/Add")));
    EXPECT_FALSE(Shown(Cell(6, 1, "Bar/ClearBtn")));
    // Plane 301 returns to the front, because the list is ordered by grade and not by when a plane
    // was freed.
    EXPECT_EQ(TimeTable()->NotSelectPlaneList(), (std::vector<std::int32_t>{301, 201, 101}));
}

} // namespace
