#include "FrameCounters.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/PassengerComponents.h"
#include "passengers/PeoplePlayer.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr float HalfWidth = 90.0f;

// The shipped passenger figures, every one of them walking at once: across an airport-sized
// floor and back, on the nav mesh, with their step animation (every frame counts as drawn). What a frame of a
// crowd in motion costs in the walk itself, the figures' animation and the frame's component walks.
class WalkingCrowd {
public:
    explicit WalkingCrowd(std::int64_t figures) {
        engine::SetMinimumLogLevel(engine::LogLevel::Error);
        RegisterPassengerComponents();
        arrivals::RegisterArrivalComponents();
        m_Nav.Mesh().Build({{{{-100.0f, -0.5f, -60.0f}, {100.0f, 0.0f, 60.0f}}}, {}});
        m_Nav.Requests().SetFrameBudget(engine::PathRequests::AnswerAll);
        engine::GameObject* crowd = engine::GameObject::Create("Crowd");
        for (std::int64_t i = 0; i < figures; ++i) {
            engine::GameObject* figure =
                engine::Prefab::Instantiate("Prefabs/People/" + std::to_string(i % 3), crowd);
            engine::Component::Destroy(figure->GetComponent<PeoplePlayer>());
            const float z = -50.0f + 100.0f * static_cast<float>(i) / static_cast<float>(figures);
            // Figures start spread along their row, so arrivals (and new paths) come a few a frame.
            const float x = -HalfWidth + 2.0f * HalfWidth * static_cast<float>(i % 97) / 97.0f;
            figure->SetPosition({x, 0.0f, z});
            // The passenger brought its agent along; it stays, its errands go.
            auto* agent = figure->GetComponent<engine::NavAgent>();
            if (agent == nullptr) {
                agent = figure->AddComponent<engine::NavAgent>();
            }
            agent->SetMaxSpeed(1.5f);
            agent->OnArrived(figure->Life(), [z](engine::NavAgent& walker) {
                const float back = walker.Destination().x > 0.0f ? -HalfWidth : HalfWidth;
                walker.SetDestination({back, 0.0f, z});
            });
            agent->SetDestination({HalfWidth, 0.0f, z});
        }
        for (int frame = 0; frame < 60; ++frame) {
            m_Engine.Step(Frame);
        }
    }

    void Step() { m_Engine.Step(Frame); }

private:
    engine::Engine m_Engine;
    engine::NavSystem m_Nav;
};

void WalkingCrowdFrame(benchmark::State& state) {
    WalkingCrowd crowd(state.range(0));
    RunFrames(state, "figure", [&] { crowd.Step(); });
    state.counters["walking"] = static_cast<double>(engine::NavSystem::Current()->AgentCount());
}
BENCHMARK(WalkingCrowdFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
