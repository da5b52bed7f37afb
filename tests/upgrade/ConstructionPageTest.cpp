/*
 * Tests the page shown while a module is being built: its countdown, its gem price, and the ways
 * to shorten or finish the work. The ConstructionPage fixture puts the smoking room under
 * construction, opens its panel and keeps the page, after which a test steps time, sets the purse,
 * taps buttons and reads the result from the page texts, the timer and the save. The numbers rest
 * on a build of 600 seconds with a full price of 100 gems. FakeVideos replaces the native side, so
 * a test chooses when a video's reward arrives.
 */
#include "UpgradeTest.h"
#include "core/PartActions.h"
#include "core/TimeManager.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/ScriptedNativeSide.h"
#include "upgrade/UIUpgradeCreatePanel.h"
#include "upgrade/UIUpgradePanel.h"
#include "upgrade/UpgradeRules.h"

#include <gtest/gtest.h>
#include <memory>

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;
using testsupport::EventLog;
using upgradetest::SmokingRoom;
using upgradetest::TimedSmokingRoomTable;
using upgradetest::UpgradeTest;

namespace {

// A native side that only records the videos it is asked for; the test decides when one ends.
struct FakeVideos {
    FakeVideos() {
        auto native = std::make_unique<ScriptedNativeSide>();
        native->AnswerVideos = false;
        // The raw pointer is taken before the move empties native. It lets a test change the
        // answers and read the counters of an object the platform now owns.
        Native = native.get();
        Platform::SetNativeSide(std::move(native));
    }
    ~FakeVideos() { Platform::SetNativeSide(nullptr); }
    ScriptedNativeSide* Native = nullptr;
};

class ConstructionPage : public UpgradeTest {
protected:
    ConstructionPage() : UpgradeTest(TimedSmokingRoomTable) {
        SetAmount(GameProp::GoldProp, 1000);
        // Without tickets the ad button asks for a video; the ticket test sets its own amount.
        SetAmount(GameProp::AdsTicketProp, 0);
        // The construction has to be running before the panel opens, or the panel would not show
        // the construction page.
        GlobalData::NoCreateChangeData(SmokingRoom);
        // A constructor cannot use ASSERT, so a failed open or another kind of page leaves null
        // here, and tests that use Page assert it first.
        Page = Open(SmokingRoom) != nullptr ? dynamic_cast<UIUpgradeCreatePanel*>(Panel()->Page()) : nullptr;
    }
    static UIUpgradePanel* Panel() { return Dialog("UIUpgradePanel")->GetComponent<UIUpgradePanel>(); }
    static std::string PageText(std::string_view path) {
        return Dialog("UIUpgradePanel")
            ->FindChild("Parent/UICreatePage/" + std::string(path))
            ->GetComponent<engine::ui::Text>()
            ->GetText();
    }
    static float TimeLeft() { return TimeManager::Instance()->GetTime("ModuleBuildTimer1"); }
    // In ticks, unlike TimeLeft, which is in seconds.
    static engine::Ticks BuildEnd() { return Save().GetBuildTime(1, 0, 0); }

    UIUpgradeCreatePanel* Page = nullptr;
};

TEST(GemPrice, FallsWithTheShareOfTheConstructionAlreadyDone) {
    struct Case {
        std::int32_t Quick;
        float Progress;
        std::int32_t Price;
    };
    // The price is the full price times the share left, rounded up: 100 at 599/600 leaves about
    // 0.17 and costs 1, and 7 at a half leaves 3.5 and costs 4. A construction that is not done
    // therefore still costs at least one gem, unless its full price is 0.
    for (const Case c : {Case{100, 0.0f, 100}, Case{100, 0.25f, 75}, Case{100, 599.0f / 600.0f, 1},
                         Case{100, 1.0f, 0}, Case{7, 0.5f, 4}, Case{0, 0.5f, 0}}) {
        EXPECT_EQ(FinishWithGemsAction::GemPrice(c.Quick, c.Progress), c.Price)
            << c.Quick << " at " << c.Progress;
    }
}

TEST_F(ConstructionPage, TheGemPriceFollowsTheCountdown) {
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(PageText("QuickBtn/PriceRow/Price"), "100");
    // With no seconds to show, the space after the minutes remains.
    EXPECT_EQ(PageText("Progress/Time"), "10m ");
    // 150 of 600 seconds is a quarter, which leaves 75 gems and 450 seconds, or 7m 30s.
    Step(150.0);
    EXPECT_FLOAT_EQ(Page->Progress(), 0.25f);
    EXPECT_EQ(Page->CurGemsCount(), 75);
    EXPECT_EQ(PageText("QuickBtn/PriceRow/Price"), "75");
    EXPECT_EQ(PageText("Progress/Time"), "7m 30s");
    // One second is left here, and rounding up keeps the price at 1.
    Step(449.0);
    EXPECT_EQ(Page->CurGemsCount(), 1);
}

// The page can be opened from another part of the module, at a level of its own: the bar and the
// price still follow the main part's construction, so finishing it never costs less than its time.
TEST_F(ConstructionPage, OpenedFromAnotherPartThePriceFollowsTheRealRemainingTime) {
    constexpr AirportPartData OtherPart{AirportModule::SmokingModule, 1, 0};
    // At level 2 the table's build time is 0: a page reading the tapped part's level shows it done.
    Save().SetUpgradeLevel(1, 1, 0, 2);
    Tap("UIUpgradePanel/Parent/Header/CloseBtn");
    // The old panel needs this time to finish closing before another can be opened.
    Step(0.6);
    ASSERT_NE(Open(OtherPart), nullptr);
    // The fixture's Page belonged to the panel just closed, so the new page is kept in a local
    // variable.
    auto* page = dynamic_cast<UIUpgradeCreatePanel*>(Panel()->Page());
    ASSERT_NE(page, nullptr);
    Step(150.0);
    // Closing and reopening also used up some of the countdown, so the expected share is worked
    // out from the timer instead of being fixed at a quarter.
    const float done = 1.0f - TimeLeft() / 600.0f;
    const std::int32_t price = FinishWithGemsAction::GemPrice(100, done);
    EXPECT_NEAR(page->Progress(), done, 1e-4f);
    EXPECT_EQ(page->CurGemsCount(), price);
    EXPECT_EQ(PageText("QuickBtn/PriceRow/Price"), std::to_string(price));
    // One gem short of the real price. A page that took the construction for done would ask 0 and
    // let the tap finish it.
    SetAmount(GameProp::GemstoneProp, price - 1);
    Tap("UIUpgradePanel/Parent/UICreatePage/QuickBtn");
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(price - 1));
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), AirportModuleState::Creating);
}

TEST_F(ConstructionPage, ExactlyEnoughGemsFinishTheConstructionOnTheNextStep) {
    ASSERT_NE(Page, nullptr);
    Step(150.0);
    SetAmount(GameProp::GemstoneProp, 75);
    EventLog events(
        {GameDefine::UpdateGamePropCountEvent.data(), GameDefine::ModuleBuildDestroyEvent.data()});
    Tap("UIUpgradePanel/Parent/UICreatePage/QuickBtn");
    // No Step comes between the tap and these checks: the frames played by the tap itself are
    // enough to finish the construction and change the page.
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(0));
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), AirportModuleState::Upgrade);
    EXPECT_EQ(events.Count("UpdateGamePropCount:10001"), 1u);
    EXPECT_EQ(events.Count("ModuleBuildDestroy:1"), 1u);
    EXPECT_NE(Dialog("UIUpgradePanel")->FindChild("Parent/UIUpgradePage"), nullptr);
}

TEST_F(ConstructionPage, TooFewGemsShowTheGemShortageAndLeaveTheCountdown) {
    ASSERT_NE(Page, nullptr);
    // The countdown has barely begun, so the price is still 100: even a second in, 99.83 rounds up
    // to it.
    SetAmount(GameProp::GemstoneProp, 99);
    Tap("UIUpgradePanel/Parent/UICreatePage/QuickBtn");
    EXPECT_NE(Dialog("UITipsPanel"), nullptr);
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(99));
    EXPECT_GT(TimeLeft(), 590.0f);
}

TEST_F(ConstructionPage, FourVideosTakeAFifthOffEachAndAFifthIsRefused) {
    ASSERT_NE(Page, nullptr);
    FakeVideos videos;
    const engine::Ticks end = BuildEnd();
    for (int video = 1; video <= 5; ++video) {
        SCOPED_TRACE(video);
        const float before = TimeLeft();
        Tap("UIUpgradePanel/Parent/UICreatePage/AdBtn");
        // On the fifth pass the tap is refused and no video is pending, so there is no reward to
        // give.
        if (Platform::HasPendingVideo()) {
            Platform::VideoReward();
        }
        // Stays at 4 on the fifth pass, so the checks below also prove that the refused tap
        // changed nothing.
        const int done = std::min(video, GameDefine::UpgradeMaxVideoTimes);
        EXPECT_EQ(videos.Native->VideosShown, done);
        EXPECT_EQ(Save().GetBuildVideoTimes(1, 0, 0), done);
        // 120 seconds is a fifth of 600. The saved end moves by exactly that much, while the
        // running timer is compared to within a second.
        EXPECT_EQ(BuildEnd(), end - done * 120 * engine::TicksPerSecond);
        // The tap itself takes a moment of the countdown.
        EXPECT_NEAR(TimeLeft(), before - (video == done ? 120.0f : 0.0f), 1.0f);
    }
    EXPECT_EQ(PageText("AdBtn/Count"), "4/4");
    EXPECT_EQ(Dialog("UIUpgradePanel")
                  ->FindChild("Parent/UICreatePage/AdBtn/Count")
                  ->GetComponent<engine::ui::Text>()
                  ->GetColor(),
              engine::ui::Color(1, 0, 0, 1));
    // What is left runs out as usual.
    Step(121.0);
    EXPECT_EQ(Save().GetModuleState(1, 0, 0), AirportModuleState::Upgrade);
}

TEST_F(ConstructionPage, AnAdTicketSpeedsUpWithoutAVideo) {
    ASSERT_NE(Page, nullptr);
    FakeVideos videos;
    SetAmount(GameProp::AdsTicketProp, 1);
    Tap("UIUpgradePanel/Parent/UICreatePage/AdBtn");
    EXPECT_EQ(videos.Native->VideosShown, 0);
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(0));
    EXPECT_EQ(Save().GetBuildVideoTimes(1, 0, 0), 1);
    EXPECT_EQ(PageText("AdBtn/Count"), "1/4");
}

TEST_F(ConstructionPage, WithoutTicketOrVideoTheShortNoticeShowsAndNothingChanges) {
    ASSERT_NE(Page, nullptr);
    FakeVideos videos;
    // The fixture leaves no tickets, so with no video ready either, the button has nothing to
    // offer.
    videos.Native->VideoReady = false;
    const engine::Ticks end = BuildEnd();
    EventLog events({GameDefine::ShowShortTipsEvent.data()});
    Tap("UIUpgradePanel/Parent/UICreatePage/AdBtn");
    EXPECT_EQ(events.Events(), std::vector<std::string>{"ShowShortTips"});
    EXPECT_EQ(videos.Native->VideosShown, 0);
    EXPECT_EQ(BuildEnd(), end);
    EXPECT_EQ(Save().GetBuildVideoTimes(1, 0, 0), 0);
}

TEST_F(ConstructionPage, AVideoThatEndsAfterThePageClosedSpeedsNothingUp) {
    ASSERT_NE(Page, nullptr);
    FakeVideos videos;
    Tap("UIUpgradePanel/Parent/UICreatePage/AdBtn");
    ASSERT_TRUE(Platform::HasPendingVideo());
    Tap("UIUpgradePanel/Parent/Header/CloseBtn");
    Step(0.6);
    // The panel must really be gone before the reward arrives, or the test would cover an open
    // page.
    ASSERT_EQ(Dialog("UIUpgradePanel"), nullptr);
    Platform::VideoReward();
    EXPECT_EQ(Save().GetBuildVideoTimes(1, 0, 0), 0);
}

} // namespace
