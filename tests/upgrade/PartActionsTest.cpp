/*
 * Tests the rules for building, speeding up and finishing a part by applying the actions directly
 * and reading the purse, the timer and the save. Apply returns an ActionCheck, whose refusal, cost
 * and missing prop tell why an order failed and what it would have taken. Countdown and completion
 * need game time, so the tests step the game between actions.
 */
#include "core/PartActions.h"

#include "UpgradeTest.h"
#include "core/TimeManager.h"

#include <gtest/gtest.h>

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;
using testsupport::EventLog;
using upgradetest::SmokingRoom;
using upgradetest::TimedSmokingRoomTable;
using upgradetest::UpgradeTest;

namespace {

// The actions played without any panel: the construction stand-in runs the countdowns.
class PartActions : public UpgradeTest {
protected:
    PartActions() : UpgradeTest(TimedSmokingRoomTable) { SetAmount(GameProp::AdsTicketProp, 0); }
    static float TimeLeft() { return TimeManager::Instance()->GetTime(BuildTimerName(SmokingRoom.Module)); }
};

TEST_F(PartActions, ABuildPaysStartsTheCountdownAndFinishesForGemsOnTheNextStep) {
    // Enough for one build of 100 but not for two. The second order below must still come back as
    // Busy, so a running construction is reported ahead of missing gold.
    SetAmount(GameProp::GoldProp, 150);
    EventLog events({GameDefine::ModuleBuildEvent.data()});
    const ActionCheck build = BuildPartAction{SmokingRoom}.Apply();
    ASSERT_TRUE(build.Ok()) << build.Reason;
    EXPECT_EQ(build.Cost, (std::vector<IdCount>{{10000, 100}}));
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(50));
    EXPECT_EQ(events.Events(), std::vector<std::string>{"ModuleBuild:1"});
    // A second order while it runs is refused and costs nothing.
    EXPECT_EQ(BuildPartAction{SmokingRoom}.Apply().Refusal, ActionRefusal::Busy);
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(50));

    Step(150.0);
    const FinishWithGemsAction finish{SmokingRoom.Module};
    // A quarter done: about three quarters of the 100 gems.
    const std::int32_t price = finish.GemsCount();
    // The price rounds up, so a sliver of a second either way can move it by one. The checks below
    // use the value read, not 75.
    EXPECT_NEAR(price, 75, 1);
    SetAmount(GameProp::GemstoneProp, price - 1);
    const ActionCheck shortOfGems = finish.Apply();
    EXPECT_EQ(shortOfGems.Refusal, ActionRefusal::NotEnoughProp);
    EXPECT_EQ(shortOfGems.MissingProp, GameProp::GemstoneProp);
    EXPECT_EQ(shortOfGems.Cost, (std::vector<IdCount>{{10001, price}}));
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(price - 1));
    SetAmount(GameProp::GemstoneProp, price);
    // No time passes between reading the price and paying it, so the amount still matches exactly.
    ASSERT_TRUE(finish.Apply().Ok());
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(0));
    // Apply has taken the gems, and this step lets the construction complete.
    Step(0.1);
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), AirportModuleState::Upgrade);
    EXPECT_EQ(Save().GetUpgradeLevel(SmokingRoom), 1);
    // Nothing is left to finish or speed up.
    EXPECT_EQ(finish.Check().Refusal, ActionRefusal::Invalid);
    EXPECT_EQ((SpeedUpBuildAction{SmokingRoom.Module}.Check().Refusal), ActionRefusal::Invalid);
}

TEST_F(PartActions, FourSpeedUpsTakeAFifthOffEachAndAnAdTicketPaysForOne) {
    SetAmount(GameProp::GoldProp, 100);
    ASSERT_TRUE(BuildPartAction{SmokingRoom}.Apply().Ok());
    const SpeedUpBuildAction withTicket{SmokingRoom.Module, true};
    // The refused order must not use up one of the four speed-ups, which the final count of 4
    // confirms.
    EXPECT_EQ(withTicket.Apply().Refusal, ActionRefusal::NotEnoughProp);
    SetAmount(GameProp::AdsTicketProp, 1);
    ASSERT_TRUE(withTicket.Apply().Ok());
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(0));
    // Starts at 2 because the ticket paid for the first speed-up.
    for (int video = 2; video <= 4; ++video) {
        ASSERT_TRUE((SpeedUpBuildAction{SmokingRoom.Module}.Apply().Ok())) << video;
    }
    // Four fifths of 600 seconds are gone, which leaves 120.
    EXPECT_NEAR(TimeLeft(), 120.0f, 1.0f);
    EXPECT_EQ((SpeedUpBuildAction{SmokingRoom.Module}.Apply().Refusal), ActionRefusal::AlreadyDone);
    EXPECT_EQ(Save().GetBuildVideoTimes(1, 0, 0), 4);
    Step(121.0);
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), AirportModuleState::Upgrade);
}

} // namespace
