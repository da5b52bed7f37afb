/*
 * Checks the bars that count down a service at a desk or toilet stall and hand the passenger back
 * at its end. A scene supplies the canvas, the bars' controller and the points that the bars float
 * over. The fixture starts a service with Serve, plays frames while adding up their time, and
 * notes in the callback who was handed back and when. Taps and the speed-up event shorten the
 * wait, and hiding a module drops its services without a callback.
 */
#include "ConstructionFixture.h"
#include "construction/CameraController.h"
#include "construction/UIPartLoadingTime.h"
#include "construction/UIPartLoadingTimeController.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;

// A screen canvas with the bars' controller, and the service spots of a check desk and two
// toilet stalls somewhere in the airport.
constexpr const char* ServiceScene = R"({"name": "Scene", "children": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Bars", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "UIPartLoadingTimeController", "m_PartTimePointController": "../../TimePoints",
             "m_PartLoadingTimeTemplate": "ConstructionTest/UI/ServiceBar"}]}]},
    {"name": "TimePoints", "components": [{"type": "PartTimePointController", "m_PartTimePointList": [
        {"PartTimeData": {"Module": 9, "Id": 1, "Index": 0, "SubIndex": 0}, "TargetPoint": "Desk"},
        {"PartTimeData": {"Module": "ToiletModule", "Id": 1, "Index": 0, "SubIndex": 0}, "TargetPoint": "Stall0"},
        {"PartTimeData": {"Module": 5, "Id": 1, "Index": 0, "SubIndex": 1}, "TargetPoint": "Stall1"}]}],
     "children": [{"name": "Desk", "position": [-4, 0, 3]}, {"name": "Stall0", "position": [6, 0, -2]},
                  {"name": "Stall1", "position": [7, 0, -2]}]}]})";

// Module, Id, Index and SubIndex name the spot. The wait is no part of that, so tests look bars up
// with a wait of 0 and still find the one being served.
AirportPartTime Spot(AirportModule module, std::int32_t subIndex, float wait) {
    AirportPartTime spot;
    spot.Module = module;
    spot.Id = 1;
    spot.Index = 0;
    spot.SubIndex = subIndex;
    spot.WaitTime = wait;
    return spot;
}

// The passengers are only handed back, never looked into.
PeoplePlayer* Passenger(int& token) {
    return reinterpret_cast<PeoplePlayer*>(&token);
}

class ServiceBars : public ConstructionTest {
protected:
    ServiceBars() {
        m_Camera = AddTopCamera(0.0f, 0.0f, 10.0f)->GetComponent<engine::Camera>();
        engine::GameObject* scene = Spawn(ServiceScene);
        m_Bars = scene->FindChild("Canvas/Bars")->GetComponent<UIPartLoadingTimeController>();
        // Gives the new scene one frame to start before a test asks for a bar.
        Step();
    }
    // Starts serving at the spot; the callback counts how often it was handed back what.
    void Serve(const AirportPartTime& spot, int index = 7) {
        m_Bars->Show(spot, Passenger(m_Token), index, [this](PeoplePlayer* player, int handedIndex) {
            ++m_Calls;
            m_LastPlayer = player;
            m_LastIndex = handedIndex;
            m_CallTime = m_Served;
        });
        // Restarts the clock for the service just begun, so m_CallTime is measured from the latest
        // Serve, even when an earlier service is the one that ends.
        m_Served = 0.0;
    }
    // Plays frames until the service ends (or `limit` seconds pass); the service's length.
    double PlayUntilServed(double limit = 10.0) {
        // Waits for a callback later than this point, so it can be used again for a second
        // service. If the limit passes first, the result is the time of the previous callback, or
        // -1 when there has been none.
        const int calls = m_Calls;
        while (m_Calls == calls && m_Served < limit) {
            StepFrame();
        }
        return m_CallTime;
    }
    void StepFrame() {
        Step();
        // Time is added after the frame, so a callback during a frame notes the time at which that
        // frame began. That is one reason the tests allow a difference of two frames. Frames
        // played with Step directly are not counted.
        m_Served += Frame;
    }
    // Takes two frames, one for the press and one for the release, and both count towards the
    // service.
    void TapBar(const UIPartLoadingTime& bar) {
        const glm::vec2 point = engine::ui::ScreenCenterOf(*bar.Owner());
        engine::Input::InjectPointer(engine::PointerAction::Down, point);
        StepFrame();
        engine::Input::InjectPointer(engine::PointerAction::Up, point);
        StepFrame();
    }

    engine::Camera* m_Camera = nullptr;
    UIPartLoadingTimeController* m_Bars = nullptr;
    int m_Token = 0;
    int m_Calls = 0;
    PeoplePlayer* m_LastPlayer = nullptr;
    int m_LastIndex = -1;
    double m_Served = 0.0;
    double m_CallTime = -1.0;
};

TEST_F(ServiceBars, ABarFillsOverTheWaitAndHandsThePassengerBackOnce) {
    const AirportPartTime desk = Spot(AirportModule::CheckModule, 0, 3.0f);
    Serve(desk);
    UIPartLoadingTime* bar = m_Bars->FindBar(desk);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Owner()->Name(), "ServiceBar0");
    while (m_Served < 1.5) {
        StepFrame();
    }
    // Half of the 3 second wait has passed, so the fill is 1.5 / 3.0.
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(bar->Owner()->LocalScale(), glm::vec3(1.0f));
    // It floats over the desk.
    const glm::vec2 desk2d = glm::vec2(m_Camera->WorldToScreenPoint({-4.0f, 0.0f, 3.0f}));
    EXPECT_NEAR(glm::distance(engine::ui::ScreenCenterOf(*bar->Owner()), desk2d), 0.0f, 0.5f);

    // The clock was not reset after the first 1.5 seconds, so this is the length of the whole
    // service and not of the rest.
    EXPECT_NEAR(PlayUntilServed(), 3.0, 2 * Frame);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(m_LastPlayer, Passenger(m_Token));
    EXPECT_EQ(m_LastIndex, 7);
    EXPECT_EQ(bar->Owner()->LocalScale(), glm::vec3(0.0f));
    // The limit is compared with the running clock, which stands near 3, so this plays about two
    // seconds more to catch a second callback.
    PlayUntilServed(5.0);
    EXPECT_EQ(m_Calls, 1);
}

// A bar is only moved when what it depends on moved; each of those must still carry it along.
TEST_F(ServiceBars, ABarStaysOverItsSpotWhenTheCameraTheScreenOrItsParentMoves) {
    // A wait of 30 seconds keeps the service going through all the moves.
    const AirportPartTime desk = Spot(AirportModule::CheckModule, 0, 30.0f);
    Serve(desk);
    UIPartLoadingTime* bar = m_Bars->FindBar(desk);
    ASSERT_NE(bar, nullptr);
    const auto expectOverDesk = [&] {
        // The frame lets the bar follow the latest change, and the desk's screen point is worked
        // out afresh because the camera or screen may have changed.
        StepFrame();
        const glm::vec2 desk2d = glm::vec2(m_Camera->WorldToScreenPoint({-4.0f, 0.0f, 3.0f}));
        EXPECT_NEAR(glm::distance(engine::ui::ScreenCenterOf(*bar->Owner()), desk2d), 0.0f, 0.5f);
    };
    expectOverDesk();
    m_Camera->Owner()->SetPosition(m_Camera->Owner()->Position() + glm::vec3(3.0f, 0.0f, 2.0f));
    expectOverDesk();
    engine::ui::RectOf(*m_Bars->Owner()).SetAnchoredPosition({120.0f, -80.0f});
    expectOverDesk();
    engine::ui::Screen::SetSize({1080, 2400});
    expectOverDesk();
    engine::ui::Screen::SetSize({1080, 1920});
    expectOverDesk();
}

TEST_F(ServiceBars, EachTapTakesAThirdOfTheWaitOff) {
    // The same stall is served four times, with 0, 1, 2 and 3 taps. Every pass ends with one
    // callback, so a pass begins with as many calls as it has taps to make.
    for (int taps = 0; taps <= 3; ++taps) {
        SCOPED_TRACE(taps);
        const AirportPartTime stall = Spot(AirportModule::ToiletModule, 0, 3.0f);
        Serve(stall);
        UIPartLoadingTime* bar = m_Bars->FindBar(stall);
        // Once the bar has popped up.
        while (m_Served < 0.3) {
            StepFrame();
        }
        // Each earlier case handed its passenger back once.
        for (int tap = 0; tap < taps; ++tap) {
            EXPECT_EQ(m_Calls, taps) << "handed back before the last tap";
            TapBar(*bar);
        }
        if (taps == 3) {
            // The third tap uses the time up: the passenger goes on at once.
            StepFrame();
            // Three taps of two frames and the extra step make seven frames after the 0.3 seconds
            // of waiting.
            EXPECT_LE(m_CallTime, 0.3 + 7 * Frame);
        } else {
            // A third of 3 seconds is 1 second, so no tap, one tap and two taps leave services of
            // 3, 2 and 1 seconds.
            EXPECT_NEAR(PlayUntilServed(), 3.0 - taps * 1.0, 2 * Frame);
        }
        EXPECT_EQ(m_Calls, taps + 1);
    }
}

TEST_F(ServiceBars, TheSpeedUpShortensOnlyDeskAndCheckServices) {
    struct Case {
        const char* Name;
        AirportModule Module;
        bool SpeedUp;
        double Length;
    };
    const Case cases[] = {
        {"check, no speed-up", AirportModule::CheckModule, false, 3.0},
        {"check, speed-up", AirportModule::CheckModule, true, 0.35},
        {"toilet, speed-up", AirportModule::ToiletModule, true, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The flag stays set between cases, so each case sends its own value before the service
        // starts. In the last one it is on, yet the toilet still takes its full 3 seconds.
        EventManager::Send(GameDefine::AddSpeedTimeEvent, std::any(c.SpeedUp));
        EXPECT_EQ(m_Bars->IsAddSpeed(), c.SpeedUp);
        Serve(Spot(c.Module, 0, 3.0f));
        EXPECT_NEAR(PlayUntilServed(), c.Length, 2 * Frame);
    }
}

TEST_F(ServiceBars, ASpeedUpThatStartsDuringAServiceEndsItSoonAndItsEndKeepsTheTime) {
    Serve(Spot(AirportModule::CheckModule, 0, 3.0f));
    Serve(Spot(AirportModule::ToiletModule, 0, 3.0f), 1);
    UIPartLoadingTime* stall = m_Bars->FindBar(Spot(AirportModule::ToiletModule, 0, 0.0f));
    // Plays half a second of both services without adding to m_Served, which is reset below so
    // that the length is measured from the start of the speed-up.
    Step(30);
    EventManager::Send(GameDefine::AddSpeedTimeEvent, std::any(true));
    m_Served = 0.0;
    EXPECT_NEAR(PlayUntilServed(), 0.35, 2 * Frame);
    // The desk was served with index 7 and the stall with 1, so this shows which of the two ended.
    EXPECT_EQ(m_LastIndex, 7);
    // The stall lost only the time that really passed: 3.0 - 0.5 - 0.35 = 2.15 seconds are left.
    EXPECT_NEAR(stall->LoadingTime(), 3.0f - 0.5f - 0.35f, 0.05f);

    Serve(Spot(AirportModule::CheckModule, 0, 3.0f));
    Step(6);
    EventManager::Send(GameDefine::AddSpeedTimeEvent, std::any(false));
    EXPECT_FALSE(m_Bars->IsAddSpeed());
    // The speed-up is still on when this service starts, so it begins at 0.35 seconds. Six frames
    // take 0.1 off, and the remaining 0.25 must not jump back to the full wait when the speed-up
    // ends.
    EXPECT_NEAR(m_Bars->FindBar(Spot(AirportModule::CheckModule, 0, 0.0f))->LoadingTime(), 0.25f, 0.02f);
}

TEST_F(ServiceBars, HidingAModuleCallsNoOneBackAndTheSpotKeepsItsBar) {
    const AirportPartTime stall = Spot(AirportModule::ToiletModule, 1, 2.0f);
    Serve(stall);
    Serve(Spot(AirportModule::CheckModule, 0, 2.0f), 3);
    UIPartLoadingTime* bar = m_Bars->FindBar(stall);
    // Ten frames are about 0.17 seconds, which leaves the bar in the middle of popping up when its
    // module is hidden.
    Step(10);
    m_Bars->Hide(AirportModule::ToiletModule);
    EXPECT_FALSE(bar->IsServing());
    EXPECT_EQ(bar->Owner()->LocalScale(), glm::vec3(0.0f));
    Step(30);
    EXPECT_EQ(bar->Owner()->LocalScale(), glm::vec3(0.0f)) << "the pop-up was stopped too";
    PlayUntilServed();
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(m_LastIndex, 3) << "only the check's service ended";
    // Plays on well past the stall's 2 second wait, so a callback that was merely late would show
    // up here.
    PlayUntilServed(3.0);
    EXPECT_EQ(m_Calls, 1);

    Serve(stall);
    // Bars are kept per spot: serving the stall again reuses its object, and the count stays at
    // two, one for the stall and one for the desk.
    EXPECT_EQ(m_Bars->FindBar(stall), bar);
    EXPECT_EQ(m_Bars->Bars().size(), 2u);
    EXPECT_NEAR(PlayUntilServed(), 2.0, 2 * Frame);
    EXPECT_EQ(m_Calls, 2);
}

TEST_F(ServiceBars, ASpotWithoutATargetPointShowsNothing) {
    AirportPartTime unknown = Spot(AirportModule::CheckModule, 0, 1.0f);
    // No entry in the scene's list has Index 4, so the spot has no point to float over. The
    // service is dropped without a callback.
    unknown.Index = 4;
    Serve(unknown);
    EXPECT_TRUE(m_Bars->Bars().empty());
    PlayUntilServed(3.0);
    EXPECT_EQ(m_Calls, 0);
}

// As the game scene has it: the controller on a plain object, with no canvas or template of its own.
TEST_F(ConstructionTest, WithoutACanvasOrTemplateTheBarsMakeTheirOwnAndTapsStillCount) {
    AddTopCamera(0.0f, 0.0f, 10.0f);
    engine::GameObject* controllers = Spawn(R"({"name": "Controllers", "children": [
        {"name": "Points", "components": [{"type": "PartTimePointController", "m_PartTimePointList": [
            {"PartTimeData": {"Module": 6, "Id": 1, "Index": 0, "SubIndex": 0}, "TargetPoint": "Desk"}]}],
         "children": [{"name": "Desk", "position": [2, 0, 1]}]},
        {"name": "Bars", "components": [{"type": "UIPartLoadingTimeController",
                                         "m_PartTimePointController": "../Points"}]}]})");
    auto* bars = controllers->FindChild("Bars")->GetComponent<UIPartLoadingTimeController>();
    int token = 0;
    int calls = 0;
    bars->Show(Spot(AirportModule::TicketModule, 0, 3.0f), Passenger(token), 0,
               [&calls](PeoplePlayer*, int) { ++calls; });
    // The bar is looked up with no step in between, so Show itself has to create both the canvas
    // and the bar.
    engine::GameObject* bar = controllers->FindChild("Bars/DisplayCanvas/UIPartLoadingTime0");
    ASSERT_NE(bar, nullptr);
    // Half a second lets the bar finish popping up, so that it has its full size when it is
    // tapped.
    Step(30);
    EXPECT_TRUE(CameraController::IsOverControl(engine::ui::ScreenCenterOf(*bar)))
        << "a tap on a bar never pans the camera";
    for (int tap = 0; tap < 3; ++tap) {
        Tap(engine::ui::ScreenCenterOf(*bar));
    }
    // Three taps use up the whole wait, and this frame lets the service notice it and call back.
    Step();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace constructiontest
