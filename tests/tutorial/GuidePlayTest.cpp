#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "passengers/PassengerStats.h"
#include "tutorial/GuideFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameDefine::AirportModule;
using GameDefine::GameProp;
using tutorialtest::GuideFixture;

// True while a panel of the dialog layer (upgrade, shop, reveal, timetable, tasks, routes) is on screen.
bool ADialogIsOpen() {
    engine::GameObject* layer = engine::GameObject::Find("Canvas/DialogLayer");
    if (layer == nullptr) {
        return false;
    }
    for (const engine::GameObject* panel : layer->Children()) {
        if (panel->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

bool IsOpen(std::string_view panel) {
    const engine::GameObject* object = engine::GameObject::Find("Canvas/DialogLayer/" + std::string(panel));
    return object != nullptr && object->ActiveInHierarchy();
}

// The planes the player holds a copy of.
std::vector<std::int32_t> OwnedPlanes() {
    std::vector<std::int32_t> owned;
    for (const RecordSaveData::PlaneData& plane : GlobalData::Instance().RecordSave.GetPlaneDataList()) {
        if (plane.CountValue > 0) {
            owned.push_back(plane.Id);
        }
    }
    return owned;
}

class GuidePlay : public GuideFixture {};

TEST_F(GuidePlay, ANewPlayerTappingWhereItPointsFinishesTheTutorialWithAnAirportThatServes) {
    ASSERT_NE(Panel(), nullptr) << "a new game opens the tutorial";
    EXPECT_TRUE(GlobalData::Instance().IsGuide);
    EXPECT_TRUE(OwnedPlanes().empty()) << "a new game has no plane";
    // The shop's button, then its free chest: the chest's plane is revealed over the shop.
    PlayTutorialTo(37);
    WaitUntilShown();
    EXPECT_TRUE(IsOpen("UIShopPanel"));
    EXPECT_TRUE(IsOpen("UIShopShowPlanePanel"));
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetShopFreeChestTimes(), 1);
    // The reveal's OK and the shop's close: the first plane is in the fleet before the timetable.
    PlayTutorialTo(40);
    WaitUntilShown();
    EXPECT_FALSE(ADialogIsOpen());
    const std::vector<std::int32_t> firstPlane = OwnedPlanes();
    ASSERT_EQ(firstPlane.size(), 1u);
    PlayTutorial(600.0);

    EXPECT_EQ(Panel(), nullptr) << "stuck at step " << GuideIndex();
    GlobalData& data = GlobalData::Instance();
    EXPECT_FALSE(data.IsGuide);
    EXPECT_EQ(data.RecordSave.GetGuideState(), 1);
    RecordSaveData written;
    written.Read(DataFilePath::RecordSaveData);
    EXPECT_EQ(written.GetGuideState(), 1) << "the save says the tutorial is done";
    const PassengerStats& stats = PassengerStats::Get();
    EXPECT_GT(stats.Served.Ticket, 0);
    EXPECT_GT(stats.Served.Check, 0);
    // Each tap step built its part.
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(7, 1, 0), 1);
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(8, 1, 0), 1);
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(6, 1, 2), 2);
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(0, 1, 0), 1);
    // The timetable gave the first plane the first hour of route 1; it and the tasks were closed
    // again by their own buttons.
    EXPECT_EQ(data.RecordSave.GetTimeTablePlane(1, 1), firstPlane.front());
    EXPECT_EQ(OwnedPlanes(), firstPlane);
    EXPECT_FALSE(ADialogIsOpen());
}

// The route hint of a grown airport: the routes button, line 2's unlock button, then the close.
TEST_F(GuidePlay, TheRouteHintOpensRoute2ThroughTheRoutesPanel) {
    ASSERT_NE(Panel(), nullptr);
    engine::GameObject::Destroy(Panel()->Owner());
    Play(0.1);
    GlobalData& data = GlobalData::Instance();
    RecordSaveData& save = data.RecordSave;
    save.SetGuideState(1);
    save.SetGamePropCount(GameProp::AirportGrade, Decimal(80));
    save.SetUpgradeLevel(ToInt(AirportModule::AirportModule), 0, 0, 2);
    save.SetGamePropCount(GameProp::GoldProp, Decimal(21000));
    corvel::ui::manager::UIManager::Instance()->ShowPanel(std::make_shared<UIGuideAttr>(61));
    Play(0.1);
    ASSERT_NE(Panel(), nullptr);

    PlayTutorial(120.0);

    EXPECT_EQ(Panel(), nullptr) << "stuck at step " << GuideIndex();
    EXPECT_TRUE(save.GetLineLockState(2));
    EXPECT_LT(save.GetGamePropCount(GameProp::GoldProp), Decimal(21000)) << "route 2 is paid for";
    EXPECT_FALSE(ADialogIsOpen());
}

} // namespace
