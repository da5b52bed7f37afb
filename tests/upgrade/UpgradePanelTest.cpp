/*
 * Drives the upgrade panel through its own buttons and compares what the player sees with what the
 * save and the sent events hold. A test sets amounts and levels, opens the panel on a part, taps
 * an object by its path, then reads labels, levels and the event log. The log is created just
 * before the step under test, so events from the set-up stay out of it. Closing the upgrade panel
 * takes time, so tests step the clock by 0.6 before they expect it to be gone. Parts appear in
 * event texts as module/id/index, such as 6/1/2.
 */
#include "UpgradeTest.h"
#include "core/PartActions.h"
#include "data/ZstringHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UITipsPanel.h"
#include "upgrade/UIUpgradeCreatePanel.h"
#include "upgrade/UIUpgradeListItem.h"
#include "upgrade/UIUpgradeNoCreatePanel.h"
#include "upgrade/UIUpgradePanel.h"
#include "upgrade/UIUpgradeUpgradePanel.h"

#include <gtest/gtest.h>
#include <limits>

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;
using testsupport::EventLog;
using upgradetest::UpgradeTest;

namespace {

// Id 0 with index 0 stands for the module itself, while its parts have other ids. The restaurant
// is module 2 and the ticket hall module 6, the numbers seen in keys such as UpgradeName_2 and in
// event texts.
constexpr AirportPartData Restaurant{AirportModule::RestaurantModule, 0, 0};
constexpr AirportPartData TicketHall{AirportModule::TicketModule, 0, 0};

// The upgrade panel of a new game, with the shipped tables.
class UpgradePanel : public UpgradeTest {
protected:
    // Covers the restaurant's price of 4,000 gold and 2 power, so a test must lower an amount to
    // see a shortage. Spare power is the added amount minus the amount in use, here 100 - 0.
    UpgradePanel() {
        SetAmount(GameProp::GoldProp, 100000);
        SetAmount(GameProp::PowerAddProp, 100);
        SetAmount(GameProp::PowerSubProp, 0);
    }
    // Looks the dialog up afresh on each call and gives null while it is not there, so a result
    // should not be kept across a close.
    static UIUpgradePanel* Panel() {
        engine::GameObject* object = Dialog("UIUpgradePanel");
        return object != nullptr ? object->GetComponent<UIUpgradePanel>() : nullptr;
    }
    static std::string TextAt(std::string_view path) {
        engine::GameObject* object = Dialog("UIUpgradePanel")->FindChild(path);
        return object != nullptr ? object->GetComponent<engine::ui::Text>()->GetText() : "<none>";
    }
    static std::string PageText(std::string_view path) { return TextAt("Parent/" + std::string(path)); }
    template <typename Page>
    static Page* PageOf() {
        // The cast gives null when a page of another type is showing, which lets the tests use
        // this to ask which page is up.
        return Panel() != nullptr ? dynamic_cast<Page*>(Panel()->Page()) : nullptr;
    }
    static std::string Language(std::string_view key) { return GlobalData::GetLanguage(key); }
};

TEST_F(UpgradePanel, ShowsThePageOfTheModulesBuildState) {
    struct Case {
        AirportModuleState State;
        std::string_view Page;
    };
    for (const Case c : {Case{AirportModuleState::NoCreate, "UINoCreatePage"},
                         Case{AirportModuleState::Creating, "UICreatePage"},
                         Case{AirportModuleState::Upgrade, "UIUpgradePage"}}) {
        SCOPED_TRACE(c.Page);
        // The state is written before opening, because this test expects the panel to pick its
        // page from the save as it opens.
        Save().SetModuleState(ToInt(Restaurant.Module), 0, 0, c.State);
        ASSERT_NE(Open(Restaurant), nullptr);
        EXPECT_NE(Dialog("UIUpgradePanel")->FindChild("Parent/" + std::string(c.Page)), nullptr);
        EXPECT_EQ(TextAt("Parent/Header/Title"), Language("UpgradeName_2"));
        Tap("UIUpgradePanel/Parent/Header/CloseBtn");
        // The next state must start without a panel, or its checks could read the page left over
        // from this one.
        Step(0.6);
        ASSERT_EQ(Dialog("UIUpgradePanel"), nullptr);
    }
}

TEST_F(UpgradePanel, TheBuildPageNamesPricePowerTimeAndRequirement) {
    ASSERT_NE(Open(Restaurant), nullptr);
    // Labels hold formatted text: thousands are split by a comma, and the time keeps a space after
    // its unit.
    EXPECT_EQ(PageText("UINoCreatePage/BuildBtn/PriceRow/Price"), "4,000");
    EXPECT_EQ(PageText("UINoCreatePage/Info/Power/Count"), "2");
    EXPECT_EQ(PageText("UINoCreatePage/Info/Time/Count"), "1m ");
    EXPECT_EQ(PageText("UINoCreatePage/Info/Requirement/Name"), Language("UpgradeName_6"));
    EXPECT_EQ(PageText("UINoCreatePage/Info/Requirement/Level"), "2");
    EXPECT_EQ(PageText("UINoCreatePage/Describe"), Language("UpgradeBuildDescribe_2"));
}

TEST_F(UpgradePanel, BuildingPaysStartsTheCountdownAndFollowsItToTheUpgradePage) {
    // The restaurant needs the ticket hall at level 2 and a new game has it at 1, so without this
    // line the tap would lead to the requirement tips.
    SetBuilt(AirportModule::TicketModule, 2);
    EventLog events({GameDefine::ModuleBuildEvent.data()});
    ASSERT_NE(Open(Restaurant), nullptr);
    Tap("UIUpgradePanel/Parent/UINoCreatePage/BuildBtn");

    // Gold is taken away, but power is paid by raising the amount in use: 0 + 2 = 2, while the
    // added amount keeps its value.
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(100000 - 4000));
    EXPECT_EQ(Amount(GameProp::PowerSubProp), Decimal(2));
    EXPECT_EQ(events.Events(), std::vector<std::string>{"ModuleBuild:2"});
    auto* page = PageOf<UIUpgradeCreatePanel>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageText("UICreatePage/Progress/Time"), "1m ");
    EXPECT_EQ(PageText("UICreatePage/AdBtn/Count"), "0/4");

    // The construction lasts one minute. The panel stays open and changes its page by itself, so
    // the page is looked up again and not taken from the pointer above.
    Step(60.0);
    ASSERT_NE(PageOf<UIUpgradeUpgradePanel>(), nullptr);
    EXPECT_EQ(Save().GetUpgradeLevel(Restaurant), 1);
    // The banner stays hidden until the selection changes.
    EXPECT_EQ(Panel()->Demand()->LocalScale(), glm::vec3(0.0f));
}

TEST_F(UpgradePanel, AnotherModulesConstructionLeavesThisPanelOnItsOwnPage) {
    ASSERT_NE(Open(Restaurant), nullptr);
    // The event carries the module it concerns. The panel must compare it with its own part, or
    // the end of the toilets' construction would move the restaurant's page on.
    EventManager::Send(GameDefine::ModuleBuildDestroyEvent, std::any(AirportModule::ToiletModule));
    EXPECT_NE(PageOf<UIUpgradeNoCreatePanel>(), nullptr);
    EXPECT_EQ(Panel()->PartData(), Restaurant);
}

TEST_F(UpgradePanel, AShortPriceShowsItsShortageDialogAndChangesNothing) {
    struct Case {
        const char* Name;
        std::int64_t Gold;
        std::int64_t PowerInUse;
        std::int32_t ShortProp;
    };
    // With the hall at 2 the requirement is met, so the price is the only thing left that can
    // refuse the building.
    SetBuilt(AirportModule::TicketModule, 2);
    // Both cases miss by one: 3,999 gold against 4,000, and 100 - 99 = 1 spare power against 2.
    // The last number selects the dialog's text, such as Tips_Not_10000.
    for (const Case& c : {Case{"gold", 3999, 0, 10000}, Case{"power", 100000, 99, 10007}}) {
        SCOPED_TRACE(c.Name);
        SetAmount(GameProp::GoldProp, c.Gold);
        SetAmount(GameProp::PowerSubProp, c.PowerInUse);
        ASSERT_NE(Open(Restaurant), nullptr);
        Tap("UIUpgradePanel/Parent/UINoCreatePage/BuildBtn");
        auto* tips = Dialog("UITipsPanel");
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->FindChild("Body/Describe")->GetComponent<engine::ui::Text>()->GetText(),
                  Language("Tips_Not_" + std::to_string(c.ShortProp)));
        EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(c.Gold));
        EXPECT_EQ(Save().GetModuleState(2, 0, 0), AirportModuleState::NoCreate);
        // The tips are cleared first, then the upgrade panel is closed by its own button. Both
        // have to go before the next case opens the panel with other amounts.
        corvel::ui::manager::UIManager::Instance()->ClosePanelStack();
        Tap("UIUpgradePanel/Parent/Header/CloseBtn");
        Step(0.6);
    }
}

TEST_F(UpgradePanel, ShortOfPowerTheDialogsGoButtonTakesThePlayerToThePowerPlant) {
    SetBuilt(AirportModule::TicketModule, 2);
    SetAmount(GameProp::PowerSubProp, 99);
    ASSERT_NE(Open(Restaurant), nullptr);
    Tap("UIUpgradePanel/Parent/UINoCreatePage/BuildBtn");
    engine::GameObject* tips = Dialog("UITipsPanel");
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->FindChild("Body/Buttons/GoBtn")->ActiveSelf());
    EXPECT_FALSE(tips->FindChild("Body/Buttons/FreeBtn")->ActiveSelf());

    // Going on to another part sends the camera event with false, whereas a plain close sends
    // true. The room event then names the part to visit, here 0/0/0.
    EventLog events({GameDefine::CameraMoveResetEvent.data(), GameDefine::ClickRoomPartEvent.data()});
    Tap("UITipsPanel/Body/Buttons/GoBtn");
    Step(0.6);
    EXPECT_EQ(Dialog("UITipsPanel"), nullptr);
    EXPECT_EQ(Dialog("UIUpgradePanel"), nullptr);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"CameraMoveReset:false", "ClickRoomPart:0/0/0"}));

    // Short of gold there is nowhere to go: no Go button.
    SetAmount(GameProp::PowerSubProp, 0);
    // The price is now short in gold alone, since the power in use has just gone back to 0.
    SetAmount(GameProp::GoldProp, 10);
    ASSERT_NE(Open(Restaurant), nullptr);
    Tap("UIUpgradePanel/Parent/UINoCreatePage/BuildBtn");
    ASSERT_NE(Dialog("UITipsPanel"), nullptr);
    EXPECT_FALSE(Dialog("UITipsPanel")->FindChild("Body/Buttons/GoBtn")->ActiveSelf());
}

TEST_F(UpgradePanel, AnUnmetRequirementSwapsThePanelForTheRequirementTips) {
    // The hall is left at its starting level 1, one below what the restaurant needs. Gold and
    // power suffice, so the requirement is what refuses the tap.
    ASSERT_NE(Open(Restaurant), nullptr);
    Tap("UIUpgradePanel/Parent/UINoCreatePage/BuildBtn");
    Step(0.6);
    EXPECT_EQ(Dialog("UIUpgradePanel"), nullptr);
    engine::GameObject* tips = Dialog("UIUpgradeTipsPanel");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->FindChild("Body/Need/Name")->GetComponent<engine::ui::Text>()->GetText(),
              Language("UpgradeName_6"));
    // The leading space belongs to the label, which continues the module name in the label before
    // it.
    EXPECT_EQ(tips->FindChild("Body/Need/Level")->GetComponent<engine::ui::Text>()->GetText(), " to level 2");
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(100000));

    EventLog events({GameDefine::ClickRoomPartEvent.data()});
    Tap("UIUpgradeTipsPanel/Body/GoBtn");
    EXPECT_EQ(events.Events(), std::vector<std::string>{"ClickRoomPart:6/0/0"});
    // Checked straight after the tap, without the extra 0.6 that the upgrade panel gets.
    EXPECT_EQ(Dialog("UIUpgradeTipsPanel"), nullptr);
}

TEST_F(UpgradePanel, TheBannerNamesAnUnmetRequirementAndItsButtonGoesThere) {
    // This counter needs the hall at 7, so the banner has something to name as soon as the panel
    // opens.
    const AirportPartData counter{AirportModule::TicketModule, 1, 0};
    ASSERT_NE(Open(counter), nullptr);
    engine::GameObject* banner = Panel()->Demand();
    EXPECT_TRUE(banner->ActiveSelf());
    // The banner can be hidden by its active flag or by a scale of zero, so being active does not
    // prove that it is visible.
    EXPECT_NEAR(banner->LocalScale().x, 1.0f, 0.01f);
    EXPECT_EQ(TextAt("Parent/Demand/Text"),
              Language("UpgradeBuildConditions") + Language("UpgradeName_6") + " 7 " + Language("Level0"));
    // The hub remembers the module the banner points to, and following the button must clear it to
    // NullModule, as the last check of this test shows.
    EXPECT_EQ(Hub().DemandGo, AirportModule::TicketModule);

    EventLog events({GameDefine::CameraMoveResetEvent.data(), GameDefine::ClickRoomPartEvent.data()});
    Tap("UIUpgradePanel/Parent/Demand/GoNowBtn");
    Step(0.6);
    EXPECT_EQ(Dialog("UIUpgradePanel"), nullptr);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"CameraMoveReset:false", "ClickRoomPart:6/0/0"}));
    EXPECT_EQ(Hub().DemandGo, AirportModule::NullModule);
}

TEST_F(UpgradePanel, UpgradingALockedPartShowsTheRequirementTips) {
    // The counter's next level needs the hall at 7.
    const AirportPartData counter{AirportModule::TicketModule, 1, 0};
    ASSERT_NE(Open(counter), nullptr);
    // Prices are checked before the requirement, so gold has to be plentiful for the refusal to be
    // Locked and not a shortage.
    SetAmount(GameProp::GoldProp, 1000000000);
    const std::int32_t level = Save().GetUpgradeLevel(counter);
    // Confirms the cause before the tap; a different refusal would make the checks on the tips
    // meaningless.
    ASSERT_EQ(UpgradePartAction{counter}.Check().Refusal, ActionRefusal::Locked);
    Tap("UIUpgradePanel/Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    Step(0.6);
    engine::GameObject* tips = Dialog("UIUpgradeTipsPanel");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->FindChild("Body/Need/Level")->GetComponent<engine::ui::Text>()->GetText(), " to level 7");
    EXPECT_EQ(Save().GetUpgradeLevel(counter), level);
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(1000000000));
}

TEST_F(UpgradePanel, SelectingAPartMovesTheCameraAndRefreshesTheBanner) {
    ASSERT_NE(Open(TicketHall), nullptr);
    auto* page = PageOf<UIUpgradeUpgradePanel>();
    ASSERT_NE(page, nullptr);
    engine::GameObject* banner = Panel()->Demand();
    EXPECT_FALSE(banner->ActiveSelf());
    // The ticket hall's parts: counters 0 to 4 (index 2 is the starter counter).
    ASSERT_EQ(page->Items().size(), 6u);
    EventLog events({GameDefine::ClickRoomPartEvent.data(), GameDefine::UpgradeUISelectChangeEvent.data()});
    // Item 0 is the hall itself, so item 1 is the counter with index 0. It needs the hall at 7,
    // which is why selecting it brings up the banner that the hall did not show.
    Tap(page->Items()[1]->Owner());
    EXPECT_EQ(page->SelectedPart(), (AirportPartData{AirportModule::TicketModule, 1, 0}));
    // The room event comes first and the selection change second; the log compares the order as
    // well as the contents.
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"ClickRoomPart:6/1/0", "UpgradeUISelectChange:6/1/0"}));
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_NEAR(banner->LocalScale().x, 1.0f, 0.01f);
    EXPECT_EQ(PageText("UIUpgradePage/Info/Name"), Language("PartName_6_1"));
    EXPECT_TRUE(page->Items()[1]->Owner()->FindChild("Select")->ActiveSelf());
    EXPECT_FALSE(page->Items()[0]->Owner()->FindChild("Select")->ActiveSelf());
}

TEST_F(UpgradePanel, ThePartListShowsLevelsUpgradesAndWhatCanBeBuilt) {
    SetBuilt(AirportModule::TicketModule, 3);
    SetBuilt(AirportModule::AirportModule, 2);
    ASSERT_NE(Open(TicketHall), nullptr);
    const auto& items = PageOf<UIUpgradeUpgradePanel>()->Items();
    ASSERT_EQ(items.size(), 6u);
    // Add marks a part that can be built now, while Up covers both building and upgrading: item 2
    // shows both flags and item 3 only Up. A part not yet built is dimmed even when it can be
    // built.
    struct Case {
        std::size_t Item;
        bool Level;
        bool Add;
        bool Up;
        bool Dimmed;
    };
    const Case cases[] = {
        {0, true, false, true, false},  // the hall itself at level 3, the airport at 2: affordable
        {1, false, false, false, true}, // counter (6, 1, 0) needs the hall at 7
        {2, false, true, true, true},   // counter (6, 1, 1) needs the hall at 3: can be built
        {3, true, false, true, false},  // the starter counter at level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        engine::GameObject* item = items[c.Item]->Owner();
        EXPECT_EQ(item->FindChild("LevelBadge")->ActiveSelf(), c.Level);
        EXPECT_EQ(item->FindChild("AddFlag")->ActiveSelf(), c.Add);
        EXPECT_EQ(item->FindChild("UpFlag")->ActiveSelf(), c.Up);
        // Dimming is done through the icon's alpha, so anything below 1 counts and the exact value
        // is left open.
        const float alpha = item->FindChild("Icon")->GetComponent<engine::ui::Image>()->GetColor().a;
        EXPECT_EQ(alpha < 1.0f, c.Dimmed);
        // Item objects are numbered by their place in the list, not by the part's index: counter
        // index 2 is item 3.
        EXPECT_EQ(item->Name(), "UIUpgradeListItem" + std::to_string(c.Item));
    }
}

TEST_F(UpgradePanel, AttributeRowsShowTheValueAndTheNextLevelsIncreaseInColour) {
    const AirportPartData counter{AirportModule::TicketModule, 1, 2};
    ASSERT_NE(Open(counter), nullptr);
    engine::GameObject* rows = Dialog("UIUpgradePanel")->FindChild("Parent/UIUpgradePage/Info/PartAttrs");
    std::vector<std::string> texts;
    int lines = 0;
    for (engine::GameObject* row : rows->Children()) {
        // The container mixes attribute rows with separator lines, and only the former have a
        // "Value" child. Three rows have two lines between them.
        if (engine::GameObject* value = row->FindChild("Value")) {
            texts.push_back(value->GetComponent<engine::ui::Text>()->GetText());
        } else {
            ++lines;
        }
    }
    // Level 1 of the counter: hourly income 6 (+11), service time 4 (-0.2), power 1 (no change);
    // passengers an hour belong to the hall's totals.
    EXPECT_EQ(texts, (std::vector<std::string>{"6<#60FF00>+11</color>", "4<#60FF00>-0.2</color>", "1"}));
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(PageText("UIUpgradePage/Upgrade/UpgradeBtn/PriceRow/Price"), "130");

    // The hall's own power row: more power drawn next level, in red.
    Tap(PageOf<UIUpgradeUpgradePanel>()->Items()[0]->Owner());
    // The container is the one found before the tap, now with new rows in it. A single row has no
    // neighbour and so no separator line.
    ASSERT_EQ(rows->Children().size(), 1u);
    EXPECT_EQ(rows->Children()[0]->FindChild("Value")->GetComponent<engine::ui::Text>()->GetText(),
              "2<#FF0000>+2</color>");
}

TEST_F(UpgradePanel, ModuleTotalsSumThePartsAndLeaveOutServiceTime) {
    ASSERT_NE(Open(TicketHall), nullptr);
    engine::GameObject* rows = Dialog("UIUpgradePanel")->FindChild("Parent/UIUpgradePage/Info/ModuleAttrs");
    std::vector<std::string> values;
    for (engine::GameObject* row : rows->Children()) {
        if (engine::GameObject* value = row->FindChild("Value")) {
            values.push_back(value->GetComponent<engine::ui::Text>()->GetText());
        }
    }
    // Hall level 1 and counter (6, 1, 2) level 1: hourly income 6, passengers 3 + 2, power 2 + 1.
    EXPECT_EQ(values, (std::vector<std::string>{"6", "5", "3"}));
    // Three totals with a line between neighbours make 3 + 2 = 5 children. A row for service time
    // would add to this count.
    EXPECT_EQ(rows->Children().size(), 5u);
}

TEST_F(UpgradePanel, LevelsThatDoNotFitAnIntTogetherShowAFullLevelBar) {
    // What a damaged table with enormous top levels lets the save hold.
    const std::int32_t module = ToInt(TicketHall.Module);
    // Two such levels already sum to 4,294,967,294, beyond the 2,147,483,647 an int32 holds. The
    // bar has to total them without overflowing for its fill to come out as exactly 1.
    for (const UpgradeConfigData::UpgradeData* row : GlobalData::Instance().UpgradeConfig.GetData(module)) {
        Save().SetUpgradeLevel(module, row->Id, row->Index, std::numeric_limits<std::int32_t>::max());
    }
    ASSERT_NE(Open(TicketHall), nullptr);
    engine::GameObject* fill = Dialog("UIUpgradePanel")->FindChild("Parent/UIUpgradePage/LevelBar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetComponent<engine::ui::Image>()->FillAmount(), 1.0f);
}

TEST_F(UpgradePanel, UpgradingAPartPaysRaisesItsGradeAndAnnouncesIt) {
    const AirportPartData counter{AirportModule::TicketModule, 1, 2};
    // After the upgrade the counter's next level needs the hall at 2. Raising the hall beforehand
    // keeps the banner hidden and the selection change down to one event.
    SetBuilt(AirportModule::TicketModule, 2);
    // Read after the hall is raised, so the comparison below measures only what the tap adds.
    const Decimal grade = Amount(GameProp::AirportGrade);
    ASSERT_NE(Open(counter), nullptr);
    EventLog events(
        {GameDefine::AirportPartUpgradeEvent.data(), GameDefine::UpgradeUISelectChangeEvent.data()});
    Tap("UIUpgradePanel/Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    EXPECT_EQ(Save().GetUpgradeLevel(counter), 2);
    // 130 is the price from level 1 to 2; the button then shows 290 for the step to level 3.
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(100000 - 130));
    EXPECT_EQ(Amount(GameProp::AirportGrade), grade + Decimal(1));
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"AirportPartUpgrade:6/1/2 selected", "UpgradeUISelectChange:6/1/2"}));
    EXPECT_EQ(PageText("UIUpgradePage/Info/LevelBadge/Level"), "2");
    EXPECT_EQ(PageText("UIUpgradePage/Upgrade/UpgradeBtn/PriceRow/Price"), "290");
    EXPECT_FALSE(Panel()->Demand()->ActiveSelf());
}

TEST_F(UpgradePanel, AnUpgradeThatLeavesThePartBlockedShowsTheBannerAtOnce) {
    // Level 2 of the counter needs the hall at 2; the hall is at 1.
    const AirportPartData counter{AirportModule::TicketModule, 1, 2};
    ASSERT_NE(Open(counter), nullptr);
    EventLog events(
        {GameDefine::AirportPartUpgradeEvent.data(), GameDefine::UpgradeUISelectChangeEvent.data()});
    Tap("UIUpgradePanel/Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    // The upgrade action announces the part; the panel then refreshes its item and the banner.
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"AirportPartUpgrade:6/1/2 selected", "UpgradeUISelectChange:6/1/2",
                                        "UpgradeUISelectChange:6/1/2"}));
    // Item 3 is this counter, index 2, after the hall at item 0. Its flag must go out because the
    // next level is now locked.
    EXPECT_FALSE(PageOf<UIUpgradeUpgradePanel>()->Items()[3]->IsUpFlagShown());
    EXPECT_TRUE(Panel()->Demand()->ActiveSelf());
    EXPECT_EQ(TextAt("Parent/Demand/Text"),
              Language("UpgradeBuildConditions") + Language("UpgradeName_6") + " 2 " + Language("Level0"));
}

TEST_F(UpgradePanel, AnUnaffordableUpgradeIsGreyAndItsButtonShowsTheShortage) {
    // 30 short of the counter's price of 130, while the requirement stays met.
    SetAmount(GameProp::GoldProp, 100);
    const AirportPartData counter{AirportModule::TicketModule, 1, 2};
    ASSERT_NE(Open(counter), nullptr);
    EXPECT_TRUE(Dialog("UIUpgradePanel")
                    ->FindChild("Parent/UIUpgradePage/Upgrade/UpgradeBtn")
                    ->GetComponent<engine::ui::Image>()
                    ->IsGray());
    // The grey button still takes taps; it answers with the shortage dialog and leaves the level
    // alone.
    Tap("UIUpgradePanel/Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    EXPECT_NE(Dialog("UITipsPanel"), nullptr);
    EXPECT_EQ(Save().GetUpgradeLevel(counter), 1);
}

TEST_F(UpgradePanel, TheAirportsLevelBringsItsNextPartAlong) {
    const AirportPartData airport{AirportModule::AirportModule, 0, 0};
    SetBuilt(AirportModule::AirportModule, 2);
    SetBuilt(AirportModule::CheckModule, 5);
    // Part 1/1 of the airport, module 10, is already there, so part 1/2 is the one that the step
    // from level 2 to 3 brings.
    Save().SetUpgradeLevel(10, 1, 1, 1);
    // The step costs 1,100,000, far above the fixture's 100,000 gold.
    SetAmount(GameProp::GoldProp, 2000000);
    ASSERT_NE(Open(airport), nullptr);
    EventLog events({GameDefine::AirportPartUpgradeEvent.data()});
    Tap("UIUpgradePanel/Parent/UIUpgradePage/Upgrade/UpgradeBtn");
    EXPECT_EQ(Save().GetUpgradeLevel(airport), 3);
    EXPECT_EQ(Save().GetUpgradeLevel(10, 1, 2), 1);
    // The part that comes along is announced before the airport itself. Only the part the player
    // upgraded carries "selected".
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"AirportPartUpgrade:10/1/2", "AirportPartUpgrade:10/0/0 selected"}));
    // The airport's part has no price of its own.
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(2000000 - 1100000));
}

TEST_F(UpgradePanel, TheAirportsOwnPartsOfferNoUpgradeAndAPartAtItsTopShowsTheMaxFlag) {
    struct Case {
        const char* Name;
        AirportPartData Part;
        std::int32_t Level;
        bool Group;
        bool Max;
    };
    // The button group and the max flag never show together here, but both can be off, as for the
    // airport part still at level 0. The counter's top level is 20, so 19 is the last level with a
    // button.
    const Case cases[] = {
        {"an airport part not yet come", {AirportModule::AirportModule, 1, 3}, 0, false, false},
        {"an airport part that came", {AirportModule::AirportModule, 1, 0}, 1, true, false},
        {"a counter at its top level", {AirportModule::TicketModule, 1, 2}, 20, false, true},
        {"a counter below it", {AirportModule::TicketModule, 1, 2}, 19, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Written before opening, so the page is built from this level; the close at the end of
        // the loop makes the next case start afresh.
        Save().SetUpgradeLevel(ToInt(c.Part.Module), c.Part.Id, c.Part.Index, c.Level);
        ASSERT_NE(Open(c.Part), nullptr);
        engine::GameObject* page = Dialog("UIUpgradePanel")->FindChild("Parent/UIUpgradePage");
        EXPECT_EQ(page->FindChild("Upgrade")->ActiveSelf(), c.Group);
        EXPECT_EQ(page->FindChild("MaxFlag")->ActiveSelf(), c.Max);
        Tap("UIUpgradePanel/Parent/Header/CloseBtn");
        Step(0.6);
    }
}

TEST_F(UpgradePanel, ClosingSavesAndReturnsTheCamera) {
    ASSERT_NE(Open(Restaurant), nullptr);
    // Changed while the panel is open, so finding this number in the file proves that the save was
    // written after this point.
    SetAmount(GameProp::GoldProp, 123457);
    EventLog events({GameDefine::CameraMoveResetEvent.data()});
    Tap("UIUpgradePanel/Parent/Header/CloseBtn");
    // The camera event and the save are checked before the clock is stepped: both belong to the
    // tap itself, and only the panel's removal waits for the closing time.
    EXPECT_EQ(events.Events(), std::vector<std::string>{"CameraMoveReset:true"});
    EXPECT_NE(ReadSave("RecordData.json").find("123457"), std::string::npos);
    Step(0.6);
    EXPECT_EQ(Dialog("UIUpgradePanel"), nullptr);
}

} // namespace
