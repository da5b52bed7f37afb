#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRuntime.h"
#include "screens/Scenes.h"
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"
#include "upgrade/UIUpgradeListItem.h"
#include "upgrade/UIUpgradePanel.h"
#include "upgrade/UIUpgradeUpgradePanel.h"
#include "upgrade/UpgradeComponents.h"

#include <gtest/gtest.h>

using GameDefine::AirportModule;
using GameDefine::GameProp;
using testsupport::EventLog;

namespace {

// A new game on the shipped airport after its tutorial: the player taps facilities and presses the
// upgrade panel's buttons. Buttons are pressed the way a tap ends, inside one frame, so that no
// shop sale falls between a price and the gold it leaves.
class PlayThrough : public testsupport::GameTest {
protected:
    PlayThrough() {
        StartUp();
        RegisterUpgradeComponents();
        Save().SetGuideState(1);
        m_Engine.LoadScene(std::string(Scenes::GameScene));
        engine::Prefab::Instantiate("Scenes/GameScene");
        // The fast-forward behind the loading cover.
        Play(10.0);
    }

    static RecordSaveData& Save() { return GlobalData::Instance().RecordSave; }
    static Decimal Amount(GameProp prop) { return Save().GetGamePropCount(prop); }
    static engine::GameObject* Panel() {
        return engine::GameObject::Find("Canvas/DialogLayer/UIUpgradePanel");
    }

    // Taps a facility as the player would and waits for the camera to reach it and its panel to open.
    void Visit(AirportModule module) {
        EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(AirportPartData{module, 0, 0}));
        for (int wait = 0; wait < 100 && Panel() == nullptr; ++wait) {
            Play(0.1);
        }
        ASSERT_NE(Panel(), nullptr) << "no panel for module " << ToInt(module);
        Play(0.6);
        EXPECT_EQ(Panel()->GetComponent<UIUpgradePanel>()->PartData().Module, module);
    }
    void Press(std::string_view path) {
        ASSERT_NE(Panel(), nullptr);
        engine::GameObject* button = Panel()->FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    }
    void PressItem(std::size_t index) {
        auto* page = dynamic_cast<UIUpgradeUpgradePanel*>(Panel()->GetComponent<UIUpgradePanel>()->Page());
        ASSERT_NE(page, nullptr);
        ASSERT_LT(index, page->Items().size());
        page->Items()[index]->OnClickedItemBtn();
    }
    // Closes the panel and lets the camera glide back.
    void Close() {
        Press("Parent/Header/CloseBtn");
        Play(3.0);
        ASSERT_EQ(Panel(), nullptr);
    }
    static bool Shows(std::string_view page) {
        return Panel() != nullptr && Panel()->FindChild(page) != nullptr;
    }

    engine::ui::UiRuntime Runtime{m_Engine};
};

TEST_F(PlayThrough, ANewGamePlayedThroughTheUpgradePanel) {
    // The ticket hall's next level is a 30-second construction.
    Visit(AirportModule::TicketModule);
    ASSERT_TRUE(Shows("Parent/UIUpgradePage"));
    Decimal gold = Amount(GameProp::GoldProp);
    const Decimal power = Amount(GameProp::PowerSubProp);
    Press("Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    EXPECT_EQ(Amount(GameProp::GoldProp), gold - Decimal(160));
    EXPECT_EQ(Amount(GameProp::PowerSubProp), power + Decimal(2));
    Play(0.1);
    EXPECT_TRUE(Shows("Parent/UICreatePage"));
    Play(31.0);
    EXPECT_TRUE(Shows("Parent/UIUpgradePage"));
    EXPECT_EQ(Save().GetUpgradeLevel(6, 0, 0), 2);

    // A ticket counter: an instant upgrade that earns a grade point.
    PressItem(3);
    gold = Amount(GameProp::GoldProp);
    const Decimal grade = Amount(GameProp::AirportGrade);
    Press("Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    EXPECT_EQ(Save().GetUpgradeLevel(6, 1, 2), 2);
    EXPECT_EQ(Amount(GameProp::GoldProp), gold - Decimal(130));
    EXPECT_EQ(Amount(GameProp::AirportGrade), grade + Decimal(1));
    Close();
    EXPECT_NE(
        ReadSave("RecordData.json").find("\"Module\":6,\"Id\":1,\"Index\":2,\"CreateState\":0,\"Level\":2"),
        std::string::npos);

    // The restaurant, some minutes of income later: paid, counted down, finished with its first
    // dining table.
    Save().AddGamePropCount(GameProp::GoldProp, Decimal(4000));
    Visit(AirportModule::RestaurantModule);
    ASSERT_TRUE(Shows("Parent/UINoCreatePage"));
    gold = Amount(GameProp::GoldProp);
    Press("Parent/UINoCreatePage/BuildBtn");
    EXPECT_EQ(Amount(GameProp::GoldProp), gold - Decimal(4000));
    Play(0.1);
    EXPECT_TRUE(Shows("Parent/UICreatePage"));
    Play(61.0);
    EXPECT_TRUE(Shows("Parent/UIUpgradePage"));
    EXPECT_EQ(Save().GetUpgradeLevel(2, 0, 0), 1);
    EXPECT_EQ(Save().GetUpgradeLevel(2, 1, 0), 1);
    Close();

    // The supermarket is far beyond the purse: the shortage dialog, nothing paid.
    Visit(AirportModule::SupermarketModule);
    gold = Amount(GameProp::GoldProp);
    Press("Parent/UINoCreatePage/BuildBtn");
    Play(0.1);
    EXPECT_NE(engine::GameObject::Find("Canvas/DialogLayer/UITipsPanel"), nullptr);
    EXPECT_EQ(Amount(GameProp::GoldProp), gold);
    EXPECT_EQ(Save().GetModuleState(3, 0, 0), GameDefine::AirportModuleState::NoCreate);
    corvel::ui::manager::UIManager::Instance()->ClosePanelStack();
    Close();

    // A counter that needs the hall at 7: its banner leads back to the hall.
    Visit(AirportModule::TicketModule);
    PressItem(1);
    Play(0.3);
    EventLog events({GameDefine::ClickRoomPartEvent.data()});
    Press("Parent/Demand/GoNowBtn");
    for (int wait = 0; wait < 100 && events.Count("ClickRoomPart:6/0/0") == 0; ++wait) {
        Play(0.1);
    }
    EXPECT_EQ(events.Count("ClickRoomPart:6/0/0"), 1u);
    for (int wait = 0; wait < 100 && Panel() == nullptr; ++wait) {
        Play(0.1);
    }
    ASSERT_NE(Panel(), nullptr);
    Play(0.6);
    EXPECT_EQ(Panel()->GetComponent<UIUpgradePanel>()->PartData(),
              (AirportPartData{AirportModule::TicketModule, 0, 0}));
}

} // namespace
