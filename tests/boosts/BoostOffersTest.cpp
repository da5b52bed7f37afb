/*
 * Plays through the boost offers as a player would: the loan, the extra passengers, the speed-up
 * and the video profit boost. Each test sets balances in the save, opens a panel or widget, taps
 * its buttons and checks balances, events or saved times. Game time, real time and the device
 * clock are moved separately, because the offers count in different ones.
 */
#include "BoostTest.h"
#include "boosts/UIAddSpeed.h"
#include "boosts/UILoanPanel.h"
#include "boosts/UIVideoProfitPanel.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "data/GameDefine.h"
#include "data/ToolHelper.h"
#include "engine/Clock.h"
#include "ui/UIPanelAttrs.h"

#include <vector>

using boosttest::BoostTest;
using GameDefine::GameProp;

namespace {

TEST(SpeedUpTime, CountsDownInMinutesThenSeconds) {
    struct Case {
        int Seconds;
        const char* Text;
    };
    // A part that is zero is left out, as in "1m" for 60, except that 0 itself still shows "0s".
    for (const Case& c :
         {Case{90, "1m30s"}, Case{61, "1m1s"}, Case{60, "1m"}, Case{59, "59s"}, Case{0, "0s"}}) {
        EXPECT_EQ(UIAddSpeed::TimeText(c.Seconds), c.Text);
    }
}

class BoostPanels : public BoostTest {
public:
    // One handler serves both events and tells them apart by payload. any_cast matches the exact
    // type only, so a payload of another type is ignored.
    void OnEvent(const std::any& arg) {
        if (const auto* on = std::any_cast<bool>(&arg)) {
            SpeedEvents.push_back(*on);
        } else if (const auto* people = std::any_cast<std::int32_t>(&arg)) {
            PeopleEvents.push_back(*people);
        }
    }

protected:
    std::vector<bool> SpeedEvents;
    std::vector<std::int32_t> PeopleEvents;
};

TEST_F(BoostPanels, TheLoanPaysTwelveTimesTheIncomeForOneTicket) {
    // (30 + 40 + 0 tickets / 24) x 12 = 840.
    SetAmount(GameProp::RewardGoldProp, 30);
    SetAmount(GameProp::DealGoldProp, 40);
    // The player starts with 5 gold, so the loan of 840 must bring the total to 845.
    SetAmount(GameProp::GoldProp, 5);
    SetAmount(GameProp::AdsTicketProp, 1);
    Manager().ShowPanelStack(std::make_shared<UILoanAttr>(UpBar));
    Step(0.6);
    engine::GameObject* panel = Dialog("UILoanPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel, "Body/Gold/GoldText"), "+840");
    Tap(panel, "Body/GetBtn");
    EXPECT_EQ(Amount(GameProp::GoldProp), Decimal(845));
    EXPECT_EQ(Amount(GameProp::AdsTicketProp), Decimal(0));
    EXPECT_EQ(Native->VideosShown, 0) << "a ticket replaces the video";
    Step(3.0);
    EXPECT_EQ(Dialog("UILoanPanel"), nullptr) << "the panel closes when the gold lands";
}

TEST_F(BoostPanels, ARewardWithoutTicketsOrVideoShowsTheShortNoticeAndGrantsNothing) {
    // With no video ready and no tickets there is no way to pay for the reward, so the first tap
    // must send no event.
    Native->VideoReady = false;
    SetAmount(GameProp::AdsTicketProp, 0);
    EventManager::Add(GameDefine::AdditionalPeopleEvent, this, &BoostPanels::OnEvent);
    Manager().ShowPanelStack(std::make_shared<UIAdditionalPeopleAttr>());
    Step(0.6);
    engine::GameObject* panel = Dialog("UIAdditionalPeoplePanel");
    ASSERT_NE(panel, nullptr);
    Tap(panel, "Body/GetBtn");
    EXPECT_TRUE(PeopleEvents.empty());
    ASSERT_NE(Dialog("UIAdditionalPeoplePanel"), nullptr) << "the offer stays open";

    // The panel that stayed open is tapped again. This time the video can pay, and the single
    // event carries 20 people.
    Native->VideoReady = true;
    Tap(panel, "Body/GetBtn");
    // The registration holds a pointer to this fixture, so it has to be removed before the test
    // ends.
    EventManager::Remove(GameDefine::AdditionalPeopleEvent, this, &BoostPanels::OnEvent);
    EXPECT_EQ(PeopleEvents, std::vector<std::int32_t>{20});
}

TEST_F(BoostPanels, ASpeedUpRunsNinetyOneGameSecondsAndEndsSoonerAtHigherSpeed) {
    engine::GameObject* widget = engine::ui::CreateUiObject("AddSpeed", Canvas);
    auto* speed = widget->AddComponent<UIAddSpeed>();
    EventManager::Add(GameDefine::AddSpeedTimeEvent, this, &BoostPanels::OnEvent);
    speed->OnAddSpeedCallFunc(true);
    EXPECT_TRUE(speed->IsPause());
    m_Engine.Clock().TimeScale = 10.0f;
    // At ten times the speed, 9 real seconds are 90 game seconds, one short of the 91. The 0.2
    // that follow add 2 more and pass the end.
    Step(9.0);
    EXPECT_TRUE(speed->IsPause()) << "90 game seconds are 9 real ones at ten times the speed";
    Step(0.2);
    m_Engine.Clock().TimeScale = 1.0f;
    EventManager::Remove(GameDefine::AddSpeedTimeEvent, this, &BoostPanels::OnEvent);
    EXPECT_FALSE(speed->IsPause());
    EXPECT_EQ(SpeedEvents, (std::vector<bool>{true, false}));
}

TEST_F(BoostPanels, OffersStayHiddenDuringTheTutorialAndToggleOnRealTimeAfter) {
    Save().SetGuideState(0);
    engine::GameObject* widget = engine::ui::CreateUiObject("AddSpeed", Canvas);
    auto* speed = widget->AddComponent<UIAddSpeed>();
    // More than two minutes go by with the guide state at 0, so an offer that ignored the tutorial
    // would have had time to appear.
    Step(125.0);
    EXPECT_FALSE(speed->IsShow());
    Save().SetGuideState(1);
    m_Engine.Clock().TimeScale = 20.0f;
    // At this speed 61 real seconds are 1,220 game seconds. A count in game time would pass twenty
    // minutes here instead of one.
    Step(61.0);
    EXPECT_TRUE(speed->IsShow()) << "the minute is counted in real time, whatever the game speed";
    m_Engine.Clock().TimeScale = 1.0f;
}

// The main screen's part: every "AdsProfitUpdate" restarts the boost countdown.
class ProfitBoost : public BoostTest {
public:
    ProfitBoost() {
        EventManager::Add(GameDefine::AdsProfitUpdateEvent, this, &ProfitBoost::OnAdsProfitUpdate);
    }
    ~ProfitBoost() override {
        EventManager::Remove(GameDefine::AdsProfitUpdateEvent, this, &ProfitBoost::OnAdsProfitUpdate);
    }
    void OnAdsProfitUpdate(const std::any& /*arg*/) {
        // The timer is given what is left until the saved end time, so a video that moves that
        // time also lengthens the countdown.
        TimeManager::Instance()->AddTimer(
            GameDefine::AdsProfitTimer,
            static_cast<float>(ToolHelper::GetTimeDifference(Save().GetAdsProfitTime())), nullptr, nullptr,
            1.0f, true);
    }

protected:
    // Returns null if the panel did not open, so callers assert on the result before tapping.
    engine::GameObject* Open() {
        Manager().ShowPanel(std::make_shared<UIVideoProfitAttr>(UpBar->GetComponent<UIFlyPropList>()));
        Step(0.6);
        return Dialog("UIVideoProfitPanel");
    }
    static engine::Ticks Now() { return engine::Clock().Now(); }
    // The division drops part minutes: one tick less than 20 minutes gives 19. The exact values
    // expected below therefore need a device clock that Step does not move.
    static std::int64_t MinutesLeft() {
        return (Save().GetAdsProfitTime() - Now()) / (engine::TicksPerSecond * 60);
    }
};

TEST_F(ProfitBoost, EachVideoAddsTwentyMinutesUpToTwoHoursAhead) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    Tap(panel, "Body/GetBtn");
    EXPECT_EQ(MinutesLeft(), 20);
    // With 110 minutes left, another 20 would make 130, which the limit cuts to 120.
    Save().SetAdsProfitTime(Now() + 110 * 60 * engine::TicksPerSecond);
    Tap(panel, "Body/GetBtn");
    EXPECT_EQ(MinutesLeft(), 120);
}

TEST_F(ProfitBoost, SixVideosPayGemsOnceAndTheCycleEndsTwelveHoursLater) {
    SetAmount(GameProp::GemstoneProp, 0);
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Seven taps go one past the six that earn the gems. A balance of 50 afterwards shows that the
    // seventh did not pay again.
    for (int video = 1; video <= 7; ++video) {
        Tap(panel, "Body/GetBtn");
    }
    EXPECT_EQ(Save().GetAdsRewardTimes(), 7);
    EXPECT_TRUE(Save().GetAdsRewardState()) << "sale income is raised by half";
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(50)) << "gems come once a cycle";
    EXPECT_TRUE(panel->FindChild("Body/RewardOn")->ActiveSelf());

    // The device clock jumps by 43,200 seconds without any frames being played. The panel is then
    // closed and opened again, and the cycle is checked on the fresh panel.
    m_Clock.AdvanceSeconds(12 * 3600);
    Tap(panel, "Body/CloseBtn");
    Step(1.0);
    ASSERT_EQ(Dialog("UIVideoProfitPanel"), nullptr);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    Step(1.5);
    EXPECT_EQ(Save().GetAdsRewardTimes(), 0);
    EXPECT_FALSE(Save().GetAdsRewardState());
    EXPECT_TRUE(panel->FindChild("Body/RewardTips")->ActiveSelf());
}

} // namespace
