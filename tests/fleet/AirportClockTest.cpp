/*
 * Tests the airport clock, its ticker, and the flights and hourly income it sets off. The
 * AirportClock fixture builds a canvas with a one-label clock and the ticker prefab; StartAfter
 * backdates the saved start time and sends the start event, and Minutes or Play then moves time
 * on. Results are read from the shared save and hub, from the label texts and from an EventLog.
 * Whether a log is created before or after StartAfter decides if the events of the start itself
 * are counted. The colour helpers serve the ticker's legibility test.
 */
#include "FleetTest.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "fleet/FleetComponents.h"
#include "fleet/FlightIncome.h"
#include "fleet/FlightStats.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UIAirportPlaneTips.h"
#include "fleet/UIAirportTime.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using fleettest::FleetTest;
using GameDefine::GameProp;
using testsupport::EventLog;

namespace {

// Stands in for the plane objects of the stands: at "PlaneFly" every plane of that hour's slots on
// an open line takes off and asks for its flight income.
struct Departures {
    // The handler is registered with this object's own address, so the destructor has to remove
    // it. A Departures lives on a test's stack, and a later event would otherwise call into a dead
    // object.
    Departures() { EventManager::Add(GameDefine::PlaneFlyEvent, this, &Departures::OnPlaneFly); }
    ~Departures() { EventManager::Remove(GameDefine::PlaneFlyEvent, this, &Departures::OnPlaneFly); }
    void OnPlaneFly(const std::any& arg) {
        const std::int32_t hour = std::any_cast<std::int32_t>(arg);
        RecordSaveData& save = GlobalData::Instance().RecordSave;
        for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
            const std::int32_t plane = save.GetTimeTablePlane(line, hour);
            // Plane 0 marks an empty slot, and a locked line is skipped even when its slot holds a
            // plane. The counter goes up once per departure, so a plane flown twice in a day shows
            // as 2.
            if (save.GetLineLockState(line) && plane != 0) {
                ++Flown[plane];
                EventManager::Send(GameDefine::PlaneGoldPropEvent, std::any(PlaneData{plane, line, hour}));
            }
        }
    }
    std::map<std::int32_t, int> Flown;
};

// Relative luminance and contrast ratio of two opaque colours, as the usual legibility guideline
// measures them.
float Luminance(const engine::ui::Color& colour) {
    // Undoes the gamma curve before the channels are weighted: very dark channels take the
    // straight part, the others the power part. The weights below add up to 1, so white gives 1
    // and black gives 0; alpha is ignored.
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}
float Contrast(const engine::ui::Color& a, const engine::ui::Color& b) {
    // Sorting the two luminances makes the argument order irrelevant, and the 0.05 keeps the
    // divisor above zero. White on black gives 1.05 / 0.05 = 21, two equal colours give 1.
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour of the HUD's ticker strip, straight from the main screen's prefab.
engine::ui::Color TickerStripColour() {
    const engine::Json hud = engine::LoadJsonResource("UIPrefabs/UIGamePanel/UIGamePanel", "prefab").value();
    // Depth-first search by name in which the first match wins. It is a std::function because the
    // lambda calls itself. The pointer it returns points into `hud`, which must stay alive while
    // `strip` is used.
    const std::function<const engine::Json*(const engine::Json&)> find =
        [&](const engine::Json& node) -> const engine::Json* {
        if (node.value("name", "") == "TickerBack") {
            return &node;
        }
        if (!node.contains("children")) {
            return nullptr;
        }
        for (const engine::Json& child : node["children"]) {
            if (const engine::Json* found = find(child)) {
                return found;
            }
        }
        return nullptr;
    };
    const engine::Json* strip = find(hud);
    EXPECT_NE(strip, nullptr);
    // EXPECT_NE does not leave the function, so a missing strip is replaced by an empty array
    // here: the loop is skipped and the failure below is reported instead of a null pointer being
    // read.
    for (const engine::Json& component : strip != nullptr ? (*strip)["components"] : engine::Json::array()) {
        if (component["type"] == "UIImage") {
            return engine::ui::ParseHexColor(component["color"].get<std::string>()).value();
        }
    }
    ADD_FAILURE() << "the ticker strip has no image";
    return engine::ui::Clear;
}

// The main screen's clock with its ticker and the income notices, after the tutorial.
class AirportClock : public FleetTest {
protected:
    AirportClock() {
        // The component types are registered before the prefabs that name them are instantiated.
        // Guide state 1 marks the tutorial as done; with 0 the start event leaves the clock idle.
        corvel::ui::RegisterComponents();
        RegisterFleetComponents();
        Save().SetGuideState(1);
        engine::GameObject* canvas = engine::ui::CreateUiObject("Canvas", nullptr);
        canvas->AddComponent<engine::ui::Canvas>();
        engine::Prefab::Instantiate("UIPrefabs/UITips/UIProfitTips", canvas);
        auto prefab = engine::Prefab::FromJson(engine::ParseJson(R"({
            "name": "Clock",
            "components": [{"type": "RectTransform"}, {"type": "UIAirportTime", "timeText": "Time", "tips": "Ticker/Tips"}],
            "children": [{"name": "Time", "components": [{"type": "RectTransform"}, {"type": "UIText"}]}]
        })")
                                                   .value(),
                                               "clock");
        engine::GameObject* clock = engine::Prefab::Instantiate(*prefab, canvas);
        // The new object is renamed so that the path "Ticker/Tips", used by the clock's `tips`
        // entry and by the lookup below, leads to it.
        engine::Prefab::Instantiate("UIPrefabs/UITips/UIAirportPlaneTips", clock)->SetName("Ticker");
        Clock = clock->GetComponent<UIAirportTime>();
        TimeText = clock->FindChild("Time")->GetComponent<engine::ui::Text>();
        Ticker = clock->FindChild("Ticker/Tips")->GetComponent<engine::ui::Text>();
    }

    // Starts the clock `elapsed` seconds after the tutorial ended.
    void StartAfter(double elapsed) {
        // Backdating the start replaces waiting: 1000 s make 2000 game minutes, less one day of
        // 1440, so the clock shows minute 560, or 09:20. The zero-length step then runs a frame in
        // which no game time passes, before the start event goes out.
        Save().SetStartGameTime(engine::Clock().Now() -
                                static_cast<engine::Ticks>(elapsed * engine::TicksPerSecond));
        m_Engine.Step(0.0);
        EventManager::Send(GameDefine::ReadtGameStart);
    }
    // One game minute takes half a second at normal speed, so Minutes(3) plays 1.5 s.
    void Minutes(int minutes) { Play(minutes * GameDefine::GameTimeRatio); }

    // Members are built after the base class and before the constructor body, so the runtime
    // already has its engine and is in place when the canvas is created. It is also destroyed
    // before the engine.
    engine::ui::UiRuntime Runtime{m_Engine};
    UIAirportTime* Clock = nullptr;
    engine::ui::Text* TimeText = nullptr;
    engine::ui::Text* Ticker = nullptr;
};

TEST(AirportTimeAfter, FollowsTheWallClockAtTwoGameMinutesASecondDroppingDays) {
    struct Case {
        std::int32_t Elapsed;
        std::int32_t Minute;
    };
    // A game day lasts 720 s: 719 s give minute 1438 and 720 s are back at 0. 86400 s are 120
    // whole days, so 86400 + 1000 gives the same minute as 1000.
    for (const Case c : {Case{0, 0}, Case{1000, 560}, Case{1, 2}, Case{719, 1438}, Case{720, 0},
                         Case{86400 + 1000, 560}, Case{86399, 1438}}) {
        EXPECT_EQ(UIAirportTime::AirportTimeAfter(c.Elapsed), c.Minute) << c.Elapsed << " s";
    }
}

TEST_F(AirportClock, StartsWhereTheWallClockSaysAndSendsNothingMidHour) {
    // Created before the start so that anything the start itself sends would show up. 09:20 is
    // neither a whole hour nor a minute 59, so nothing is expected.
    EventLog events({GameDefine::CreatePlaneEvent.data(), GameDefine::PlaneFlyEvent.data()});
    StartAfter(1000.0);
    EXPECT_EQ(Hub().AirportTime, 560);
    EXPECT_EQ(TimeText->GetText(), "09:20");
    EXPECT_TRUE(Clock->IsStart());
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(AirportClock, StartingOnAWholeHourLandsThatHoursPlanesAtOnce) {
    EventLog events({GameDefine::CreatePlaneEvent.data()});
    // 210 s are 420 game minutes, exactly 07:00. No time is played afterwards, so the landing has
    // to come from the start itself.
    StartAfter(7 * 30.0);
    EXPECT_EQ(TimeText->GetText(), "07:00");
    EXPECT_EQ(events.Events(), std::vector<std::string>{"CreatePlane:7"});
}

TEST_F(AirportClock, StaysIdleUntilTheTutorialIsDone) {
    Save().SetGuideState(0);
    StartAfter(1000.0);
    EXPECT_FALSE(Clock->IsStart());
    // Playing on after the refused start shows that later frames do not pick it up either.
    Minutes(10);
    EXPECT_EQ(Hub().AirportTime, 0);
}

TEST_F(AirportClock, TheTutorialsEndStartsTheDayAtMidnight) {
    EventLog events({GameDefine::CreatePlaneEvent.data()});
    m_Engine.Step(0.0);
    // StartAfter is not used here because it would set the start time itself. The event has to
    // store the present moment, which makes the elapsed time zero and the first minute 00:00.
    EventManager::Send(GameDefine::GuideStartGameEvent);
    EXPECT_EQ(Save().GetStartGameTime(), engine::Clock().Now());
    EXPECT_EQ(TimeText->GetText(), "00:00");
    // The main screen starting the clock again in the same minute does not land the planes twice.
    EventManager::Send(GameDefine::ReadtGameStart);
    EXPECT_EQ(events.Events(), std::vector<std::string>{"CreatePlane:0"});
}

TEST_F(AirportClock, MinuteFiftyNinePaysTheHourThenFliesThenTheNextHourLands) {
    // 418 s are 836 game minutes, or 13:56, which leaves two quiet minutes before 13:59. The log
    // checks order as well as content: the hourly income comes before the take-offs, and the
    // landings wait for minute 0.
    StartAfter(14 * 30.0 - 2.0);
    ASSERT_EQ(TimeText->GetText(), "13:56");
    EventLog events({GameDefine::CreatePlaneEvent.data(), GameDefine::RewardGoldPropEvent.data(),
                     GameDefine::PlaneFlyEvent.data()});
    Minutes(3);
    EXPECT_EQ(TimeText->GetText(), "13:59");
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"RewardGoldProp", "PlaneFly:13"}));
    Minutes(1);
    EXPECT_EQ(TimeText->GetText(), "14:00");
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"RewardGoldProp", "PlaneFly:13", "CreatePlane:14"}));
}

TEST_F(AirportClock, MidnightWrapsToTheFirstHour) {
    StartAfter(719.0);
    ASSERT_EQ(TimeText->GetText(), "23:58");
    EventLog events({GameDefine::CreatePlaneEvent.data(), GameDefine::PlaneFlyEvent.data()});
    // Crosses 23:59 and then 00:00, so the planes of hour 23 leave first and the next landing
    // carries hour 0, not 24.
    Minutes(2);
    EXPECT_EQ(TimeText->GetText(), "00:00");
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"PlaneFly:23", "CreatePlane:0"}));
}

TEST_F(AirportClock, StandsStillDuringTheFastForwardAfterLaunch) {
    StartAfter(1000.0);
    Hub().GameAddSpeedState = true;
    Minutes(20);
    EXPECT_EQ(TimeText->GetText(), "09:20");
    // The ten seconds played under the flag are dropped, not saved up: the second twenty minutes
    // lead from 09:20 to 09:40 and not to 10:00.
    Hub().GameAddSpeedState = false;
    Minutes(20);
    EXPECT_EQ(TimeText->GetText(), "09:40");
}

TEST_F(AirportClock, FollowsTheGameSpeed) {
    StartAfter(1000.0);
    // Frames that do not divide half a second lose nothing: 1040 frames of 1/45 s are 46 minutes
    // (dropping what is left over at each minute would make 45).
    Play(1040.0 / 45.0, 1.0 / 45.0);
    // 1040 / 45 is about 23.1 s, or 46.2 half seconds, so the clock reaches 560 + 46 = 606
    // minutes. A minute takes 22.5 of these frames; counting from zero each time would need 23,
    // and 1040 / 23 gives 45.
    EXPECT_EQ(TimeText->GetText(), "10:06");
    m_Engine.Clock().TimeScale = 4.0f;
    // At four times the speed 2.5 s count as 10 s, which is twenty game minutes.
    Play(2.5);
    EXPECT_EQ(TimeText->GetText(), "10:26");
    // Never more than one minute a frame, however fast the game runs.
    m_Engine.Clock().TimeScale = 100.0f;
    // Ten frames give ten minutes. Without the limit, a sixth of a second at speed 100 would be
    // about 16.7 s, or 33 minutes, and a frame could jump over a minute 59 or a whole hour
    // together with its events.
    Play(10.0 / 60.0);
    EXPECT_EQ(TimeText->GetText(), "10:36");
}

TEST_F(AirportClock, AGameDayFliesEveryPlaneOfTheTimetableOnceAndPaysEveryHour) {
    // Line 1 at 02:00, 05:00 and 20:00. Plane 501 waits 3 h (30 people, 75 %), 502 waits 15 h
    // (full), 503 waits 6 h (full); line 1 favours Business, plane 501's mastery.
    Assign(503, 1, 2);
    // The waits follow from the gaps between the line's departures, across midnight too: 5 - 2 = 3
    // h for 501, 20 - 5 = 15 h for 502 and 24 - 20 + 2 = 6 h for 503.
    Assign(501, 1, 5);
    Assign(502, 1, 20);
    Save().SetGamePropCount(GameProp::RewardGoldProp, 100);
    Save().SetGamePropCount(GameProp::TransportPeople, 0);
    const Decimal goldBefore = Save().GetGamePropCount(GameProp::GoldProp);
    // The scene has no plane objects, so this supplies the income requests; without it the
    // take-offs would earn nothing.
    Departures departures;
    EventLog landings({GameDefine::CreatePlaneEvent.data()});

    StartAfter(1000.0);
    // 720 s are exactly one game day, from 09:20 to 09:20, so each whole hour and each slot comes
    // up once. The 20:00 flight leaves first, those of 02:00 and 05:00 after midnight.
    Play(720.0);

    EXPECT_EQ(TimeText->GetText(), "09:20");
    EXPECT_EQ(departures.Flown, (std::map<std::int32_t, int>{{501, 1}, {502, 1}, {503, 1}}));
    EXPECT_EQ(landings.Events().size(), 24u);
    const std::int64_t flights = 3600 + 2000 + 1600;
    EXPECT_EQ(FlightStats::Get().Flights, 3);
    EXPECT_EQ(FlightStats::Get().FlightGold, flights);
    EXPECT_EQ(FlightStats::Get().HourlyGold, 24 * 100);
    // The flights bring 7200 and the hours 2400, so the balance must rise by exactly 9600. The
    // passengers below are 75 % of 40 for plane 501 and 40 for each of the others, 110 in all.
    EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp) - goldBefore, Decimal(flights + 24 * 100));
    EXPECT_EQ(Save().GetGamePropCount(GameProp::TransportPeople), Decimal(30 + 40 + 40));
}

TEST_F(AirportClock, TheTickerListsTheFlightsBoardingThisHourInGreen) {
    Save().SetLineLock(2, true);
    Assign(501, 1, 9);
    Assign(503, 2, 9);
    // At 09:20 the planes of hour 9 are still at their stands, as they leave at minute 59, so the
    // ticker counts them as boarding. The entries come in line order.
    StartAfter(1000.0);
    const std::string expected =
        GlobalData::GetLanguage("Boadring") + " - 9:00 " + GlobalData::GetLanguage("Coastal Hop") + " ->" +
        GlobalData::GetLanguage("PlaneName_101") + " ->NO.1     " + GlobalData::GetLanguage("Boadring") +
        " - 9:00 " + GlobalData::GetLanguage("Sunny Isles") + " ->" +
        GlobalData::GetLanguage("PlaneName_103") + " ->NO.2     ";
    EXPECT_EQ(Ticker->GetText(), expected);
    EXPECT_EQ(Ticker->GetColor(), UIAirportPlaneTips::BoardingColour);
    // The scroll starts at 300 and runs left by the text's width, one second per two characters.
    EXPECT_FLOAT_EQ(Ticker->Owner()->LocalPosition().x, UIAirportPlaneTips::StartX);
    Play(1.0);
    EXPECT_LT(Ticker->Owner()->LocalPosition().x, UIAirportPlaneTips::StartX);
}

TEST_F(AirportClock, TheTickerNamesTheNextHourWithFlightsInMagentaOrSaysTheDayIsOver) {
    struct Case {
        const char* Name;
        std::int32_t Minute;
        std::string Text;
        engine::ui::Color Colour;
    };
    Assign(502, 1, 14);
    // A flight on a locked line is never announced.
    Assign(503, 2, 12);
    const std::string at14 = GlobalData::GetLanguage("Boadring") + " - 14:00 " +
                             GlobalData::GetLanguage("Coastal Hop") + " ->" +
                             GlobalData::GetLanguage("PlaneName_102") + " ->NO.1     ";
    const Case cases[] = {
        {"10:30, flights at 14:00 only", 10 * 60 + 30, at14, UIAirportPlaneTips::LaterColour},
        {"23:10, nothing at 23", 23 * 60 + 10, GlobalData::GetLanguage("Not_Plane") + "     ",
         UIAirportPlaneTips::NoFlightColour},
        {"15:00, the day's flights have gone", 15 * 60, GlobalData::GetLanguage("Not_Plane") + "     ",
         UIAirportPlaneTips::NoFlightColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Hub().AirportTime = c.Minute;
        // BuildTips takes the hour directly, so no clock has to run. 630 / 60 gives hour 10, and
        // the search passes over the locked flight at 12 to reach 14. From 15 it does not wrap
        // round to the next day's 14:00.
        const UIAirportPlaneTips::Tips tips = UIAirportPlaneTips::BuildTips(c.Minute / 60);
        EXPECT_EQ(tips.Text, c.Text);
        EXPECT_EQ(tips.Colour, c.Colour);
    }
}

TEST_F(AirportClock, EveryTickerColourIsReadableOnItsStripWhateverTheSceneBehind) {
    const engine::ui::Color strip = TickerStripColour();
    const struct {
        const char* Name;
        engine::ui::Color Text;
    } states[] = {{"boarding", UIAirportPlaneTips::BoardingColour},
                  {"later", UIAirportPlaneTips::LaterColour},
                  {"no flight", UIAirportPlaneTips::NoFlightColour}};
    // The strip is slightly see-through: judge it over the brightest and the darkest scene.
    for (const engine::ui::Color scene : {engine::ui::Color(1, 1, 1, 1), engine::ui::Color(0, 0, 0, 1)}) {
        // Plain alpha blending: with an alpha of 0.8, for instance, a strip channel of 0.1 becomes
        // 0.28 over white and 0.08 over black. The blended alpha has no effect, as Contrast reads
        // just red, green and blue.
        const engine::ui::Color behind = strip * strip.a + scene * (1.0f - strip.a);
        for (const auto& state : states) {
            SCOPED_TRACE(state.Name);
            EXPECT_GE(Contrast(state.Text, behind), 4.5f);
        }
    }
}

TEST_F(AirportClock, TheTickerIsRebuiltAtEveryWholeHour) {
    Assign(501, 1, 10);
    // 299 s are 598 game minutes, or 09:58, so the 10:00 flight still counts as a later one. The
    // start event is not sent again, so the change of hour alone has to rebuild the ticker.
    StartAfter(10 * 30.0 - 1.0);
    ASSERT_EQ(TimeText->GetText(), "09:58");
    EXPECT_EQ(Ticker->GetColor(), UIAirportPlaneTips::LaterColour);
    Minutes(2);
    EXPECT_EQ(Ticker->GetColor(), UIAirportPlaneTips::BoardingColour);
}

} // namespace
