/*
 * Checks what take-offs and the hourly income pay, and how the notices announcing them move. A
 * test fills the timetable, sends the event itself instead of running the clock up to the flight,
 * and then reads the save, FlightStats and the texts in the column. The notices take part in the
 * payment as listeners of these events, so the column must exist before an event is sent. The
 * motion tests then advance time with Play and follow the shared count of notices that are out.
 */
#include "fleet/FlightIncome.h"

#include "FleetTest.h"
#include "data/ZstringHelper.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "fleet/FleetComponents.h"
#include "fleet/FlightStats.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UIPlaneFlyGoldTips.h"
#include "fleet/UIProfitTips.h"
#include "fleet/UIRewardTips.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

using fleettest::FleetTest;
using GameDefine::GameProp;
using testsupport::EventLog;

namespace {

// The notice column of the main screen on a canvas: the hourly notice and one flight notice per line.
class IncomeNotices : public FleetTest {
protected:
    // The component types are registered before the prefab is instantiated, since the column is
    // built from them. The base fixture has already started the game by then.
    IncomeNotices() {
        corvel::ui::RegisterComponents();
        RegisterFleetComponents();
        engine::GameObject* canvas = engine::ui::CreateUiObject("Canvas", nullptr);
        canvas->AddComponent<engine::ui::Canvas>();
        Column = engine::Prefab::Instantiate("UIPrefabs/UITips/UIProfitTips", canvas);
    }

    engine::GameObject* Notice(std::string_view name) const { return Column->FindChild(name); }
    std::string TextOf(std::string_view notice, std::string_view child) const {
        return Notice(notice)->FindChild(child)->GetComponent<engine::ui::Text>()->GetText();
    }
    // Sends the take-off without moving the clock or touching the timetable, so the plane must
    // have been put into its slot beforehand.
    static void TakeOff(std::int32_t plane, std::int32_t line, std::int32_t hour) {
        EventManager::Send(GameDefine::PlaneGoldPropEvent, std::any(PlaneData{plane, line, hour}));
    }
    static Decimal Gold() { return Save().GetGamePropCount(GameProp::GoldProp); }
    static Decimal Carried() { return Save().GetGamePropCount(GameProp::TransportPeople); }

    engine::ui::UiRuntime Runtime{m_Engine};
    engine::GameObject* Column = nullptr;
};

// The payment is the mastery factor × addition × people × ticket, where people are those who
// arrived since the previous departure, at most 40. With 10 arrivals an hour, a gap of 3 hours
// gives 30 people, and 2 × 1.2 × 30 × 50 makes 3600 gold.
TEST_F(IncomeNotices, EachFlightPaysItsOccupancyTicketMasteryAndAddition) {
    struct Case {
        const char* Name;
        std::int32_t Plane;
        std::int32_t Line;
        std::int32_t Hour;
        // The other planes of the timetable: plane, line, hour.
        std::vector<std::array<std::int32_t, 3>> Others;
        std::int64_t Gold;
        std::int32_t People;
    };
    const Case cases[] = {
        // R = 10 for 3 hours: 30 people, 75 %; 2 × ((1.2 × 30) × 50).
        {"own mastery doubles", 501, 1, 5, {{502, 1, 2}}, 3600, 30},
        // 25 hours alone: 250 waiting, capped at the 40 seats; 1 × ((1.0 × 40) × 50).
        {"another mastery pays once", 502, 1, 12, {}, 2000, 40},
        // Line 2 favours Sightseeing: 2 × ((0.8 × 10) × 100).
        {"one hour on a line of its own mastery", 503, 2, 8, {{502, 1, 7}}, 1600, 10},
        // 24 hours since plane 502 left at this hour yesterday, less the 40 boarding line 1 first.
        {"a later line boards after the lower ones", 503, 2, 7, {{502, 1, 7}}, 6400, 40},
        // One hour of passengers, all taken by the plane of line 1 at the same hour.
        {"an empty flight on another mastery", 503, 3, 3, {{501, 1, 2}, {502, 1, 3}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (std::int32_t line = 1; line <= 3; ++line) {
            Save().SetLineLock(line, true);
            for (std::int32_t hour = 0; hour < 24; ++hour) {
                PlaneFleet::ClearSlot(line, hour);
            }
        }
        for (const auto& [plane, line, hour] : c.Others) {
            ASSERT_TRUE(PlaneFleet::FillSlot(line, hour, plane));
        }
        ASSERT_TRUE(PlaneFleet::FillSlot(c.Line, c.Hour, c.Plane));
        // Gold and passengers add up over the cases, so each case is measured as a difference from
        // the amounts just before its take-off.
        const Decimal goldBefore = Gold();
        const Decimal carriedBefore = Carried();
        EventLog events({GameDefine::UpdateGamePropCountEvent.data()});

        TakeOff(c.Plane, c.Line, c.Hour);

        EXPECT_EQ(Gold() - goldBefore, Decimal(c.Gold));
        EXPECT_EQ(Carried() - carriedBefore, Decimal(c.People));
        // The gold is announced before the passengers. The empty flight of the last case expects
        // both events as well, although its amounts are zero.
        EXPECT_EQ(events.Events(),
                  (std::vector<std::string>{"UpdateGamePropCount:10000", "UpdateGamePropCount:10012"}));
        const std::string notice = "UIPlaneFlyGoldTips" + std::to_string(c.Line);
        EXPECT_EQ(TextOf(notice, "Body/Gold"), "+" + ZstringHelper::FormatMoney(c.Gold));
        EXPECT_EQ(TextOf(notice, "Body/Count"), std::to_string(c.People));
    }
}

TEST_F(IncomeNotices, OnlyTheNoticeOfTheFlightsLinePaysAndItNamesThePlane) {
    Assign(501, 1, 5);
    // The flight of plane 502 at hour 2 leaves three hours of passengers for hour 5, the same 3600
    // gold as in the first case above.
    Assign(502, 1, 2);
    const Decimal before = Gold();
    TakeOff(501, 1, 5);
    // One payment although four flight notices listen.
    EXPECT_EQ(Gold() - before, Decimal(3600));
    EXPECT_EQ(FlightStats::Get().Flights, 1);
    EXPECT_EQ(FlightStats::Get().FlightGold, 3600);
    const std::string plane = GlobalData::GetLanguage("PlaneName_101");
    EXPECT_EQ(TextOf("UIPlaneFlyGoldTips1", "Body/Title"), plane + " took off");
    EXPECT_EQ(TextOf("UIPlaneFlyGoldTips2", "Body/Gold"), "+0");
}

TEST_F(IncomeNotices, APlaneTheTableDoesNotKnowEarnsNothingAndShowsNothing) {
    // Plane 777 is in none of the test tables. Assign writes the slot and the record directly, so
    // the refusal tested here is that of the payment.
    Assign(777, 1, 5);
    const Decimal before = Gold();
    EventLog events({GameDefine::UpdateGamePropCountEvent.data()});
    TakeOff(777, 1, 5);
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(UIProfitTips::CurShowCount(), 0);
    EXPECT_EQ(FlightStats::Get().Flights, 0);
}

TEST_F(IncomeNotices, TheFastForwardAfterLaunchEarnsButCarriesNobody) {
    Assign(501, 1, 5);
    Assign(502, 1, 2);
    // The same flight as in the tests above still pays its full 3600, but the passenger total
    // stays at 0 and its event is not sent.
    Hub().GameAddSpeedState = true;
    EventLog events({GameDefine::UpdateGamePropCountEvent.data()});
    const Decimal before = Gold();
    TakeOff(501, 1, 5);
    EXPECT_EQ(Gold() - before, Decimal(3600));
    EXPECT_EQ(Carried(), Decimal(0));
    EXPECT_EQ(events.Events(), std::vector<std::string>{"UpdateGamePropCount:10000"});
}

// The fraction is dropped and not rounded: 1250.75 pays 1250, and the notice and the statistics
// show the same whole amount.
TEST_F(IncomeNotices, TheHourlyIncomePaysTheWholeAccumulatedAmount) {
    Save().SetGamePropCount(GameProp::RewardGoldProp, *Decimal::Parse("1250.75"));
    const Decimal before = Gold();
    EventManager::Send(GameDefine::RewardGoldPropEvent);
    EXPECT_EQ(Gold() - before, Decimal(1250));
    // The accumulated amount is the airport's rate, not a balance: it stays.
    EXPECT_EQ(Save().GetGamePropCount(GameProp::RewardGoldProp), *Decimal::Parse("1250.75"));
    EXPECT_EQ(FlightStats::Get().HourlyGold, 1250);
    EXPECT_EQ(TextOf("UIRewardTips", "Body/Gold"), "+1,250");
    EXPECT_EQ(TextOf("UIRewardTips", "Body/Title"), GlobalData::GetLanguage("UpgradePartAttr_10002"));
}

// The hourly notice starts at 0 s and the flight at 1 s. At 1.5 s both are out, at 4.5 s only the
// flight still counts, and at 5.5 s neither does.
TEST_F(IncomeNotices, NoticesShownCloseTogetherStackAndSlideBackInTurn) {
    Assign(501, 1, 5);
    engine::GameObject* hourly = Notice("UIRewardTips");
    engine::GameObject* flight = Notice("UIPlaneFlyGoldTips1");
    EventManager::Send(GameDefine::RewardGoldPropEvent);
    Play(1.0);
    TakeOff(501, 1, 5);
    EXPECT_EQ(hourly->SiblingIndex(), 0);
    EXPECT_EQ(flight->SiblingIndex(), 1);
    EXPECT_EQ(UIProfitTips::CurShowCount(), 2);

    // Out by its own width once the slide is over, back at 0 after three seconds.
    const float width = engine::ui::RectOf(*flight).Size().x;
    Play(0.5);
    EXPECT_NEAR(flight->FindChild("Body")->LocalPosition().x, width, 0.5f);
    Play(3.0);
    EXPECT_EQ(UIProfitTips::CurShowCount(), 1);
    EXPECT_NEAR(hourly->FindChild("Body")->LocalPosition().x, 0.0f, 0.5f);
    Play(1.0);
    EXPECT_EQ(UIProfitTips::CurShowCount(), 0);
    EXPECT_NEAR(flight->FindChild("Body")->LocalPosition().x, 0.0f, 0.5f);
}

// The second take-off comes while the first notice is still out. The count must stay at 1 and
// later return to 0, so showing a notice again may neither take a second place nor leave one
// occupied.
TEST_F(IncomeNotices, ANoticeShownAgainWhileOutKeepsOnePlace) {
    Assign(501, 1, 5);
    TakeOff(501, 1, 5);
    Play(1.0);
    TakeOff(501, 1, 5);
    EXPECT_EQ(UIProfitTips::CurShowCount(), 1);
    Play(5.0);
    EXPECT_EQ(UIProfitTips::CurShowCount(), 0);
}

TEST_F(IncomeNotices, ABurstOfNoticesNeverRunsPastTheBandUnderTheTopBar) {
    const auto planeOf = [](std::int32_t line) { return 501 + (line - 1) % 3; };
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        Save().SetLineLock(line, true);
        Assign(planeOf(line), line, 5);
    }
    // A step of zero seconds runs the engine once without advancing time, before the band's screen
    // rectangle is measured.
    m_Engine.Step(0.0);
    const engine::ui::Rect band = engine::ui::RectOf(*Column).ScreenRect();
    EXPECT_GT(band.Min.y, engine::ui::Screen::Size().y * 0.5f) << "the band lies in the upper half";
    std::vector<engine::GameObject*> bodies;
    for (engine::GameObject* notice : Column->Children()) {
        bodies.push_back(notice->FindChild("Body"));
    }

    // Three hours' worth of notices close together: the hourly one and every line, again and again.
    int mostOut = 0;
    // A burst lasts 90 frames of 1/60 s, which is 1.5 s and shorter than a notice stays out. The
    // next burst therefore arrives while notices of the last one are still showing.
    for (int burst = 0; burst < 3; ++burst) {
        EventManager::Send(GameDefine::RewardGoldPropEvent);
        for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
            TakeOff(planeOf(line), line, 5);
        }
        for (int frame = 0; frame < 90; ++frame) {
            Play(1.0 / 60.0);
            int out = 0;
            for (engine::GameObject* body : bodies) {
                const engine::ui::Rect shown = engine::ui::RectOf(*body).ScreenRect();
                // A body whose right edge is not past the left edge of the band is resting off to
                // the side and does not count as out. One unit of tolerance absorbs rounding.
                if (shown.Max().x <= band.Min.x + 1.0f) {
                    continue;
                }
                ++out;
                EXPECT_GE(shown.Min.y, band.Min.y - 1.0f) << body->Parent()->Name() << " below the band";
                EXPECT_LE(shown.Max().y, band.Max().y + 1.0f) << body->Parent()->Name() << " above the band";
            }
            EXPECT_LE(out, UIProfitTips::MaxShown);
            mostOut = std::max(mostOut, out);
        }
    }
    // The limit must actually be reached; otherwise the check in each frame would also hold if
    // hardly any notices appeared.
    EXPECT_EQ(mostOut, UIProfitTips::MaxShown);
    // The newest flight is among those out.
    EXPECT_GT(engine::ui::RectOf(*Notice("UIPlaneFlyGoldTips4")->FindChild("Body")).ScreenRect().Max().x,
              band.Min.x + 1.0f);
    Play(5.0);
    EXPECT_EQ(UIProfitTips::CurShowCount(), 0);
}

} // namespace
