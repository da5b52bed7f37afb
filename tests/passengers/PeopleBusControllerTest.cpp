/*
 * Runs a bus stop through its timer, the tutorial's event and whole trips along a short road,
 * watching the events sent and the pool of buses kept. The fixture lays the road and door first,
 * because MakeStop hands them to the controller as relative paths. SquareMain is built for every
 * test, but the stop itself only where the timer is wanted, since the tutorial's event brings a
 * bus without it. Times are checked in pairs, one Play ending just before the expected moment and
 * the next just after it.
 */
#include "passengers/PeopleBusController.h"

#include "ArrivalComponentsFixture.h"
#include "engine/PathMover.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace arrivaltest;
using GameDefine::AirportModule;

namespace {

const AirportPartData SquareMain{AirportModule::SquareModule, 0, 0};
const AirportPartData BusStop{AirportModule::SquareModule, 1, 0};

// A road of 10-unit legs driven at 10 units a second: waypoint n is reached n seconds after the
// start, so the bus stops at 2 s, leaves at 13 s and is back in the pool at 14 s.
class PeopleBusTest : public ArrivalTest {
protected:
    PeopleBusTest() {
        MakePath("BusRoad", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
        MakePoint("BusDoor", {20.0f, 0.0f, 2.0f});
        SetLevel(SquareMain, 1);
    }

    // Id 1 and Index 0 name the same part as BusStop, so SetLevel(BusStop, 1) is what starts the
    // timer. The models are numbered from 0 up to models - 1 and the number is added to resPath,
    // so the default of 1 always gives Bus0 and keeps the reuse tests free of chance.
    PeopleBusController* MakeStop(std::string_view resPath = "Prefabs/Arrivals/Bus", int models = 1) {
        return AddConfigured<PeopleBusController>(engine::GameObject::Create("BusStop", m_Airport),
                                                  {{"m_NowPart", {{"Module", 7}, {"Id", 1}, {"Index", 0}}},
                                                   {"m_PeopleInitPoint", "../BusDoor"},
                                                   {"m_ResPath", resPath},
                                                   {"m_CarPath", "../BusRoad"},
                                                   {"m_CarCount", models}});
    }
    // Gives null for an empty pool and also for two or more buses, so a check on the result proves
    // as well that exactly one was made.
    static PeopleBus* OnlyBus(const PeopleBusController& stop) {
        return stop.ObjectPool().size() == 1 ? stop.ObjectPool().front().CarObject : nullptr;
    }

    // The catchers are members so that they already listen when the test body makes the stop.
    EventCatcher m_CreatePeople{GameDefine::CreatePeopleEvent};
    EventCatcher m_GuideNext{GameDefine::GuideNextEvent};
};

TEST_F(PeopleBusTest, ABusComesEveryThirtySecondsAtTenVisitors) {
    SetLevel(BusStop, 1);
    auto* stop = MakeStop();
    Play(29.9);
    EXPECT_TRUE(stop->ObjectPool().empty());
    Play(0.2);
    ASSERT_NE(OnlyBus(*stop), nullptr);
    EXPECT_TRUE(OnlyBus(*stop)->Owner()->ActiveSelf());
}

TEST_F(PeopleBusTest, ABusStopsLetsItsTenPassengersOutStandsElevenSecondsAndGoesBackToThePool) {
    auto* stop = MakeStop();
    EventManager::Send(GameDefine::GuideCreateBusEvent);
    PeopleBus* bus = OnlyBus(*stop);
    ASSERT_NE(bus, nullptr) << "the tutorial's bus comes before the stop is even built";
    Play(1.9);
    EXPECT_EQ(m_CreatePeople.Count(), 0u);
    Play(0.2);
    // The whole load travels in one event with a Count of 10; the bus does not send one event per
    // passenger.
    ASSERT_EQ(m_CreatePeople.Count(), 1u);
    const auto init = m_CreatePeople.Arg<PlayerInit>(0);
    EXPECT_EQ(init.Count, 10);
    EXPECT_FALSE(init.IsEffect);
    EXPECT_EQ(init.TargetState, GameDefine::PeopleTargetState::StateTicket);
    EXPECT_EQ(init.PathState, GameDefine::PeoplePathState::StateInit);
    EXPECT_EQ(init.Point, m_Airport->FindChild("BusDoor"));
    EXPECT_TRUE(bus->IsPause());

    // 2.1 + 10.7 = 12.8 s, still before the departure at 13 s. The next step ends at 13.2 s, after
    // it, and the one of 1.2 s at 14.4 s, past the return to the pool at 14 s.
    Play(10.7);
    EXPECT_TRUE(bus->IsPause()) << "all ten step out, one a second, within the stop";
    Play(0.4);
    EXPECT_FALSE(bus->IsPause());
    Play(1.2);
    EXPECT_FALSE(bus->Owner()->ActiveSelf());
    EXPECT_EQ(m_CreatePeople.Count(), 1u);

    EventManager::Send(GameDefine::GuideCreateBusEvent);
    // OnlyBus would give null if the pool had grown, so this compares the object and the pool size
    // at once.
    EXPECT_EQ(OnlyBus(*stop), bus) << "the idle bus is reused";
    EXPECT_TRUE(bus->Owner()->ActiveSelf());
    Play(2.1);
    EXPECT_EQ(m_CreatePeople.Count(), 2u) << "its stop's callback runs again on the new trip";
}

TEST_F(PeopleBusTest, ABusOnTheRoadIsNotReusedAnotherIsMade) {
    auto* stop = MakeStop();
    EventManager::Send(GameDefine::GuideCreateBusEvent);
    Play(1.0);
    EventManager::Send(GameDefine::GuideCreateBusEvent);
    // The pool lists buses on the road as well as idle ones. After one second the first is still
    // active, so the second call cannot take it and adds a new entry.
    ASSERT_EQ(stop->ObjectPool().size(), 2u);
    EXPECT_NE(stop->ObjectPool()[0].CarObject, stop->ObjectPool()[1].CarObject);
    EXPECT_EQ(stop->ObjectPool()[1].Index, 0);
}

TEST_F(PeopleBusTest, ModelsAreDrawnAmongTheConfiguredNumberAndPooledPerModel) {
    auto* stop = MakeStop("Prefabs/Arrivals/Bus", 2);
    // No time passes between the calls, so no bus gets back to the pool and each call adds one. If
    // both models are equally likely, twelve draws miss one of them about once in 2048 runs.
    for (int i = 0; i < 12; ++i) {
        EventManager::Send(GameDefine::GuideCreateBusEvent);
    }
    bool seen[2] = {false, false};
    for (const auto& bus : stop->ObjectPool()) {
        // These are assertions rather than expectations because the index is used to write into
        // seen, which has two elements.
        ASSERT_GE(bus.Index, 0);
        ASSERT_LT(bus.Index, 2);
        seen[bus.Index] = true;
        EXPECT_EQ(bus.CarObject->Owner()->Name(), "Bus" + std::to_string(bus.Index));
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(PeopleBusTest, TheTutorialFollowsTheBusAtStepNineAndWaitsForItsStopAtStepTen) {
    auto* stop = MakeStop();
    GlobalData::Instance().LocalSave.SetGuideIndex(9, false);
    EventManager::Send(GameDefine::GuideCreateBusEvent);
    Play(1.05);
    ASSERT_EQ(m_GuideNext.Count(), 1u);
    EXPECT_EQ(m_GuideNext.Arg<engine::GameObject*>(0), OnlyBus(*stop)->Owner());

    // The step has to change before the bus reaches its stop at 2 s. The next sample is at 2.05 s,
    // when the second message must have come.
    GlobalData::Instance().LocalSave.SetGuideIndex(10, false);
    Play(1.0);
    ASSERT_EQ(m_GuideNext.Count(), 2u);
    EXPECT_FALSE(m_GuideNext.HasArg(1)) << "step 10 is told without an argument";
}

TEST_F(PeopleBusTest, OutsideTheTutorialTheBusTellsItNothing) {
    MakeStop();
    EventManager::Send(GameDefine::GuideCreateBusEvent);
    // Three seconds cover both moments at which the bus spoke in the tutorial test above.
    Play(3.0);
    EXPECT_EQ(m_GuideNext.Count(), 0u);
}

class UnusableBus : public PeopleBusTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableBus, BringsNobodyAndSaysSoOnce) {
    testsupport::LogCapture log;
    SetLevel(BusStop, 1);
    auto* stop = MakeStop(GetParam());
    // 65 s hold two timer intervals and the event below adds a third attempt, so three failures
    // must share one warning.
    Play(65.0, 0.5);
    EventManager::Send(GameDefine::GuideCreateBusEvent);
    EXPECT_TRUE(stop->ObjectPool().empty());
    EXPECT_EQ(m_CreatePeople.Count(), 0u);
    std::size_t warnings = 0;
    for (const auto& line : log.Lines()) {
        warnings += line.find("bring nobody") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1u);
}

INSTANTIATE_TEST_SUITE_P(Assets, UnusableBus,
                         ::testing::Values("Prefabs/Arrivals/Missing", "Prefabs/Arrivals/NotAVehicle"));

} // namespace
