/*
 * Times a frame of the whole passenger simulation while the airport is kept at a chosen head
 * count. The airport is assembled in code from marker objects and components configured with JSON,
 * then run for a while before measuring. Each step sends any due landing, replaces missing
 * passengers through events, and only then advances the engine, so that frame already sees both.
 */
#include "FrameCounters.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/nav/NavSystem.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/BoardTargetPoint.h"
#include "passengers/LeaveTargetPoint.h"
#include "passengers/PassengerComponents.h"
#include "passengers/PassengerStats.h"
#include "passengers/PlayerController.h"
#include "passengers/WaitingTargetPoint.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

constexpr double Frame = 1.0 / 60.0;
// A plane lands on line 1 every 30 seconds of game time.
constexpr int FramesBetweenLandings = 1800;

// A waiting hall of 210 stand points and 2,000 seats in five groups, the gate of line 1 and an
// exit, on an airport-sized floor. Passengers cycle between standing, the rotation and their seats;
// landings board seated passengers, and newcomers keep the number of passengers in the airport.
class PassengerAirport {
public:
    explicit PassengerAirport(std::int64_t passengers) : m_Target(passengers) {
        engine::SetMinimumLogLevel(engine::LogLevel::Error);
        engine::Random::Seed(11);
        // Each benchmark run builds a new airport in the same process, so the global data is reset
        // first; it must come before the save is filled below.
        GlobalData::ResetInstance();
        RegisterPassengerComponents();
        arrivals::RegisterArrivalComponents();
        m_Nav.Mesh().Build({{{{-100.0f, -0.5f, -60.0f}, {100.0f, 0.0f, 60.0f}}}, {}});
        m_Nav.Requests().SetFrameBudget(engine::PathRequests::AnswerAll);

        engine::GameObject* airport = engine::GameObject::Create("Airport");
        engine::Json stands = engine::Json::array();
        // Seven rows of 30, 1.25 units apart: stand 31 is column 1 of row 1, at x = -38.75, z =
        // -1.25.
        for (int i = 0; i < 210; ++i) {
            Marker(airport, "Stand" + std::to_string(i),
                   {-40.0f + 1.25f * static_cast<float>(i % 30), 0.0f, -1.25f * static_cast<float>(i / 30)});
            // The path is relative to the component's object, which Add creates beside the markers
            // under the airport, hence the step up to the parent.
            stands.push_back("../Stand" + std::to_string(i));
        }
        engine::Json groups = engine::Json::array();
        RecordSaveData& save = GlobalData::Instance().RecordSave;
        const AirportPartData parts[] = {{AirportModule::WaitingModule, 1, 0},
                                         {AirportModule::WaitingModule, 1, 1},
                                         {AirportModule::WaitingModule, 1, 2},
                                         {AirportModule::WaitingModule, 6, 0},
                                         {AirportModule::WaitingModule, 7, 0}};
        for (int g = 0; g < 5; ++g) {
            engine::Json chairs = engine::Json::array();
            // Five rows of 80 seats per group, 0.8 apart. Seat 85 of group 1 is column 5 of row 1,
            // at x = -36, z = 14.8. A group spans 3.2 units and the next begins 4 further on, so
            // the spacing runs on between groups.
            for (int k = 0; k < 400; ++k) {
                const std::string name = "Seat" + std::to_string(g) + "_" + std::to_string(k);
                Marker(airport, name,
                       {-40.0f + 0.8f * static_cast<float>(k % 80), 0.0f,
                        10.0f + 4.0f * static_cast<float>(g) + 0.8f * static_cast<float>(k / 80)});
                chairs.push_back({{"PointA", "../" + name}});
            }
            const AirportPartData& part = parts[g];
            groups.push_back(
                {{"Part", {{"Module", ToInt(part.Module)}, {"Id", part.Id}, {"Index", part.Index}}},
                 {"Chair", chairs}});
            // The level is stored under the same part as the group, before the waiting point is
            // activated.
            save.SetUpgradeLevel(ToInt(part.Module), part.Id, part.Index, 1);
        }
        Add<WaitingTargetPoint>(airport,
                                {{"m_InitPoint", {{"InitPointList", stands}}}, {"m_ChairPointList", groups}});
        Marker(airport, "Gate1", {40.0f, 0.0f, 0.0f});
        Add<BoardTargetPoint>(airport, {{"m_TargetPointList", {"../Gate1"}}});
        Marker(airport, "Exit", {0.0f, 0.0f, -40.0f});
        Add<LeaveTargetPoint>(airport, {{"m_LeavePointList", {"../Exit"}}});

        engine::GameObject* players = engine::GameObject::Create("PlayerController", airport);
        // Inactive until configured, so that whatever activation starts finds its fields set. Add
        // follows the same order.
        players->SetActive(false);
        players->AddComponent<PlayerController>()->Configure({{"m_ResPath", "Prefabs/People/"}});
        players->SetActive(true);
        m_Door = Marker(airport, "Door", {-45.0f, 0.0f, -5.0f});

        TopUp();
        // Ten seconds of game time let the crowd spread out before timing. These frames count
        // towards the landings too, so the first one falls on the 1,200th measured frame, and a
        // shorter run has none.
        for (int frame = 0; frame < 600; ++frame) {
            Step();
        }
    }

    void Step() {
        if (++m_Frame % FramesBetweenLandings == 0) {
            EventManager::Send(GameDefine::PlaneLandsEvent, std::int32_t{1});
        }
        TopUp();
        m_Engine.Step(Frame);
    }

private:
    static engine::GameObject* Marker(engine::GameObject* parent, const std::string& name,
                                      const glm::vec3& at) {
        engine::GameObject* marker = engine::GameObject::Create(name, parent);
        marker->SetPosition(at);
        return marker;
    }
    template <typename T>
    static void Add(engine::GameObject* parent, const engine::Json& fields) {
        engine::GameObject* object = engine::GameObject::Create("Point", parent);
        object->SetActive(false);
        object->AddComponent<T>()->Configure(fields);
        object->SetActive(true);
    }
    // Newcomers come in batches of one, so they all appear at once.
    void TopUp() {
        const PassengerStats& stats = PassengerStats::Get();
        // The shortfall is read once and then counted down, so passengers appearing during the
        // loop don't change how many are sent: a target of 2,000 with 1,990 present sends ten. At
        // or above the target nothing is sent.
        for (std::int64_t missing = m_Target - stats.Now; missing > 0; --missing) {
            EventManager::Send(
                GameDefine::CreatePeopleEvent,
                PlayerInit{m_Door, 1, false, PeopleTargetState::StateWaiting, PeoplePathState::StateInit});
        }
    }

    // Declared before the navigation system, so the engine is constructed first and destroyed
    // last.
    engine::Engine m_Engine;
    engine::NavSystem m_Nav;
    std::int64_t m_Target;
    engine::GameObject* m_Door = nullptr;
    std::uint64_t m_Frame = 0;
};

void WholeSimulationFrame(benchmark::State& state) {
    PassengerAirport airport(state.range(0));
    // The airport is complete before RunFrames takes its first allocation count, so setup is not
    // charged to the frames. The time per passenger divides by the requested number, not by the
    // count reported below, which can differ after the last step.
    RunFrames(state, "passenger", [&] { airport.Step(); });
    state.counters["passengers"] = static_cast<double>(PassengerStats::Get().Now);
}
BENCHMARK(WholeSimulationFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
