#include "core/GlobalData.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "fleet/UIAssignPanel.h"
#include "screens/Scenes.h"
#include "support/EventLog.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>
#include <string>

using GameDefine::AirportModule;
using GameDefine::GameProp;

namespace {

constexpr std::string_view MainButtons = "Canvas/NormalLayer/UIGamePanel/DownBar/Buttons/";

// The shipped airport after its tutorial with three planes and line 1 open: the player opens the
// fleet, puts a plane on the next hour through its details and the assign panel, finds it in the
// timetable, watches it fly and pay, and opens line 2.
class FleetPlayThrough : public testsupport::GameTest {
protected:
    FleetPlayThrough() {
        StartUp();
        Save().SetGuideState(1);
        for (const std::int32_t plane : {101, 102, 103}) {
            Save().GetPlaneData(plane).CountValue = 1;
        }
        m_Engine.LoadScene(std::string(Scenes::GameScene));
        engine::Prefab::Instantiate("Scenes/GameScene");
        // The fast-forward behind the loading cover.
        Play(10.0);
    }

    static RecordSaveData& Save() { return GlobalData::Instance().RecordSave; }
    static engine::GameObject* Dialog(std::string_view path) {
        return engine::GameObject::Find("Canvas/DialogLayer/" + std::string(path));
    }
    // Presses a button the way a tap ends and lets the panels move.
    void Press(std::string_view path) {
        engine::GameObject* object = engine::GameObject::Find(std::string(path));
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->OnClick().Invoke();
        Play(0.7);
    }
    void PressDialog(std::string_view path) { Press("Canvas/DialogLayer/" + std::string(path)); }
};

TEST_F(FleetPlayThrough, APlaneAssignedThroughItsDetailsFliesAtTheNextHourAndPaysAndLine2Opens) {
    Press(std::string(MainButtons) + "PlaneListBtn");
    ASSERT_NE(Dialog("UIPlaneListPanel"), nullptr);
    PressDialog("UIPlaneListPanel/Parent/PlaneList/Viewport/Content/UIPlaneListItem0");
    ASSERT_NE(Dialog("UIPlaneAttrPanel"), nullptr);
    // The shipped model of the plane turns in the panel's 3D view, filmed by its own camera.
    engine::GameObject* turntable = engine::GameObject::Find("GameScene/UI3DModule/PlaneAttr");
    engine::GameObject* viewCamera = engine::GameObject::Find("GameScene/UI3DModule/ViewCamera");
    ASSERT_NE(turntable, nullptr);
    ASSERT_NE(viewCamera, nullptr);
    EXPECT_EQ(turntable->Children().size(), 1u);
    EXPECT_TRUE(viewCamera->ActiveSelf());
    PressDialog("UIPlaneAttrPanel/Parent/Service/AssignBtn");
    ASSERT_NE(Dialog("UIAssignPanel"), nullptr);

    // The wheels start on line 1 at the next hour.
    const std::int32_t plane = Save().GetPlaneDataList().front().Id;
    const std::int32_t hour = (GlobalData::Instance().AirportTime / 60 + 1) % 24;
    auto* assign = Dialog("UIAssignPanel")->GetComponent<UIAssignPanel>();
    EXPECT_EQ(assign->LineSelectIndex(), 1);
    EXPECT_EQ(assign->TimeSelectIndex(), hour);
    PressDialog("UIAssignPanel/Parent/OKBtn");
    EXPECT_EQ(Dialog("UIAssignPanel"), nullptr);
    EXPECT_EQ(Save().GetTimeTablePlane(1, hour), plane);
    EXPECT_EQ(Save().GetPlaneData(plane).LineValue, 1);
    EXPECT_EQ(Save().GetPlaneData(plane).TimeValue, hour);
    EXPECT_EQ(engine::GameObject::Find("Canvas/DialogLayer/UIPlaneAttrPanel/Parent/Service/InService")
                  ->ActiveSelf(),
              true);
    PressDialog("UIPlaneAttrPanel/Parent/Header/CloseBtn");
    EXPECT_FALSE(viewCamera->ActiveSelf()) << "the view's camera rests while no plane is shown";
    PressDialog("UIPlaneListPanel/Parent/Header/CloseBtn");
    EXPECT_EQ(Dialog("UIPlaneListPanel"), nullptr);

    Press(std::string(MainButtons) + "PlaneBtn");
    const std::string cell = "UIPlaneTimeTablePanel/Parent/TimeTableList/Viewport/Content/Hour" +
                             std::to_string(hour) + "/Line1/Bar/Content";
    ASSERT_NE(Dialog(cell), nullptr);
    EXPECT_TRUE(Dialog(cell)->ActiveInHierarchy());
    PressDialog("UIPlaneTimeTablePanel/Parent/Header/CloseBtn");

    // Through the hour: the plane lands at minute 0 and pays as it takes off at minute 59.
    testsupport::EventLog flights({std::string(GameDefine::PlaneGoldPropEvent)});
    const Decimal before = Save().GetGamePropCount(GameProp::GoldProp);
    const std::int32_t minutesLeft = (hour * 60 + 60 - GlobalData::Instance().AirportTime + 1440) % 1440;
    Play(minutesLeft * GameDefine::GameTimeRatio + 3.0);
    EXPECT_EQ(flights.Count("PlaneGoldProp:" + std::to_string(plane)), 1u);
    EXPECT_GT(Save().GetGamePropCount(GameProp::GoldProp), before);

    // Line 2 opens once the grade, the airport and the gold allow it.
    Save().SetGamePropCount(GameProp::AirportGrade, Decimal(80));
    Save().SetUpgradeLevel(ToInt(AirportModule::AirportModule), 0, 0, 2);
    Save().SetGamePropCount(GameProp::GoldProp, Decimal(15000));
    Press(std::string(MainButtons) + "PlaneLinesBtn");
    PressDialog("UIPlaneLinesPanel/Parent/LinesList/Viewport/Content/item2/Lock/LockBtn");
    EXPECT_TRUE(Save().GetLineLockState(2));
    EXPECT_LE(Save().GetGamePropCount(GameProp::GoldProp), Decimal(5000 + 1000));
}

} // namespace
