/*
 * Drives the debug panel and its actions inside a running game: typed amounts, the HUD toggle,
 * clearing the data and maxing the upgrades. The first tests work through taps and injected keys,
 * while the later ones call debugactions directly and then read the save, the timers and the
 * platform. Both tests of the maximum copy the save's data first and put it back between runs, so
 * that two routes from one starting state can be compared by what they leave.
 */
#include "boosts/BoostTest.h"
#include "core/EventManager.h"
#include "core/ModuleConstruction.h"
#include "core/PartActions.h"
#include "core/TimeManager.h"
#include "engine/ui/InputField.h"
#include "progression/DebugActions.h"
#include "ui/UIPanelAttrs.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace {

using GameDefine::GameProp;

class DebugPanel : public boosttest::BoostTest {
protected:
    // Looks the panel up by its full path under GuideLayer after a short step, and may give null,
    // so every caller asserts on the result first.
    engine::GameObject* Open() {
        Manager().ShowPanel(std::make_shared<UIDebugAttr>());
        Step(0.1);
        return engine::GameObject::Find("Canvas/GuideLayer/UIDebugPanel");
    }
    // Taps the box, rubs out what it holds and types `text`.
    void TypeInto(engine::GameObject* panel, std::string_view box, std::string_view text) {
        Tap(panel, box);
        auto* field = panel->FindChild(box)->GetComponent<engine::ui::InputField>();
        // Injected keys name no target, so the box must hold the focus: without it no backspace
        // would shorten the text and the loop below would not end. A failed ASSERT leaves only
        // this helper, and the calling test runs on.
        ASSERT_TRUE(field->IsFocused());
        while (!field->GetText().empty()) {
            engine::Input::InjectKey(SDLK_BACKSPACE, true);
            Step(1.0 / 60.0);
            engine::Input::InjectKey(SDLK_BACKSPACE, false);
            Step(1.0 / 60.0);
        }
        engine::Input::InjectText(text);
        Step(1.0 / 60.0);
        ASSERT_EQ(field->GetText(), text);
    }

public:
    // Counts the events and ignores what they carry; it hears nothing until a test registers it.
    void OnPropCount(const std::any&) { ++Refreshes; }
    int Refreshes = 0;
};

TEST_F(DebugPanel, TypedAmountsAreAddedAndANonNumberAddsNothingButStillRefreshes) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    EventManager::Add(GameDefine::UpdateGamePropCountEvent, this, &DebugPanel::OnPropCount);
    const Decimal gold = Amount(GameProp::GoldProp);

    // TypeInto checks that the box keeps the x, so the refusal happens when the button reads the
    // amount, not while typing.
    TypeInto(panel, "Parent/Crash", "12x");
    Tap(panel, "Parent/AddGoldBtn");
    EXPECT_EQ(Amount(GameProp::GoldProp), gold);
    EXPECT_EQ(Refreshes, 1);

    TypeInto(panel, "Parent/Crash", "250.5");
    Tap(panel, "Parent/AddGoldBtn");
    EXPECT_EQ(Amount(GameProp::GoldProp), gold + *Decimal::Parse("250.5"));

    const Decimal tickets = Amount(GameProp::AdsTicketProp);
    TypeInto(panel, "Parent/AdsTicket", "3");
    Tap(panel, "Parent/AddAdsTicketBtn");
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), tickets + Decimal(3));
    // One event for the refused 12x and one for each of the two accepted amounts make 3.
    EXPECT_EQ(Refreshes, 3);
    // The manager was given this fixture's address, and the fixture goes after the test, so the
    // handler must not stay registered.
    EventManager::Remove(GameDefine::UpdateGamePropCountEvent, this, &DebugPanel::OnPropCount);
}

TEST_F(DebugPanel, TheHudTogglesHideTheirGroups) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The group has to start visible, or the first tap would not prove that the toggle hides it.
    ASSERT_TRUE(UpBar->ActiveSelf());
    Tap(panel, "Parent/UpToggle");
    EXPECT_FALSE(UpBar->ActiveSelf());
    Tap(panel, "Parent/UpToggle");
    EXPECT_TRUE(UpBar->ActiveSelf());
}

TEST_F(DebugPanel, ClearDataStartsANewGameWithNoTimerOfTheOldOneAlive) {
    ASSERT_NE(TimeManager::Instance(), nullptr);
    // Read before anything is changed: the fixture's starting gold serves as the amount a new game
    // should have.
    const Decimal newGameGold = Amount(GameProp::GoldProp);
    bool oldFinished = false;
    TimeManager::Instance()->AddTimer(
        "OldBuild", 0.5f, [&oldFinished] { oldFinished = true; }, nullptr);
    // Gold and guide state are moved off their new-game values, so that the checks below can tell
    // a reset from a save that was never touched.
    SetAmount(GameProp::GoldProp, Decimal(123456));
    Save().SetGuideState(1);

    debugactions::ClearData();
    EXPECT_EQ(TimeManager::Instance()->GetTimer("OldBuild"), nullptr);
    EXPECT_EQ(Amount(GameProp::GoldProp), newGameGold) << "a new game's gold";
    EXPECT_EQ(Save().GetGuideState(), 0) << "the tutorial comes again";
    EXPECT_NE(ReadSave("RecordData.json").find("\"GuideState\":0"), std::string::npos) << "written";
    EXPECT_NE(TimeManager::Instance()->GetTimer(GameDefine::ShopFreeChestTimer), nullptr)
        << "the new game's free-chest countdown";
    // Twice the old timer's 0.5 seconds, so a timer still running out of sight would have called
    // back by now.
    Step(1.0);
    EXPECT_FALSE(oldFinished);
}

TEST_F(DebugPanel, ClearDataForgetsTheVideoAndPurchaseOfTheOldGameAwaitingTheirAnswers) {
    bool rewarded = false;
    bool paid = false;
    Platform::ShowVideo([&rewarded] { rewarded = true; });
    Platform::Pay("gems_small", [&paid](const std::string&) { paid = true; });
    // Both requests must really be waiting here, or the checks after ClearData would pass without
    // anything having been forgotten.
    ASSERT_TRUE(Platform::HasPendingVideo());
    ASSERT_TRUE(Platform::HasPendingPay());

    debugactions::ClearData();
    EXPECT_FALSE(Platform::HasPendingVideo());
    EXPECT_FALSE(Platform::HasPendingPay());
    // The answers arrive late, into the new game: nothing is granted.
    Platform::VideoReward();
    Platform::PayResult("success");
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(paid);
    EXPECT_NE(Platform::Native(), nullptr) << "the native side itself stays";
}

TEST_F(DebugPanel, MaxUpgradeFinishesAConstructionUnderWayAsItsCountdownWould) {
    constexpr GameDefine::AirportModule Restaurant = GameDefine::AirportModule::RestaurantModule;
    const AirportPartData mainPart{Restaurant, 0, 0};
    SetAmount(GameProp::GoldProp, Decimal(1000000));
    SetAmount(GameProp::PowerAddProp, Decimal(1000));
    // Copied after the gold and power are set, so both runs start with the same means.
    const RecordSaveData::RecordData before = Save().Data();
    // The same game maxed twice: once with the restaurant's construction still counting down, once
    // after it finished; both must end alike.
    struct Result {
        Decimal PowerUsed;
        Decimal Grade;
    };
    // Restores the save before starting the construction, since the other order would wipe the
    // construction out again. Only finishFirst differs between the runs.
    const auto maxed = [&](bool finishFirst) {
        Save().Data() = before;
        GlobalData::NoCreateChangeData(mainPart);
        // 60 seconds outlast the 2 stepped below, so the countdown cannot run out by itself: if it
        // is gone afterwards, finishing the construction removed it.
        TimeManager::Instance()->AddTimer(BuildTimerName(Restaurant), 60.0f, nullptr, nullptr);
        if (finishFirst) {
            ModuleConstruction::BuildTimeFinish(Restaurant);
        }
        debugactions::MaxUpgrade();
        Step(2.0);
        return Result{Amount(GameProp::PowerSubProp), Amount(GameProp::AirportGrade)};
    };
    // The run with the construction under way comes last on purpose: the checks of state, level,
    // build time and timer below read what the latest run left.
    const Result finished = maxed(true);
    const Result underWay = maxed(false);

    const std::int32_t module = ToInt(Restaurant);
    EXPECT_EQ(Save().GetModuleState(module, 0, 0), GameDefine::AirportModuleState::Upgrade);
    EXPECT_EQ(Save().GetUpgradeLevel(mainPart),
              GlobalData::Instance().UpgradeConfig.GetData(mainPart)->MaxLevel);
    EXPECT_EQ(Save().GetBuildTime(module, 0, 0), 0);
    EXPECT_EQ(TimeManager::Instance()->GetTimer(BuildTimerName(Restaurant)), nullptr) << "no countdown left";
    EXPECT_EQ(underWay.PowerUsed, finished.PowerUsed) << "the construction's power booked once";
    EXPECT_EQ(underWay.Grade, finished.Grade);
}

// Every level bought through the player actions, each construction finished as its countdown
// would, with gold and power to spare; requirements are met by the passes before.
void BuyEverything() {
    GlobalData& hub = GlobalData::Instance();
    // Each row gets one action per pass, and the loop ends with the first pass in which every
    // action is refused. A row refused for a requirement is therefore tried again once other rows
    // have moved on.
    for (bool progress = true; progress;) {
        progress = false;
        for (const UpgradeConfigData::UpgradeData& row : hub.UpgradeConfig.GetData()) {
            const AirportPartData part{static_cast<GameDefine::AirportModule>(row.Module), row.Id, row.Index};
            // Set afresh before each action, so the costs of earlier ones never add up to a
            // shortage.
            hub.RecordSave.SetGamePropCount(GameProp::GoldProp, Decimal(2000000000));
            // Keeps exactly 100 power free whatever is used already: with 340 used, 440 is set as
            // added.
            hub.RecordSave.SetGamePropCount(GameProp::PowerAddProp,
                                            hub.RecordSave.GetGamePropCount(GameProp::PowerSubProp) +
                                                Decimal(100));
            // The state is read at the module's part 0, 0 for every row, so all rows of a module
            // not yet created try a build and all others an upgrade.
            const bool built =
                hub.RecordSave.GetModuleState(row.Module, 0, 0) != GameDefine::AirportModuleState::NoCreate;
            const ActionCheck done = built ? UpgradePartAction{part}.Apply() : BuildPartAction{part}.Apply();
            // Read again because the action may just have started a construction. Finishing it
            // here needs no time to pass, and the module's next row already finds it built.
            if (hub.RecordSave.GetModuleState(row.Module, 0, 0) == GameDefine::AirportModuleState::Creating) {
                ModuleConstruction::BuildTimeFinish(part.Module);
            }
            progress |= done.Ok();
        }
    }
}

TEST_F(DebugPanel, MaxUpgradeLeavesTheGradeThatBuyingEveryLevelWould) {
    const RecordSaveData::RecordData start = Save().Data();
    BuyEverything();
    const Decimal bought = Amount(GameProp::AirportGrade);
    for (const UpgradeConfigData::UpgradeData& row : GlobalData::Instance().UpgradeConfig.GetData()) {
        // Guards the yardstick: a part stuck below its top would make the bought grade too low,
        // and the comparison at the end would mean nothing.
        ASSERT_EQ(Save().GetUpgradeLevel(row.Module, row.Id, row.Index), row.MaxLevel)
            << "part " << row.Module << "/" << row.Id << "/" << row.Index << " was never bought to its top";
    }
    // Back to the state before the buying, so MaxUpgrade has to earn the whole grade itself.
    Save().Data() = start;
    debugactions::MaxUpgrade();
    Step(2.0);
    EXPECT_EQ(Amount(GameProp::AirportGrade), bought);
}

} // namespace
