#include "boosts/BoostTest.h"
#include "data/ZstringHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "progression/DailyFigures.h"
#include "ui/UIPanelAttrs.h"

#include <memory>
#include <string>

namespace {

using GameDefine::GameProp;

class StatisticsPanel : public boosttest::BoostTest {
protected:
    // Every hour of the first `lines` routes flown by the first plane of the table.
    static void FlyEveryHour(int lines) {
        const std::int32_t plane = GlobalData::Instance().PlaneConfig.GetDataList().at(0).PlaneId;
        Save().AddPlaneCount(plane, 1);
        for (int line = 1; line <= 4; ++line) {
            Save().SetLineLock(line, line <= lines);
            for (int hour = 0; hour < 24; ++hour) {
                Save().SetTimeTablePlane(line, hour, line <= lines ? plane : 0);
            }
        }
    }
};

TEST_F(StatisticsPanel, IncomesAreADayOfTheHourlyFigures) {
    struct Case {
        const char* Reward;
        const char* Deal;
        bool Boosted;
        std::int32_t Subsidies, DealGold;
    };
    for (const Case& c : {Case{"12.5", "10", true, 300, 360}, Case{"12.5", "10", false, 300, 240},
                          Case{"0.01", "0.04", false, 0, 0}}) {
        SCOPED_TRACE(std::string(c.Reward) + " " + c.Deal + (c.Boosted ? " boosted" : ""));
        SetAmount(GameProp::RewardGoldProp, *Decimal::Parse(c.Reward));
        SetAmount(GameProp::DealGoldProp, *Decimal::Parse(c.Deal));
        Save().SetAdsRewardState(c.Boosted);
        FlyEveryHour(0);
        const DailyFigures figures = DailyFigures::Compute();
        EXPECT_EQ(figures.Subsidies, c.Subsidies);
        EXPECT_EQ(figures.DealGold, c.DealGold);
        EXPECT_EQ(figures.PlaneTicket, 0) << "no route open";
        EXPECT_EQ(figures.DayProfit, c.Subsidies + c.DealGold);
        EXPECT_EQ(figures.PlaneSeats.Value, 0.0);
        EXPECT_TRUE(figures.PlaneSeats.IsShort());
    }
}

TEST_F(StatisticsPanel, TheSheetShowsTheDayAndColoursOnlyTheShortBars) {
    SetAmount(GameProp::RewardGoldProp, *Decimal::Parse("12.5"));
    SetAmount(GameProp::DealGoldProp, Decimal(10));
    Save().SetAdsRewardState(true);
    FlyEveryHour(2);
    const DailyFigures figures = DailyFigures::Compute();
    EXPECT_GT(figures.PlaneTicket, 0);
    EXPECT_EQ(figures.PlaneTicket, GlobalData::GetAllPlaneTicket());

    Manager().ShowPanel(std::make_shared<UIGameAnalyticsAttr>());
    Step(0.6);
    engine::GameObject* panel = Dialog("UIGameAnalyticsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel, "Parent/Subsidies/Value"), "300");
    EXPECT_EQ(Shown(panel, "Parent/DealGold/Value"), "360");
    EXPECT_EQ(Shown(panel, "Parent/PlaneTicket/Value"), ZstringHelper::FormatMoney(figures.PlaneTicket));
    EXPECT_EQ(Shown(panel, "Parent/DayProfit/Value"), ZstringHelper::FormatMoney(660 + figures.PlaneTicket));

    // 48 flown hours: 1,920 seats, half the reference, not short.
    EXPECT_EQ(Shown(panel, "Parent/PlanePeople/Value"), "1,920");
    const auto* seats = panel->FindChild("Parent/PlanePeople/Value")->GetComponent<engine::ui::Text>();
    const auto* seatBar =
        panel->FindChild("Parent/PlanePeople/Track/Fill")->GetComponent<engine::ui::Image>();
    EXPECT_NE(seats->GetColor(), (engine::ui::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(seatBar->FillAmount(), 0.5f);
    ASSERT_NE(seatBar->GetSprite(), nullptr);
    EXPECT_EQ(seatBar->GetSprite()->Name, "bar_fill_green");

    // The new airport's desks are far below their reference.
    ASSERT_TRUE(figures.TicketDesk.IsShort());
    const auto* desks = panel->FindChild("Parent/Ticket/Value")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(desks->GetColor(), (engine::ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(
        panel->FindChild("Parent/Ticket/Track/Fill")->GetComponent<engine::ui::Image>()->GetSprite()->Name,
        "bar_fill_red");

    Tap(panel, "Parent/Header/CloseBtn");
    Step(0.6);
    EXPECT_EQ(Dialog("UIGameAnalyticsPanel"), nullptr);
}

} // namespace
