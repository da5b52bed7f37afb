/*
 * Checks that a construction, once it ends, raises the module's level a single time and brings
 * along the parts that belong to it. The parameterised tests save a running construction, attach
 * recorders, call Init on the module's controller, and then compare events, saved levels, models
 * and airport totals. The recorders have to exist before Init, because a construction already due
 * finishes inside that call. The remaining tests cover finishes with nothing to finish and orders
 * placed through GlobalData, which also take gold and book power.
 */
#include "ConstructionFixture.h"
#include "construction/AirportModuleController.h"
#include "construction/AirportTarget.h"
#include "core/ModuleConstruction.h"
#include "core/TimeManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;

constexpr AirportModule Restaurant = AirportModule::RestaurantModule;

// Every "AirportPartUpgrade", with the build state its module's main part had at that moment.
class UpgradeListener {
public:
    // The subscription holds this object's address, so the destructor has to take it back before
    // the object goes away.
    UpgradeListener() { EventManager::Add(GameDefine::AirportPartUpgradeEvent, this, &UpgradeListener::On); }
    ~UpgradeListener() {
        EventManager::Remove(GameDefine::AirportPartUpgradeEvent, this, &UpgradeListener::On);
    }
    void On(const std::any& arg) {
        const auto upgrade = std::any_cast<AirportUpgrade>(arg);
        Parts.push_back({upgrade.Module, upgrade.Id, upgrade.Index});
        Selected.push_back(upgrade.Selected);
        // The state is read during the event itself, since the save moves on to Upgrade once the
        // construction has finished.
        States.push_back(Record().GetModuleState(ToInt(upgrade.Module), 0, 0));
    }
    std::vector<AirportPartData> Parts;
    std::vector<bool> Selected;
    std::vector<AirportModuleState> States;
};

struct FinishCase {
    // Doubles as the suffix of the test's name, so it must be unique and made only of letters,
    // digits and underscores.
    const char* Name;
    // Puts the restaurant's first construction in the save before the scene starts.
    std::function<void(ConstructionTest&)> Prepare;
    // Whatever ends it once the scene runs.
    std::function<void(ConstructionTest&)> Trigger;
    // Counts the start events seen from Init onwards: none if the construction is already over by
    // then, two if it is ordered again while running.
    std::size_t CountdownStarts;
    // A save without an end time is mended in the data alone, before any model is shown.
    std::size_t DestroyEvents;
};

// GoogleTest finds this by argument type and uses it in messages; otherwise it would fall back to
// dumping the bytes of the struct.
void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.Name;
}

class ConstructionFinish : public ConstructionTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(ConstructionFinish, RaisesTheLevelExactlyOnceHoweverItIsTriggered) {
    const FinishCase& c = GetParam();
    // Runs before the recorders exist, so whatever it sends is not counted; the controller then
    // finds the construction in the save, as after a restart.
    c.Prepare(*this);
    EventRecorder starts(GameDefine::ModuleBuildStartEvent);
    EventRecorder destroys(GameDefine::ModuleBuildDestroyEvent);
    UpgradeListener upgrades;
    AirportModuleController* controller = AddController(Restaurant, "Restaurant");
    controller->Init();
    c.Trigger(*this);

    // Whatever comes later, such as a second gem purchase or a long wait, finishes nothing more.
    TimeManager::Instance()->ClearTimer(TimerName(Restaurant));
    PlayQuarters(90.0);

    EXPECT_EQ(starts.Count(), c.CountdownStarts);
    EXPECT_EQ(destroys.Count(), c.DestroyEvents);
    EXPECT_EQ(Level(Restaurant), 1);
    EXPECT_EQ(Level(Restaurant, 1, 0), 1);
    EXPECT_EQ(Record().GetModuleState(ToInt(Restaurant), 0, 0), AirportModuleState::Upgrade);
    EXPECT_EQ(Record().GetBuildTime(ToInt(Restaurant), 0, 0), 0);
    // The companion part comes first and the main part last, and each appears once. A repeated
    // finish would lengthen this list.
    EXPECT_EQ(upgrades.Parts, (std::vector<AirportPartData>{{Restaurant, 1, 0}, {Restaurant, 0, 0}}));
    EXPECT_EQ(TimeManager::Instance()->GetTimer(TimerName(Restaurant)), nullptr);
    // The site's flag is gone and the finished hall has taken the place of the building site.
    EXPECT_EQ(controller->BuildFlag(), nullptr);
    ASSERT_NE(controller->ModuleModel(), nullptr);
    EXPECT_EQ(controller->ModuleModel()->Name(), "RestaurantHall1");
    engine::GameObject* targetPoint = controller->LoadedTarget()->Owner();
    EXPECT_TRUE(targetPoint->ActiveSelf());
    EXPECT_EQ(targetPoint->FindChild("Counter0")->Children()[0]->Name(), "Counter1");
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ConstructionFinish,
    ::testing::Values(
        FinishCase{"CountdownRunsOut", [](ConstructionTest&) { StartConstruction(Restaurant, 60); },
                   [](ConstructionTest& test) { test.PlayQuarters(61.0); }, 1, 1},
        FinishCase{"OrderedTwice", [](ConstructionTest&) { StartConstruction(Restaurant, 60); },
                   [](ConstructionTest& test) {
                       // Orders the construction again while it is running. That gives a second
                       // start event, but there must still be one finish.
                       EventManager::Send(GameDefine::ModuleBuildEvent, std::any(ToInt(Restaurant)));
                       test.PlayQuarters(61.0);
                   },
                   2, 1},
        FinishCase{"TimerClearedForGems", [](ConstructionTest&) { StartConstruction(Restaurant, 600); },
                   [](ConstructionTest& test) {
                       // Clearing the timer completes the construction instead of cancelling it,
                       // which is how the remaining 600 seconds are skipped.
                       TimeManager::Instance()->ClearTimer(TimerName(Restaurant));
                       test.Step();
                   },
                   1, 1},
        FinishCase{"VideosCutTheTimeAway", [](ConstructionTest&) { StartConstruction(Restaurant, 100); },
                   [](ConstructionTest& test) {
                       // Takes off the full 100 seconds, so nothing remains and the next frame is
                       // enough to finish.
                       TimeManager::Instance()->AddTime(TimerName(Restaurant), -100.0f);
                       test.Step();
                   },
                   1, 1},
        FinishCase{"GameStartedAfterTheEnd",
                   [](ConstructionTest& test) {
                       StartConstruction(Restaurant, 60);
                       // The clock moves an hour on before the controller exists, so Init meets a
                       // construction that ended 3540 seconds ago. It finishes without a
                       // countdown, and the trigger has nothing left to do.
                       test.AdvanceClock(3600.0);
                   },
                   [](ConstructionTest&) {}, 0, 1},
        FinishCase{"SaveWithoutAnEndTime",
                   [](ConstructionTest&) {
                       StartConstruction(Restaurant, 60);
                       // Only the end time is wiped; the module is still marked as being built,
                       // and Init has to complete it from that state.
                       Record().SetBuildTime(ToInt(Restaurant), 0, 0, 0);
                   },
                   [](ConstructionTest&) {}, 0, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

struct CompanionCase {
    const char* Name;
    AirportModule Module;
    std::vector<AirportPartData> Upgrades;
    // Airport-wide totals afterwards: gold per sale, hourly reward, power in use, grade.
    double DealGold;
    // The toilets show that a main part can add hourly reward instead of gold per sale: 50 here
    // and nothing for sales.
    double RewardGold;
    double PowerInUse;
    // In these cases it equals the number of companion parts: two for the supermarket, none for
    // the toilets, as the main part gives no point.
    double Grade;
};

void PrintTo(const CompanionCase& c, std::ostream* os) {
    *os << c.Name;
}

class CompanionParts : public ConstructionTest, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(CompanionParts, AFirstConstructionBuildsTheModulesCompanionParts) {
    const CompanionCase& c = GetParam();
    UpgradeListener upgrades;
    // With zero seconds to go the construction is due at once, so Init completes it and no frame
    // has to be played.
    StartConstruction(c.Module, 0);
    AddController(c.Module, "")->Init();

    EXPECT_EQ(upgrades.Parts, c.Upgrades);
    // Every handler sees the construction still running.
    EXPECT_EQ(upgrades.States,
              std::vector<AirportModuleState>(c.Upgrades.size(), AirportModuleState::Creating));
    // Parts built this way are not reported as selected, neither the companions nor the main part.
    EXPECT_EQ(upgrades.Selected, std::vector<bool>(c.Upgrades.size(), false));
    for (const AirportPartData& part : c.Upgrades) {
        EXPECT_EQ(Level(part.Module, part.Id, part.Index), 1) << part.Id << "/" << part.Index;
    }
    // The gold per sale adds up over the parts, main part included: the supermarket's three give
    // 10 + 20 + 68 = 98.
    EXPECT_EQ(Amount(GameProp::DealGoldProp), c.DealGold);
    EXPECT_EQ(Amount(GameProp::RewardGoldProp), c.RewardGold);
    // The main part's power was booked when the construction was ordered; only the companions add theirs.
    EXPECT_EQ(Amount(GameProp::PowerSubProp), c.PowerInUse);
    EXPECT_EQ(Amount(GameProp::AirportGrade), c.Grade);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, CompanionParts,
    ::testing::Values(
        CompanionCase{
            "Restaurant", Restaurant, {{Restaurant, 1, 0}, {Restaurant, 0, 0}}, 4.0 + 5.0, 0.0, 1.0, 1},
        CompanionCase{"Supermarket",
                      AirportModule::SupermarketModule,
                      {{AirportModule::SupermarketModule, 1, 0},
                       {AirportModule::SupermarketModule, 2, 0},
                       {AirportModule::SupermarketModule, 0, 0}},
                      10.0 + 20.0 + 68.0,
                      0.0,
                      2.0,
                      1 + 1},
        CompanionCase{"VipLounge",
                      AirportModule::VipLoungeModule,
                      {{AirportModule::VipLoungeModule, 1, 0}, {AirportModule::VipLoungeModule, 0, 0}},
                      50.0 + 100.0,
                      0.0,
                      1.0,
                      1},
        CompanionCase{"ToiletsComeAlone",
                      AirportModule::ToiletModule,
                      {{AirportModule::ToiletModule, 0, 0}},
                      0.0,
                      50.0,
                      0.0,
                      0}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(ConstructionTest, AFinishWithoutAConstructionChangesNothing) {
    Record().SetModuleState(ToInt(Restaurant), 0, 0, AirportModuleState::Upgrade);
    Record().SetUpgradeLevel(ToInt(Restaurant), 0, 0, 1);
    UpgradeListener upgrades;
    // The restaurant is already built and the toilets were never begun. A finish that did not
    // check for a running construction would raise them to levels 2 and 1.
    ModuleConstruction::BuildTimeFinish(Restaurant);
    ModuleConstruction::BuildTimeFinish(AirportModule::ToiletModule);
    EXPECT_EQ(Level(Restaurant), 1);
    EXPECT_EQ(Level(AirportModule::ToiletModule), 0);
    EXPECT_TRUE(upgrades.Parts.empty());
    EXPECT_EQ(Amount(GameProp::AirportGrade), 0.0);
}

TEST_F(ConstructionTest, TheSupermarketsThirdShelfIsNotACompanion) {
    StartConstruction(AirportModule::SupermarketModule, 0);
    AddController(AirportModule::SupermarketModule, "")->Init();
    // The supermarket brings along parts 1 and 2 only, so part 3 stays at level 0 until it is
    // bought.
    EXPECT_EQ(Level(AirportModule::SupermarketModule, 3, 0), 0);
}

// A timed upgrade of a built module gains what its level adds, like an instant upgrade does, but
// no grade points: those come only with the parts a construction brings along.
TEST_F(ConstructionTest, ATimedUpgradeAddsTheLevelsAttributesButNoGradePoints) {
    constexpr AirportModule Check = AirportModule::CheckModule;
    // Sets up a module that is already built at level 1, so the order below is an upgrade and not
    // a first construction.
    Record().SetModuleState(ToInt(Check), 0, 0, AirportModuleState::Upgrade);
    Record().SetUpgradeLevel(ToInt(Check), 0, 0, 1);
    Record().SetGamePropCount(GameProp::GoldProp, 1000);
    AirportModuleController* controller = AddController(Check, "");
    controller->Init();
    EventRecorder starts(GameDefine::ModuleBuildStartEvent);

    // Gold and power are settled when the order is placed: 1000 - 220 leaves 780, and the power in
    // use goes up by 2 before any time has passed.
    GlobalData::NoCreateChangeData({Check, 0, 0});
    ASSERT_EQ(starts.Count(), 1u);
    EXPECT_EQ(Amount(GameProp::GoldProp), 1000 - 220);
    EXPECT_EQ(Amount(GameProp::PowerSubProp), 2.0);
    EXPECT_NEAR(TimeManager::Instance()->GetTime(TimerName(Check)), 30.0f, 0.5f);

    PlayQuarters(31.0);
    EXPECT_EQ(Level(Check), 2);
    EXPECT_EQ(Amount(GameProp::HourEfficiency), 1.5);
    // Still 2, as at the time of the order: finishing must not book the power a second time. The
    // efficiency above, by contrast, is checked once the level has been reached.
    EXPECT_EQ(Amount(GameProp::PowerSubProp), 2.0);
    EXPECT_EQ(Amount(GameProp::AirportGrade), 0.0);
}

TEST_F(ConstructionTest, OrderingAConstructionShowsTheSiteFlagAndCountdown) {
    Record().SetGamePropCount(GameProp::GoldProp, 5000);
    AirportModuleController* controller = AddController(Restaurant, "Restaurant");
    controller->Init();
    EventRecorder starts(GameDefine::ModuleBuildStartEvent);

    // The controller is already running when the order comes, so it has to swap in the site's
    // model and put up the flag in response, without another Init.
    GlobalData::NoCreateChangeData({Restaurant, 0, 0});
    EXPECT_EQ(controller->ModuleModel()->Name(), "RestaurantLot");
    EXPECT_NE(controller->BuildFlag(), nullptr);
    EXPECT_EQ(starts.Count(), 1u);
    PlayQuarters(30.0);
    // Halfway through the 60 seconds the level must not have moved yet; the 31 seconds after that
    // bring the total to 61 and end it.
    EXPECT_EQ(Level(Restaurant), 0);
    EXPECT_NEAR(TimeManager::Instance()->GetTime(TimerName(Restaurant)), 30.0f, 1.0f);
    PlayQuarters(31.0);
    EXPECT_EQ(Level(Restaurant), 1);
    EXPECT_EQ(controller->BuildFlag(), nullptr);
}

} // namespace
} // namespace constructiontest
