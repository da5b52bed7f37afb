/*
 * Runs the shop's actions without panels and checks what they take, grant, refuse and announce. A
 * test puts amounts and flags into the save, starts an EventLog and applies the action, then
 * compares the returned check, the save and the exact order of events. Refused actions must leave
 * amounts and events untouched. The chest tests also follow the shared hub state, IsUseKeyChest
 * and ShopChestValue, which the plane package offer and the reveal build on.
 */
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "platform/Platform.h"
#include "platform/RewardRequest.h"
#include "platform/ScriptedNativeSide.h"
#include "shop/ChestActions.h"
#include "shop/PurchaseActions.h"
#include "support/EventLog.h"
#include "support/GameTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using GameDefine::GameProp;
using GameDefine::ShopChest;
using testsupport::EventLog;

namespace {

class ShopActions : public testsupport::GameTest {
protected:
    ShopActions() {
        StartUp();
        // Set after StartUp, so the scripted side is the one in use when a test begins.
        Platform::SetNativeSide(std::make_unique<ScriptedNativeSide>());
    }
    static GlobalData& Hub() { return GlobalData::Instance(); }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    static Decimal Amount(GameProp prop) { return Save().GetGamePropCount(prop); }
    static void SetAmount(GameProp prop, std::int64_t amount) {
        Save().SetGamePropCount(prop, Decimal(amount));
    }
    // The day's free chests used up and the video chest counting down `seconds`.
    static void FreeChestsGone(std::int32_t videoWait) {
        Save().SetFreeChestTimes(GameDefine::ShopFreeMax);
        // A saved time of 0 means the video chest is ready. Otherwise the end of the countdown is
        // stored, not the seconds left.
        Save().SetShopFreeChestTime(videoWait > 0 ? ToolHelper::GetTimeDifference(videoWait) : 0);
    }
    // Copies of every plane of the table the fleet holds.
    static std::int32_t FleetSize() {
        // The sum over the table makes a drawn plane count whether it is a new type or another
        // copy.
        std::int32_t planes = 0;
        for (const auto& row : Hub().PlaneConfig.GetDataList()) {
            planes += Save().GetPlaneCount(row.PlaneId);
        }
        return planes;
    }
    // The opening drew a plane of the table, and the fleet holds one plane more than `before`.
    static void ExpectPlaneAdded(const ChestOpening& opening, std::int32_t before) {
        // A failed ASSERT leaves this helper only, so the calling test still runs its remaining
        // checks.
        ASSERT_TRUE(opening.Check.Ok()) << opening.Check.Reason;
        EXPECT_NE(Hub().PlaneConfig.GetData(opening.PlaneId), nullptr) << opening.PlaneId;
        EXPECT_EQ(FleetSize(), before + 1);
    }
};

TEST_F(ShopActions, TheFifthFreeChestIsTheLastThenKeysThenTheVideo) {
    struct Case {
        const char* Name;
        std::int64_t WhiteKeys;
        BuyType After;
    };
    for (const Case& c : {Case{"a key held", 1, BuyType::Key}, Case{"no key", 0, BuyType::Video}}) {
        SCOPED_TRACE(c.Name);
        // One free chest short of the limit, so a single opening uses up the day's allowance.
        Save().SetFreeChestTimes(GameDefine::ShopFreeMax - 1);
        SetAmount(GameProp::WhiteKey, c.WhiteKeys);
        const std::int32_t opened = Hub().ChestsOpened;
        const std::int32_t fleet = FleetSize();
        ASSERT_EQ(FreeChestAction::CurrentWay(GameProp::WhiteKey, 1), BuyType::Free);
        // The log starts after the setup, so that the comparison below holds just what the opening
        // raises.
        EventLog events({GameDefine::ShopFreeChestTimerChange.data()});
        const ChestOpening opening = FreeChestAction{BuyType::Free}.Apply();
        ExpectPlaneAdded(opening, fleet);
        EXPECT_EQ(Save().GetShopFreeChestTimes(), GameDefine::ShopFreeMax);
        EXPECT_EQ(Hub().ChestsOpened, opened + 1);
        EXPECT_EQ(events.Events(), std::vector<std::string>{"ShopFreeChestTimerChange"});
        // The same question asked before and after gives the order of ways: free chests while they
        // last, then a held key, then the video.
        EXPECT_EQ(FreeChestAction::CurrentWay(GameProp::WhiteKey, 1), c.After);
        EXPECT_EQ(FreeChestAction{BuyType::Free}.Check().Refusal, ActionRefusal::AlreadyDone);
    }
}

TEST_F(ShopActions, AKeyOpensTheFreeChestWithoutTouchingTheCountdownAndAnnouncesTheKey) {
    FreeChestsGone(1200);
    // Kept to compare exactly: a key opening must neither restart nor clear the video countdown.
    const std::int64_t countdown = Save().GetShopFreeChestTime();
    SetAmount(GameProp::WhiteKey, 1);
    const std::int32_t fleet = FleetSize();
    ASSERT_EQ(FreeChestAction::CurrentWay(GameProp::WhiteKey, 1), BuyType::Key);
    EventLog events(
        {GameDefine::UpdateGamePropCountEvent.data(), GameDefine::ShopFreeChestTimerChange.data()});
    const ChestOpening opening = FreeChestAction{BuyType::Key}.Apply();
    ExpectPlaneAdded(opening, fleet);
    EXPECT_EQ(Amount(GameProp::WhiteKey), Decimal(0));
    EXPECT_EQ(Save().GetShopFreeChestTime(), countdown);
    EXPECT_TRUE(Hub().IsUseKeyChest);
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"UpdateGamePropCount:10014", "ShopFreeChestTimerChange"}));
    // CurrentWay names the video although 1200 s are still to wait. Whether it can be opened now
    // is told by Check, which answers Busy during a countdown.
    EXPECT_EQ(FreeChestAction::CurrentWay(GameProp::WhiteKey, 1), BuyType::Video);
    // The quick key of the reveal panel comes here too: with no key left it is refused, not
    // driven below zero.
    const ChestOpening again = FreeChestAction{BuyType::Key}.Apply();
    EXPECT_EQ(again.Check.Refusal, ActionRefusal::NotEnoughProp);
    EXPECT_EQ(again.Check.MissingProp, GameProp::WhiteKey);
    EXPECT_EQ(Amount(GameProp::WhiteKey), Decimal(0));
}

TEST_F(ShopActions, TheVideoChestDuringItsCountdownDoesNothing) {
    FreeChestsGone(600);
    const std::int64_t countdown = Save().GetShopFreeChestTime();
    SetAmount(GameProp::AdsTicketProp, 2);
    const std::int32_t opened = Hub().ChestsOpened;
    EventLog events(
        {GameDefine::UpdateGamePropCountEvent.data(), GameDefine::ShopFreeChestTimerChange.data()});
    const ChestOpening opening = FreeChestAction{BuyType::Video}.Apply();
    // The refusal comes before any change: no plane is drawn, the two tickets stay, and neither
    // the opened count nor the countdown moves.
    EXPECT_EQ(opening.Check.Refusal, ActionRefusal::Busy);
    EXPECT_EQ(opening.PlaneId, 0);
    EXPECT_EQ(Save().GetShopFreeChestTime(), countdown);
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(2));
    EXPECT_EQ(Hub().ChestsOpened, opened);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(ShopActions, TwoTicketsPayTheVideoChestLeaveOneAndStartTheHour) {
    FreeChestsGone(0);
    SetAmount(GameProp::AdsTicketProp, 2);
    const std::int32_t fleet = FleetSize();
    ASSERT_TRUE(FreeChestAction{BuyType::Video}.Check().Ok());
    // Stays empty unless the callback runs, which separates a reward that was never given from an
    // opening that was refused.
    std::optional<ChestOpening> opening;
    // One ticket is asked for and two are held, so the request takes the ticket path and runs the
    // callback before it returns.
    EXPECT_EQ(RequestReward(1, [&] { opening = FreeChestAction{BuyType::Video}.Apply(); }),
              RewardPath::Tickets);
    ASSERT_TRUE(opening.has_value());
    ExpectPlaneAdded(*opening, fleet);
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(1));
    EXPECT_EQ(FreeChestAction::VideoWaitSeconds(), GameDefine::ShopFreeTimeStep);
    // The countdown runs in game time and frees the chest again when it ends.
    Play(GameDefine::ShopFreeTimeStep - 2.0, 0.5);
    EXPECT_EQ(FreeChestAction{BuyType::Video}.Check().Refusal, ActionRefusal::Busy);
    Play(3.0, 0.5);
    EXPECT_EQ(Save().GetShopFreeChestTime(), 0);
    EXPECT_TRUE(FreeChestAction{BuyType::Video}.Check().Ok());
}

TEST_F(ShopActions, AChestPaysWithKeysWhenEnoughAreHeldElseWithTheCurrency) {
    struct Case {
        const char* Name;
        std::int64_t Keys;
        std::int64_t Gems;
        ActionRefusal Refusal;
        std::int64_t KeysAfter;
        std::int64_t GemsAfter;
        const char* Announced;
    };
    // A purple-key chest: 3 keys or 300 gems.
    const Case cases[] = {
        {"3 keys pay", 3, 500, ActionRefusal::None, 0, 500, "UpdateGamePropCount:10015"},
        {"2 keys are short, gems pay", 2, 500, ActionRefusal::None, 2, 200, "UpdateGamePropCount:10001"},
        {"neither", 2, 299, ActionRefusal::NotEnoughProp, 2, 299, nullptr},
    };
    // One action serves all the cases: it reads the amounts when applied, so changing them in
    // between is enough.
    const BuyChestAction action{ShopChest::SeniorChest, GameProp::PurpleKey, 3, GameProp::GemstoneProp, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAmount(GameProp::PurpleKey, c.Keys);
        SetAmount(GameProp::GemstoneProp, c.Gems);
        // Both shared values are reset for each case. The -1 is no chest the action would store,
        // so a refused purchase can be seen to leave it alone.
        Hub().IsUseKeyChest = false;
        Hub().ShopChestValue = -1;
        EventLog events({GameDefine::UpdateGamePropCountEvent.data()});
        const ChestOpening opening = action.Apply();
        EXPECT_EQ(opening.Check.Refusal, c.Refusal) << opening.Check.Reason;
        EXPECT_EQ(Amount(GameProp::PurpleKey), Decimal(c.KeysAfter));
        EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(c.GemsAfter));
        // The flag tells which way was paid: it is set when three keys are used and stays false
        // when gems pay or nothing does.
        EXPECT_EQ(Hub().IsUseKeyChest, c.Keys >= 3);
        if (c.Announced == nullptr) {
            // When neither suffices, the missing prop named is the gems, not the keys. Here 299
            // gems are one short of 300, and the two keys stay too.
            EXPECT_EQ(opening.Check.MissingProp, GameProp::GemstoneProp);
            EXPECT_EQ(opening.PlaneId, 0);
            EXPECT_EQ(Hub().ShopChestValue, -1);
            EXPECT_TRUE(events.Events().empty());
        } else {
            EXPECT_NE(opening.PlaneId, 0);
            EXPECT_EQ(Hub().ShopChestValue, ToInt(ShopChest::SeniorChest));
            EXPECT_EQ(events.Events(), std::vector<std::string>{c.Announced});
        }
    }
}

TEST_F(ShopActions, GoldForGemsIsTheHourlyIncomeOfferedOfflineForTheSeconds) {
    SetAmount(GameProp::RewardGoldProp, 100);
    SetAmount(GameProp::DealGoldProp, 120);
    ASSERT_EQ(GlobalData::GetIncomeFigure(), Decimal(220)) << "a new game flies no tickets";
    SetAmount(GameProp::GoldProp, 7);
    SetAmount(GameProp::GemstoneProp, 25);
    // 220 x 5 = 1100 an hour; 1000 s of it is 305.55...
    const BuyGoldForGemsAction action{1000, GameProp::GemstoneProp, 20};
    EventLog events({GameDefine::UpdateGamePropCountEvent.data()});
    EXPECT_TRUE(action.Apply().Ok());
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(7 + 305));
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(5));
    // The gems paid are announced before the gold received.
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"UpdateGamePropCount:10001", "UpdateGamePropCount:10000"}));
    events.Clear();
    const ActionCheck refused = action.Apply();
    EXPECT_EQ(refused.Refusal, ActionRefusal::NotEnoughProp);
    EXPECT_EQ(refused.MissingProp, GameProp::GemstoneProp);
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(312));
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(ShopActions, ABuildingForGemsAddsNoIncomeBonusAndForMoneyItDoes) {
    SetAmount(GameProp::AddProfitProp, 10);
    SetAmount(GameProp::GemstoneProp, 600);
    EventLog events({GameDefine::UpdateGamePropCountEvent.data(), GameDefine::ShopBuildBuyEvent.data()});
    // The gem price loses its fraction: 500.9 costs 500, leaving 100 of the 600. The 15 is the
    // income bonus, which is not added when gems pay. The extra parentheses keep the macro from
    // splitting at the commas inside the braces.
    EXPECT_TRUE((BuyShopBuildingAction{1, 15, ToInt(GameProp::GemstoneProp), 500.9f}.Apply().Ok()));
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(100));
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(10));
    EXPECT_TRUE(Save().GetShopBulidingBuy(1));
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"ShopBuildBuy:1", "UpdateGamePropCount:10001"}));
    events.Clear();

    // A prop of 0 stands for a money price. The bonus then counts, 10 + 20 = 30, and no gems are
    // taken.
    EXPECT_TRUE((BuyShopBuildingAction{2, 20, 0, 4.99f}.Apply().Ok()));
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(30));
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(100));
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"ShopBuildBuy:2", "UpdateGamePropCount:10011"}));

    struct Case {
        const char* Name;
        BuyShopBuildingAction Action;
        ActionRefusal Refusal;
    };
    // The refusals use the state left above: building 2 is owned by now, and the 100 gems left are
    // one short of 101. Id 9 is in no table row.
    const Case refused[] = {
        {"owned", {2, 20, 0, 4.99f}, ActionRefusal::AlreadyDone},
        {"gems short", {0, 5, ToInt(GameProp::GemstoneProp), 101.0f}, ActionRefusal::NotEnoughProp},
        {"not in the table", {9, 5, 0, 1.0f}, ActionRefusal::Invalid},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Name);
        events.Clear();
        EXPECT_EQ(c.Action.Apply().Refusal, c.Refusal);
        EXPECT_TRUE(events.Events().empty());
    }
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(30));
    EXPECT_FALSE(Save().GetShopBulidingBuy(0));
}

TEST_F(ShopActions, AGiftGrantsItsContentsOnceAndLeavesAnOwnedBuildingAsItWas) {
    // The gift contains buildings 0 and 1, and owning 1 beforehand tests that the overlap is
    // passed over rather than refusing the gift.
    Save().SetShopBulidingBuy(1, true);
    SetAmount(GameProp::GemstoneProp, 3);
    SetAmount(GameProp::OfflineTimeProp, 2);
    SetAmount(GameProp::AddProfitProp, 0);
    // Gift 1 with 500 gems, 4 offline hours and 10 profit, buildings 0 and 1, and offline manager
    // 2. The 50s and the 30 beside the ids add nothing: profit ends at 0 + 10 = 10 and the hours
    // at 2 + 4 = 6.
    const BuyGiftAction gift{1, 500, 4, 10, {{0, 50}, {1, 50}}, {{2, 30}}};
    EventLog events({GameDefine::UpdateGamePropCountEvent.data(), GameDefine::ShopBuildBuyEvent.data()});
    EXPECT_TRUE(gift.Apply().Ok());
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(503));
    EXPECT_EQ(Amount(GameProp::OfflineTimeProp), Decimal(6));
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(10));
    EXPECT_TRUE(Save().GetShopBulidingBuy(0));
    EXPECT_TRUE(Save().GetShopBulidingBuy(1));
    EXPECT_TRUE(Save().GetOfflineTimeBuy(2));
    EXPECT_TRUE(Save().GetShopGiftBuy(1));
    // Building 0 is announced and building 1, already owned, is not. The buildings come first,
    // then gems, hours and profit.
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"ShopBuildBuy:0", "UpdateGamePropCount:10001",
                                        "UpdateGamePropCount:10010", "UpdateGamePropCount:10011"}));
    events.Clear();
    EXPECT_EQ(gift.Apply().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(503));
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(ShopActions, AnOfflineManagerAddsItsHoursOnce) {
    SetAmount(GameProp::OfflineTimeProp, 2);
    // Manager 3 adds 8 hours to the 2 held, giving 10. The second try is refused, so it does not
    // reach 18.
    EXPECT_TRUE((BuyOfflineManagerAction{3, 8}.Apply().Ok()));
    EXPECT_EQ((BuyOfflineManagerAction{3, 8}.Apply().Refusal), ActionRefusal::AlreadyDone);
    EXPECT_EQ(Amount(GameProp::OfflineTimeProp), Decimal(10));
    EXPECT_TRUE(Save().GetOfflineTimeBuy(3));
}

TEST_F(ShopActions, ThePlanePackageIsOfferedOnceADayAfterAKeyChest) {
    Hub().IsUseKeyChest = false;
    Save().SetPlanePackageState(false);
    EXPECT_FALSE(TakePlanePackageOffer()) << "no key chest yet";
    Hub().IsUseKeyChest = true;
    // Taking the offer also marks it as used in the save, so the call is not a plain query: asking
    // twice loses the offer.
    EXPECT_TRUE(TakePlanePackageOffer());
    EXPECT_TRUE(Save().GetPlanePackageState());
    EXPECT_FALSE(TakePlanePackageOffer()) << "a second time on one day";
    // The clock moves a full day before NewDay runs, which clears the daily mark. IsUseKeyChest is
    // still true from before, so no further key chest is needed.
    m_Clock.AdvanceSeconds(24 * 3600.0);
    GlobalData::NewDay();
    EXPECT_TRUE(TakePlanePackageOffer()) << "the next day";
}

TEST_F(ShopActions, ThePlanePackageAddsItsThreePlanesBeforeTheFirstReveal) {
    const std::int32_t fleet = FleetSize();
    const std::vector<std::int32_t> planes = GrantPlanePackage();
    ASSERT_EQ(planes.size(), 3u);
    // The fleet has grown by all three before any reveal is asked for. Revealing shows planes
    // already owned and adds none.
    EXPECT_EQ(FleetSize(), fleet + 3);
    const auto* senior = Hub().ShopBoxConfig.GetData(ToInt(ShopChest::SeniorChest));
    const auto* boutique = Hub().ShopBoxConfig.GetData(ToInt(ShopChest::BoutiqueChest));
    ASSERT_TRUE(senior != nullptr && boutique != nullptr);
    const auto in = [](const std::vector<std::int32_t>& list, std::int32_t plane) {
        return std::find(list.begin(), list.end(), plane) != list.end();
    };
    // The order of the package matters: the first two planes come from the senior chest's list and
    // the third from the boutique chest's.
    EXPECT_TRUE(in(senior->PlaneList, planes[0]) && in(senior->PlaneList, planes[1]));
    EXPECT_TRUE(in(boutique->PlaneList, planes[2]));
    for (const std::int32_t plane : planes) {
        // Each call takes one plane off the queue, in the order granted. An empty queue answers 0,
        // which callers read as no plane left.
        EXPECT_EQ(NextPlanePackageReveal(), plane);
    }
    EXPECT_EQ(NextPlanePackageReveal(), 0);
}

TEST_F(ShopActions, TheRevealOffersTheMatchingKeyElseTheVideoChestOnlyAfterTheBasicChest) {
    struct Case {
        const char* Name;
        std::int32_t Chest;
        GameProp Held;
        std::int32_t VideoWait;
        GameProp Key;
        bool Video;
    };
    // Chest 0 goes with the white key, 1 with the purple and 2 with the gold, and another colour
    // does not help. The first and third cases have the video ready and still get no video offer,
    // because that belongs to chest 0.
    const Case cases[] = {
        {"gold-key chest, no gold key left", 2, GameProp::PurpleKey, 0, GameProp::NullProp, false},
        {"gold-key chest, a gold key held", 2, GameProp::GoldKey, 0, GameProp::GoldKey, false},
        {"purple chest, no purple key", 1, GameProp::WhiteKey, 0, GameProp::NullProp, false},
        {"basic chest, a white key", 0, GameProp::WhiteKey, 0, GameProp::WhiteKey, false},
        {"basic chest, no key, video ready", 0, GameProp::GoldKey, 0, GameProp::NullProp, true},
        {"basic chest, no key, counting down", 0, GameProp::GoldKey, 900, GameProp::NullProp, false},
        {"no chest", -1, GameProp::WhiteKey, 0, GameProp::NullProp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const GameProp key : {GameProp::WhiteKey, GameProp::PurpleKey, GameProp::GoldKey}) {
            // One kind of key is held, two of it, and the others are set to 0, so keys of the case
            // before cannot decide this one.
            SetAmount(key, key == c.Held ? 2 : 0);
        }
        FreeChestsGone(c.VideoWait);
        const QuickOpenOffer offer = QuickOpenAfter(c.Chest);
        EXPECT_EQ(offer.Key, c.Key);
        // KeysHeld is the amount of the offered key, so it is 0 when no key is offered even though
        // two of another colour are held.
        EXPECT_EQ(offer.KeysHeld, c.Key == GameProp::NullProp ? 0 : 2);
        EXPECT_EQ(offer.Video, c.Video);
    }
}

TEST_F(ShopActions, AfterARevealTheBoughtPlanesComeFirstThenTheOfferOnce) {
    Hub().IsUseKeyChest = true;
    Save().SetPlanePackageState(false);
    // This call has effects: with nothing queued it takes the day's plane package offer, which is
    // why the last call in this test gets none.
    AfterReveal next = WhatFollowsReveal();
    EXPECT_TRUE(next.OfferPlanePackage);
    EXPECT_EQ(next.NextPlane, 0);
    const std::vector<std::int32_t> planes = GrantPlanePackage();
    ASSERT_EQ(planes.size(), 3u);
    // The first plane is taken by hand as the package panel would do, so the two calls in the loop
    // begin with the second.
    ASSERT_EQ(NextPlanePackageReveal(), planes[0]) << "the package panel opens the first reveal";
    for (const std::int32_t plane : {planes[1], planes[2]}) {
        next = WhatFollowsReveal();
        EXPECT_EQ(next.NextPlane, plane);
        EXPECT_FALSE(next.OfferPlanePackage);
    }
    next = WhatFollowsReveal();
    EXPECT_EQ(next.NextPlane, 0);
    EXPECT_FALSE(next.OfferPlanePackage) << "offered already today";
}

} // namespace
