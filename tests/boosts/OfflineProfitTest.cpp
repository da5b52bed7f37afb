/*
 * Checks the offer made to a player who comes back: how it is worked out from the income and the
 * time away, and what each button pays. Every test sets the airport's income first, then opens the
 * panel with a time away, because the offer depends on both. Payments are checked in the save,
 * after enough time for the coins to land where they fly.
 */
#include "BoostTest.h"
#include "boosts/UIOfflineProfitPanel.h"
#include "ui/UIPanelAttrs.h"

#include <chrono>

using boosttest::BoostTest;
using GameDefine::GameProp;
using namespace std::chrono_literals;

namespace {

class OfflineProfit : public BoostTest {
protected:
    // An airport whose income figure is `perHour` / 5 and an offline cap of `capHours`.
    static void Airport(const char* rewardGold, const char* dealGold, int capHours) {
        // Parse gives an optional that is dereferenced unchecked, so the texts passed in must be
        // valid numbers.
        SetAmount(GameProp::RewardGoldProp, *Decimal::Parse(rewardGold));
        SetAmount(GameProp::DealGoldProp, *Decimal::Parse(dealGold));
        SetAmount(GameProp::OfflineTimeProp, Decimal(capHours));
    }
    engine::GameObject* Open(std::chrono::seconds away) {
        Attr = std::make_shared<UIOfflineProfitAttr>(away);
        Manager().ShowPanel(Attr);
        Step(0.1);
        return Dialog("UIOfflineProfitPanel");
    }
    // Kept so that a test can name this very panel to DestroyUI.
    std::shared_ptr<UIOfflineProfitAttr> Attr;
};

TEST_F(OfflineProfit, TheOfferIsTheRateTimesTheHoursAwayUpToTheCap) {
    struct Case {
        std::chrono::seconds Away;
        int CapHours;
        const char* Shown;
        const char* Profit;
    };
    // (100 + 120) x 5 = 1100 gold an hour.
    for (const Case& c : {Case{1h, 1, "1h ", "+1,100"}, Case{30min, 2, "30m ", "+550"},
                          Case{1h + 5min + 3s, 3, "1h 5m 3s", "+1,192"}}) {
        Airport("100", "120", c.CapHours);
        engine::GameObject* panel = Open(c.Away);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel, "Body/Away/OfflineTimeText"), c.Shown);
        // Part hours count and fractions of gold are dropped: 1h 5m 3s is 3,903 seconds, and 1100
        // x 3903 / 3600 = 1192.58 shows as 1,192.
        EXPECT_EQ(Shown(panel, "Body/Profit/OfflineProfitText"), c.Profit);
        EXPECT_EQ(Shown(panel, "Body/Limit/MaxOfflineTimeText"), std::to_string(c.CapHours) + "h");
        // The panel must be gone before the next case, since Dialog looks it up by name and could
        // find the old one.
        Manager().DestroyUI(Attr.get());
        Step(0.1);
    }
}

TEST_F(OfflineProfit, RaisingAndDoublingPayTheRaisedOfferOnce) {
    struct Case {
        const char* Button;
        int Tickets;
        int Gems;
        std::int64_t Paid;
    };
    // 200.2 x 5 = 1001 an hour.
    for (const Case& c : {Case{"Body/OneDotFiveBtn", 1, 0, 1501}, Case{"Body/DoubleBtn", 0, 10, 2002},
                          Case{"Body/OkBtn", 0, 0, 1001}}) {
        Airport("200", "0.2", 1);
        SetAmount(GameProp::GoldProp, 0);
        // Each case gets exactly the price of its button: one ticket for half as much again, ten
        // gems for double, nothing for the plain offer. Balances of zero afterwards show that the
        // price was taken.
        SetAmount(GameProp::AdsTicketProp, c.Tickets);
        SetAmount(GameProp::GemstoneProp, c.Gems);
        engine::GameObject* panel = Open(1h);
        ASSERT_NE(panel, nullptr);
        Tap(panel, c.Button);
        Step(3.0);
        // Half as much again is 1501.5, paid as 1501. Gold started at zero, so a second payment
        // would show here.
        EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(c.Paid)) << c.Button;
        EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(0)) << c.Button;
        EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(0)) << c.Button;
        EXPECT_EQ(Dialog("UIOfflineProfitPanel"), nullptr)
            << c.Button << ": the panel closes when the coins land";
    }
}

TEST_F(OfflineProfit, WithoutTicketsTheRaiseWaitsForAWholeVideo) {
    Airport("200", "0.2", 1);
    SetAmount(GameProp::GoldProp, 0);
    // The video is shown but no reward is reported for it, until the test does so itself with
    // VideoReward.
    Native->AnswerVideos = false;
    engine::GameObject* panel = Open(1h);
    Tap(panel, "Body/OneDotFiveBtn");
    Step(2.0);
    EXPECT_EQ(Native->VideosShown, 1);
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(0)) << "a video closed early pays nothing";
    ASSERT_NE(Dialog("UIOfflineProfitPanel"), nullptr);
    Platform::VideoReward();
    Step(3.0);
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(1501));
}

TEST_F(OfflineProfit, HiringPaysThePlainOfferAndOffersNoGift) {
    Airport("200", "0.2", 1);
    SetAmount(GameProp::GoldProp, 0);
    engine::GameObject* panel = Open(1h);
    Tap(panel, "Body/HireBtn");
    // Checked right after the tap, with no wait for flying coins: hiring pays and closes the panel
    // within the tap's half second.
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(1001));
    EXPECT_EQ(Dialog("UIOfflineProfitPanel"), nullptr);
    EXPECT_EQ(Dialog("UINewGiftPanel"), nullptr);
}

} // namespace
