/*
 * Compares the figures of DailyFigures::Compute with hand-worked numbers, then with what
 * UIGameAnalyticsPanel prints and colours. The tests set incomes, the boost flag and the timetable
 * in the save first and compute afterwards, since the figures are taken from that state. FlyHours
 * supplies the flights for a new airport, while GrownStatistics starts on a copied save of a
 * full-grown one, so the bars are seen both short and full.
 */
#include "boosts/BoostTest.h"
#include "data/ZstringHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "progression/DailyFigures.h"
#include "support/GameTest.h"
#include "ui/UIPanelAttrs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

using GameDefine::GameProp;

class StatisticsPanel : public boosttest::BoostTest {
protected:
    // The first `hours` slots of the timetable, route by route, flown by the first plane of the
    // table; the routes they reach are open, the others locked.
    static void FlyHours(int hours) {
        // The first plane of the table is enough for any number of hours, because the timetable
        // slots are written directly and one copy fills them all. An empty plane table would throw
        // here.
        const std::int32_t plane = GlobalData::Instance().PlaneConfig.GetDataList().at(0).PlaneId;
        Save().AddPlaneCount(plane, 1);
        for (int line = 1; line <= 4; ++line) {
            // Slots count on across routes, 24 to a route. With 30 hours, route 1 is full, route 2
            // flies its slots 0 to 5, and routes 3 and 4 are locked and empty. Zero hours closes
            // all four, and what an earlier call left is overwritten.
            Save().SetLineLock(line, (line - 1) * 24 < hours);
            for (int hour = 0; hour < 24; ++hour) {
                Save().SetTimeTablePlane(line, hour, (line - 1) * 24 + hour < hours ? plane : 0);
            }
        }
    }
};

// The airport the game grows to when every part is at its last level and every plane type flies.
class GrownStatistics : public testsupport::GameTest {
protected:
    GrownStatistics() {
        // The save has to be in place before StartUp, so that the game starts on it.
        // overwrite_existing lets the copy replace files already in the folder instead of failing
        // on them.
        std::filesystem::copy(SKYHUB_SOURCE_DIR "/tests/fixtures/scene_busy/Save", SaveFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        StartUp();
    }
};

TEST_F(StatisticsPanel, IncomesAreADayOfTheHourlyFigures) {
    struct Case {
        const char* Reward;
        const char* Deal;
        bool Boosted;
        std::int32_t Subsidies, DealGold;
    };
    // A day is 24 hours: 12.5 x 24 = 300 and 10 x 24 = 240. The boost lifts the deal income by
    // half, to 360, and leaves the subsidies at 300. The third case shows that fractions are
    // dropped, not rounded: 0.04 x 24 = 0.96 gives 0.
    for (const Case& c : {Case{"12.5", "10", true, 300, 360}, Case{"12.5", "10", false, 300, 240},
                          Case{"0.01", "0.04", false, 0, 0}}) {
        SCOPED_TRACE(std::string(c.Reward) + " " + c.Deal + (c.Boosted ? " boosted" : ""));
        SetAmount(GameProp::RewardGoldProp, *Decimal::Parse(c.Reward));
        SetAmount(GameProp::DealGoldProp, *Decimal::Parse(c.Deal));
        Save().SetAdsRewardState(c.Boosted);
        FlyHours(0);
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
    // Half of what the plane types can fly: as many hours as there are types, 40 seats each.
    const auto types = static_cast<int>(GlobalData::Instance().PlaneConfig.GetDataList().size());
    // The division is whole, so the exact 0.5 fill expected below needs an even number of plane
    // types in the table.
    FlyHours(types / 2);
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
    // 660 is the 300 of subsidies plus the 360 of boosted deals.
    EXPECT_EQ(Shown(panel, "Parent/DayProfit/Value"), ZstringHelper::FormatMoney(660 + figures.PlaneTicket));

    // Half the reference, not short.
    EXPECT_EQ(Shown(panel, "Parent/PlanePeople/Value"), ZstringHelper::FormatMoney(types / 2 * 40));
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

TEST_F(GrownStatistics, EveryBarIsFullAndNoneIsShort) {
    const DailyFigures figures = DailyFigures::Compute();
    // The braced list needs one type for all its pairs, so a figure added here must be the same
    // kind of bar as the others.
    for (const auto& [name, bar] :
         {std::pair{"visitors", figures.Visitors}, std::pair{"ticket", figures.TicketDesk},
          std::pair{"check", figures.Check}, std::pair{"seats", figures.PlaneSeats}}) {
        EXPECT_NEAR(bar.Fill(), 1.0, 1e-6) << name << ": " << bar.Value << " of " << bar.Reference;
        EXPECT_FALSE(bar.IsShort()) << name;
    }
}

} // namespace
