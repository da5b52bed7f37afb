/*
 * Plays the shop as a player would: puts amounts and save values in place, opens panels, taps
 * buttons by their path, and compares what is shown with what was charged and granted. Planes
 * gained are counted through the save, while videos and store purchases are read from the Native
 * record. Time moves through Step and Play, so countdowns and store replies need them between a
 * tap and its check. Values set before OpenShop decide which way of opening a chest the panel
 * offers first. One test builds a single chest item straight on the canvas instead of opening the
 * shop.
 */
#include "boosts/BoostTest.h"
#include "data/ToolHelper.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "shop/ChestActions.h"
#include "shop/PurchaseActions.h"
#include "shop/UIShopFreeChest.h"
#include "shop/UIShopPlaneBoxItem.h"
#include "ui/UIPanelAttrs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

using boosttest::BoostTest;
using GameDefine::GameProp;

namespace {

// Ends in a slash so a section's name can follow directly, while FreeChest has none and its users
// add "/BuyBtn" themselves.
constexpr std::string_view Content = "Parent/Scroll/Viewport/Content/";
constexpr std::string_view FreeChest = "Parent/Scroll/Viewport/Content/Chests/FreeChest";

class ShopPanel : public BoostTest {
protected:
    // Steps 1.5 seconds for the panel to open before looking it up. The result is null when no
    // such dialog is open, so tests assert on it before use.
    engine::GameObject* OpenShop(int tab = 0) {
        Manager().ShowPanel(std::make_shared<UIShopAttr>(tab));
        Step(1.5);
        return Dialog("UIShopPanel");
    }
    // Copies of every plane of the table the fleet holds.
    static std::int32_t FleetSize() {
        // Tests compare this sum before and after a tap, because they don't fix which plane a
        // chest gives: one chest is fleet + 1 whatever came out, a duplicate included.
        std::int32_t planes = 0;
        for (const auto& row : GlobalData::Instance().PlaneConfig.GetDataList()) {
            planes += Save().GetPlaneCount(row.PlaneId);
        }
        return planes;
    }
    // The day's free chests taken and the video chest counting down `seconds` (0: available).
    static void FreeChestsGone(std::int32_t seconds) {
        Save().SetFreeChestTimes(GameDefine::ShopFreeMax);
        // A saved time of 0 stands for no wait. Otherwise the save holds the moment the wait ends,
        // not the seconds left, so it stays the same while the countdown runs.
        Save().SetShopFreeChestTime(seconds > 0 ? ToolHelper::GetTimeDifference(seconds) : 0);
        if (seconds > 0) {
            GlobalData::InitShopTimer();
        }
    }
    static BuyType FreeChestWay(engine::GameObject* shop) {
        return shop->FindChild(FreeChest)->GetComponent<UIShopFreeChest>()->ShownWay();
    }
    // ActiveSelf reads the icon's own switch only; a hidden parent would not turn this false.
    static bool IconShown(engine::GameObject* shop) {
        return shop->FindChild(std::string(FreeChest) + "/BuyBtn/BuyIcon")->ActiveSelf();
    }
    // Whole seconds of the "hh:mm:ss" countdown on the free chest's button.
    static int CountdownShown(engine::GameObject* shop) {
        const std::string shown = Shown(shop, std::string(FreeChest) + "/BuyBtn/BuyText");
        int hours = -1, minutes = -1, seconds = -1;
        // The length check catches what sscanf lets through, such as "0:20:00" or text after the
        // seconds. "00:19:57" passes and gives 19 * 60 + 57 = 1197.
        if (std::sscanf(shown.c_str(), "%2d:%2d:%2d", &hours, &minutes, &seconds) != 3 || shown.size() != 8) {
            // ADD_FAILURE fails the test without leaving the function, which the ASSERT macros
            // can't do in one that returns a value.
            ADD_FAILURE() << "not a countdown: " << shown;
            return -1;
        }
        return hours * 3600 + minutes * 60 + seconds;
    }
    void TapFreeChest(engine::GameObject* shop) { Tap(shop, std::string(FreeChest) + "/BuyBtn"); }
    // The reveal a chest opens covers the shop until the player takes the plane.
    void TakeRevealedPlane() {
        engine::GameObject* reveal = Dialog("UIShopShowPlanePanel");
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(reveal, nullptr);
        Step(3.0);
        Tap(reveal, "Parent/OkBtn");
        Step(1.0);
    }
};

TEST_F(ShopPanel, TheFifthFreeChestOfTheDayTurnsTheItemToTheVideoChest) {
    Save().SetFreeChestTimes(GameDefine::ShopFreeMax - 1);
    // Without a white key the item has only the video to turn to once the free chests are used up.
    SetAmount(GameProp::WhiteKey, 0);
    engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(FreeChestWay(shop), BuyType::Free);
    EXPECT_EQ(Shown(shop, std::string(FreeChest) + "/BuyBtn/FreeTimes/FreeTimesText"), "1");
    EXPECT_EQ(Shown(shop, std::string(FreeChest) + "/BuyBtn/BuyText"), "FREE");
    const std::int32_t fleet = FleetSize();
    TapFreeChest(shop);
    // The item is checked after the tap with no further Step, so both the plane and the new look
    // of the button have to come with the tap itself.
    EXPECT_EQ(FleetSize(), fleet + 1);
    EXPECT_EQ(Save().GetShopFreeChestTimes(), GameDefine::ShopFreeMax);
    EXPECT_FALSE(shop->FindChild(std::string(FreeChest) + "/BuyBtn/FreeTimes")->ActiveSelf());
    EXPECT_EQ(FreeChestWay(shop), BuyType::Video);
    EXPECT_EQ(Shown(shop, std::string(FreeChest) + "/BuyBtn/BuyText"), "OPEN");
    EXPECT_TRUE(IconShown(shop));
}

TEST_F(ShopPanel, AWhiteKeyComesBeforeTheVideoAndLeavesItsCountdownAlone) {
    FreeChestsGone(1200);
    SetAmount(GameProp::WhiteKey, 1);
    // Kept to compare exactly later: a chest opened by key must not restart the wait.
    const std::int64_t countdownEnd = Save().GetShopFreeChestTime();
    engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(FreeChestWay(shop), BuyType::Key);
    EXPECT_EQ(Shown(shop, std::string(FreeChest) + "/BuyBtn/BuyText"), "1");
    EXPECT_TRUE(IconShown(shop));
    const std::int32_t fleet = FleetSize();
    TapFreeChest(shop);
    EXPECT_EQ(FleetSize(), fleet + 1);
    EXPECT_EQ(Amount(GameProp::WhiteKey), Decimal(0));
    EXPECT_EQ(Save().GetShopFreeChestTime(), countdownEnd);
    EXPECT_EQ(Native->VideosShown, 0);
    // With the key gone the item shows the countdown that kept running.
    EXPECT_EQ(FreeChestWay(shop), BuyType::Video);
    EXPECT_FALSE(IconShown(shop));
    // Accepts 1195 to 1199. Opening the shop alone takes 1.5 seconds off the 1200, and the margin
    // covers the rest and the rounding to whole seconds.
    EXPECT_NEAR(CountdownShown(shop), 1200 - 3, 2);
}

TEST_F(ShopPanel, TheRevealsQuickKeyOpensOneChestOfTheTypeJustOpened) {
    FreeChestsGone(1200);
    // Enough keys for both items to open one each.
    SetAmount(GameProp::WhiteKey, 3);
    engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A senior chest priced in white keys too: the key alone no longer says which chest is meant.
    shop->FindChild(std::string(Content) + "Chests/PlaneBox1")
        ->GetComponent<UIShopPlaneBoxItem>()
        ->Configure(engine::Json{{"m_KeyType", ToInt(GameProp::WhiteKey)}, {"m_KeyCount", 1}});
    const std::int32_t fleet = FleetSize();
    TapFreeChest(shop);
    engine::GameObject* reveal = Dialog("UIShopShowPlanePanel");
    ASSERT_NE(reveal, nullptr);
    ASSERT_EQ(FleetSize(), fleet + 1);

    Tap(reveal, "Parent/KeyBtn");
    EXPECT_EQ(FleetSize(), fleet + 2) << "exactly one more chest";
    // Three keys less one for the tap and one for the quick key. Had the senior chest answered as
    // well, none would be left and the fleet would have grown by three.
    EXPECT_EQ(Amount(GameProp::WhiteKey), Decimal(1));
}

TEST_F(ShopPanel, TheVideoChestDuringItsCountdownDoesNothingAndCountsDown) {
    FreeChestsGone(90);
    // Tickets are held so that the countdown alone stops the tap; without them an untouched ticket
    // count would prove nothing.
    SetAmount(GameProp::AdsTicketProp, 3);
    engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const int before = CountdownShown(shop);
    const std::int32_t fleet = FleetSize();
    TapFreeChest(shop);
    EXPECT_EQ(FleetSize(), fleet);
    EXPECT_EQ(Native->VideosShown, 0);
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(3));
    Step(10.0);
    EXPECT_NEAR(CountdownShown(shop), before - 10, 1);
    // When the hour is over the video chest is offered again.
    Step(90.0);
    // The steps add up to 1.5 + 10 + 90 = 101.5 seconds, past the 90 of the countdown.
    EXPECT_EQ(Shown(shop, std::string(FreeChest) + "/BuyBtn/BuyText"), "OPEN");
    EXPECT_TRUE(IconShown(shop));
}

TEST_F(ShopPanel, TwoAdTicketsOpenTheVideoChestLeaveOneAndStartTheHour) {
    FreeChestsGone(0);
    // Two, so that the check can tell one ticket spent from all of them spent.
    SetAmount(GameProp::AdsTicketProp, 2);
    engine::GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::int32_t fleet = FleetSize();
    TapFreeChest(shop);
    EXPECT_EQ(FleetSize(), fleet + 1);
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(1));
    EXPECT_EQ(Native->VideosShown, 0);
    // The wait is checked twice, in the saved state through the action and on the button, so a
    // panel that wasn't redrawn would show up.
    EXPECT_NEAR(FreeChestAction::VideoWaitSeconds(), GameDefine::ShopFreeTimeStep, 1);
    EXPECT_NEAR(CountdownShown(shop), GameDefine::ShopFreeTimeStep, 1);
    TakeRevealedPlane();

    // Without tickets the next one after the hour is a video.
    SetAmount(GameProp::AdsTicketProp, 0);
    // One second past the end of the wait, so the tap can't land on the last moment of the
    // countdown.
    Play(GameDefine::ShopFreeTimeStep + 1.0, 0.5);
    TapFreeChest(shop);
    // The video is counted with the tap, but the plane is looked for only after another half
    // second, once the video has had time to report back.
    EXPECT_EQ(Native->VideosShown, 1);
    Step(0.5);
    EXPECT_EQ(FleetSize(), fleet + 2);
}

TEST_F(ShopPanel, APlaneBoxAskingThreeKeysOfTwoHeldShowsAndChargesTheCurrency) {
    // The shop's own senior chest, asking three purple keys instead of one.
    const auto text = engine::Resources::LoadText("UIPrefabs/UIShop/UIShopPanel");
    ASSERT_TRUE(text.has_value());
    engine::Json document = engine::ParseJson(*text).value();
    // Walks down by pointer inside the document, so the key count changed below is changed in the
    // JSON the prefab is made from.
    engine::Json* box = &document;
    for (const char* name : {"Parent", "Scroll", "Viewport", "Content", "Chests", "PlaneBox1"}) {
        auto& children = (*box)["children"];
        box = &*std::find_if(children.begin(), children.end(),
                             [&](const engine::Json& c) { return c["name"] == name; });
    }
    int gems = 0;
    for (engine::Json& component : (*box)["components"]) {
        if (component["type"] == "UIShopPlaneBoxItem") {
            component["m_KeyCount"] = 3;
            gems = component["m_GoldCount"].get<int>();
        }
    }
    // Also proves the component was found, since gems stays 0 otherwise.
    ASSERT_GT(gems, 0);
    const auto prefab = engine::Prefab::FromJson(*box, "three-key chest");
    ASSERT_TRUE(prefab.has_value());
    engine::GameObject* item = engine::Prefab::Instantiate(*prefab, Canvas);
    SetAmount(GameProp::PurpleKey, 2);
    // Enough for one purchase and not for two: at a price of 100, 150 are held, 50 remain after
    // the first tap and the second falls short.
    SetAmount(GameProp::GemstoneProp, gems + gems / 2);
    Step(0.1);
    EXPECT_EQ(Shown(item, "BuyBtn/PriceText"), std::to_string(gems));
    const std::int32_t fleet = FleetSize();
    Tap(item, "BuyBtn");
    EXPECT_EQ(FleetSize(), fleet + 1);
    // The two keys stay whole: a price in keys is not paid in part and topped up with gems.
    EXPECT_EQ(Amount(GameProp::PurpleKey), Decimal(2));
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(gems / 2));
    // Short of both, it asks for gems in the shortage dialog and opens nothing.
    Tap(item, "BuyBtn");
    EXPECT_EQ(FleetSize(), fleet + 1);
    EXPECT_NE(Dialog("UITipsPanel"), nullptr);
}

TEST_F(ShopPanel, TheCallersTabOpensAtItsSectionAndEachTabScrollsToItsOwn) {
    engine::GameObject* shop = OpenShop(4);
    ASSERT_NE(shop, nullptr);
    auto* scroll = shop->FindChild("Parent/Scroll")->GetComponent<engine::ui::ScrollRect>();
    engine::GameObject* view = shop->FindChild("Parent/Scroll/Viewport");
    // A section scrolled to has its top at the top of the view.
    auto atTop = [&](std::string_view section) {
        engine::GameObject* anchor = shop->FindChild(std::string(Content) + std::string(section));
        // Max().y is the upper edge, so equal values mean the section starts where the view does.
        // Two units of difference are allowed for rounding.
        const float top = engine::ui::RectOf(*anchor).ScreenRect().Max().y;
        return std::abs(top - engine::ui::RectOf(*view).ScreenRect().Max().y) < 2.0f;
    };
    EXPECT_TRUE(atTop("Managers"));
    // Shows that atTop can tell sections apart, which the checks that follow rely on.
    EXPECT_FALSE(atTop("Chests"));
    for (const auto& [tab, section] :
         {std::pair{"TabGems", "Gems"}, std::pair{"TabGifts", "Gifts"}, std::pair{"TabChests", "Chests"}}) {
        Tap(shop, std::string("Parent/Tabs/") + tab);
        // Ends any scrolling still going on, so the section is measured where the tab put it.
        scroll->StopMovement();
        EXPECT_TRUE(atTop(section)) << section;
    }
    Tap(shop, "Parent/UpBar/UpBarRight/CloseBtn");
    Step(1.5);
    EXPECT_EQ(Dialog("UIShopPanel"), nullptr);
}

TEST_F(ShopPanel, GoldForGemsAndALandmarkForGemsArePaidFromThePanel) {
    SetAmount(GameProp::GemstoneProp, 30);
    SetAmount(GameProp::GoldProp, 0);
    engine::GameObject* shop = OpenShop(2);
    ASSERT_NE(shop, nullptr);
    Tap(shop, std::string(Content) + "Gold/Gold0/BuyBtn");
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(10));
    // The expected gold comes from the same action the game uses, so the test follows its formula;
    // the next check keeps zero from matching zero.
    EXPECT_EQ(Amount(GameProp::GoldProp), BuyGoldForGemsAction{1800}.Gold());
    EXPECT_GT(Amount(GameProp::GoldProp), Decimal(0));

    SetAmount(GameProp::GemstoneProp, 300);
    SetAmount(GameProp::AddProfitProp, 0);
    // Clears the bought mark, as a landmark already owned has no button to tap.
    Save().SetShopBulidingBuy(0, false);
    Tap(shop, "Parent/Tabs/TabBuildings");
    Tap(shop, std::string(Content) + "Buildings/Building0/BuyBtn");
    EXPECT_TRUE(Save().GetShopBulidingBuy(0));
    // The 300 gems set above are exactly the price. The income bonus stays at 0 here, unlike with
    // the landmark for money below.
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(0));
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(0));
    EXPECT_FALSE(shop->FindChild(std::string(Content) + "Buildings/Building0/BuyBtn")->ActiveSelf());

    // A landmark for money goes through the store and raises the income bonus shown above it.
    Tap(shop, std::string(Content) + "Buildings/Building1/BuyBtn");
    // The store answers after the tap, so its reward is checked only half a second later.
    Step(0.5);
    EXPECT_EQ(Native->Purchases, std::vector<std::string>{"skyhub.building.tower"});
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(10));
    EXPECT_EQ(Shown(shop, std::string(Content) + "Buildings/BulidProfit/Value"), "10%");
}

TEST_F(ShopPanel, AnOfflineManagerFromTheStoreRaisesTheLimitShownAndIsBoughtOnce) {
    // A known start makes the rise visible: the limit goes from 1 to 3 hours, in the amount and in
    // the text alike.
    SetAmount(GameProp::OfflineTimeProp, 1);
    Save().SetOfflineTimeBuy(1, false);
    engine::GameObject* shop = OpenShop(4);
    ASSERT_NE(shop, nullptr);
    const std::string manager = std::string(Content) + "Managers/Manager1/BuyBtn";
    EXPECT_EQ(Shown(shop, std::string(Content) + "Managers/OfflineTime/Value"), "1h");
    Tap(shop, manager);
    Step(0.5);
    EXPECT_EQ(Native->Purchases, std::vector<std::string>{"skyhub.manager.1"});
    EXPECT_TRUE(Save().GetOfflineTimeBuy(1));
    EXPECT_EQ(Amount(GameProp::OfflineTimeProp), Decimal(3));
    EXPECT_EQ(Shown(shop, std::string(Content) + "Managers/OfflineTime/Value"), "3h");
    // With the button gone the manager can't be bought a second time from the panel.
    EXPECT_FALSE(shop->FindChild(manager)->ActiveSelf());
}

} // namespace
