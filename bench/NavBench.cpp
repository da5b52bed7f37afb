/*
 * Times navigation work on one generated map, from building the mesh to moving a crowd over it.
 * The benchmarks share only the geometry recipe; each run builds its own mesh before the timed
 * loop, so that setup stays out of the figures. Those that depend on paths also check that the
 * paths exist, and report an error instead of timing failed searches.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/PathRequests.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using engine::NavAgent;
using engine::NavBox;
using engine::NavGeometry;
using engine::NavMesh;
using engine::PathStatus;

// An airport-sized floor, 200 x 120 units, with 300 facility-sized boxes on it (a fixed seed,
// so every run measures the same map). The corners where the long path starts and ends are kept clear.
const glm::vec3 LongFrom{-97.0f, 0.0f, -57.0f};
const glm::vec3 LongTo{97.0f, 0.0f, 57.0f};
const glm::vec3 ShortFrom{-20.0f, 0.0f, 10.0f};
const glm::vec3 ShortTo{-12.0f, 0.0f, 16.0f};

NavGeometry Airport() {
    NavGeometry geometry;
    geometry.Floors.push_back({{-100.0f, -0.5f, -60.0f}, {100.0f, 0.0f, 60.0f}});
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> x(-98.0f, 98.0f);
    std::uniform_real_distribution<float> z(-58.0f, 58.0f);
    std::uniform_real_distribution<float> size(0.8f, 5.0f);
    // Keeps a cube of 4 units around each path end free: for LongFrom that is x -99 to -95 and z
    // -59 to -55.
    const auto nearKeptPoint = [](const NavBox& box) {
        for (const glm::vec3& point : {LongFrom, LongTo, ShortFrom, ShortTo}) {
            if (box.Overlaps({point - glm::vec3(2.0f), point + glm::vec3(2.0f)})) {
                return true;
            }
        }
        return false;
    };
    // Counts accepted boxes, so a rejected one is drawn again and the map ends with exactly 300.
    // Rejected draws still advance the generator, so moving a kept point can change every later
    // box. Boxes are not tested against each other and may overlap.
    while (geometry.Obstacles.size() < 300) {
        const glm::vec3 centre{x(random), 0.0f, z(random)};
        // Half of a 0.8 to 5 unit side, so 0.4 to 2.5. The height is added only at the top, which
        // makes each box stand on the floor surface at y = 0 and reach y = 3.
        const glm::vec3 half{size(random) * 0.5f, 0.0f, size(random) * 0.5f};
        const NavBox box{centre - half, centre + half + glm::vec3(0.0f, 3.0f, 0.0f)};
        if (!nearKeptPoint(box)) {
            geometry.Obstacles.push_back(box);
        }
    }
    return geometry;
}

void FullBuild(benchmark::State& state) {
    const NavGeometry geometry = Airport();
    NavMesh mesh;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.Build(geometry));
    }
    state.counters["tiles"] = mesh.TileCount();
}
BENCHMARK(FullBuild)->Unit(benchmark::kMillisecond);

void RebuildTwentyByTwenty(benchmark::State& state) {
    const NavGeometry geometry = Airport();
    NavMesh mesh;
    mesh.Build(geometry);
    // Facilities sit anywhere on the tile grid: cycle through a few places.
    const std::vector<NavBox> facilities{{{10.0f, -1.0f, 5.0f}, {30.0f, 4.0f, 25.0f}},
                                         {{-47.0f, -1.0f, -33.0f}, {-27.0f, 4.0f, -13.0f}},
                                         {{61.0f, -1.0f, 20.0f}, {81.0f, 4.0f, 40.0f}},
                                         {{-5.0f, -1.0f, -50.0f}, {15.0f, 4.0f, -30.0f}}};
    // The geometry never changes; the boxes only select which area is rebuilt, in the order 0, 1,
    // 2, 3, 0. Their tile counts may differ, so the sum is kept and kAvgIterations divides it by
    // the iterations.
    std::size_t next = 0;
    double tiles = 0;
    for (auto _ : state) {
        tiles += mesh.RebuildTiles(geometry, facilities[next]);
        next = (next + 1) % facilities.size();
    }
    state.counters["tiles"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RebuildTwentyByTwenty)->Unit(benchmark::kMillisecond);

void FindPath(benchmark::State& state, glm::vec3 from, glm::vec3 to) {
    NavMesh mesh;
    mesh.Build(Airport());
    std::vector<glm::vec3> corners;
    // One untimed query proves the route exists, as the loop below ignores the status.
    if (mesh.FindPath(from, to, corners) != PathStatus::Found) {
        state.SkipWithError("the benchmark map has no path between its points");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindPath(from, to, corners));
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
// The arguments after the name become from and to. This pair lies about 225 units apart in a
// straight line, the short pair 10 (8 along x, 6 along z).
BENCHMARK_CAPTURE(FindPath, LongAcrossAirport, LongFrom, LongTo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPath, Short, ShortFrom, ShortTo)->Unit(benchmark::kMicrosecond);

// The worst frame of path answers: a full budget of requests, every one across the whole airport.
void AnswerAFullFrameBudgetOfLongPaths(benchmark::State& state) {
    NavMesh mesh;
    mesh.Build(Airport());
    engine::PathRequests requests(mesh);
    engine::LifeOwner requester;
    std::size_t found = 0;
    const engine::FrameClock frame;
    for (auto _ : state) {
        // Queueing is untimed, so the measurement covers only the Step that answers the requests.
        // The queue is filled afresh each iteration because the previous Step should have emptied
        // it.
        state.PauseTiming();
        for (std::size_t i = 0; i < engine::PathRequests::DefaultFrameBudget; ++i) {
            requests.Request(LongFrom, LongTo, requester.Token(), [&found](const engine::PathResult& result) {
                found += result.Failed() ? 0 : 1;
            });
        }
        state.ResumeTiming();
        requests.Step(frame);
    }
    if (found != state.iterations() * engine::PathRequests::DefaultFrameBudget) {
        state.SkipWithError("a frame left requests unanswered or found no way across the map");
    }
    state.counters["requests"] = static_cast<double>(engine::PathRequests::DefaultFrameBudget);
}
BENCHMARK(AnswerAFullFrameBudgetOfLongPaths)->Unit(benchmark::kMicrosecond);

// One frame of 2,000 passengers walking across the airport, each on its own long path.
void MoveTwoThousandAgents(benchmark::State& state) {
    constexpr int AgentCount = 2000;
    engine::Engine engine;
    engine::NavSystem nav;
    nav.Mesh().Build(Airport());
    // Without a frame limit, the single engine step below can answer all 2,000 requests before
    // timing starts.
    nav.Requests().SetFrameBudget(engine::PathRequests::AnswerAll);
    std::mt19937 random(7u);
    std::uniform_real_distribution<float> z(-55.0f, 55.0f);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < AgentCount; ++i) {
        engine::GameObject* walker = engine::GameObject::Create("Passenger");
        walker->SetPosition({-97.0f, 0.0f, z(random)});
        agents.push_back(walker->AddComponent<NavAgent>());
        agents.back()->SetDestination({97.0f, 0.0f, z(random)});
    }
    engine.Step(1.0 / 60.0); // every path is answered
    for (NavAgent* agent : agents) {
        if (agent->GetState() != NavAgent::State::Following) {
            state.SkipWithError("an agent found no way across the benchmark map");
            return;
        }
    }
    // The loop steps the navigation system directly, leaving out the engine's other work, so the
    // frame time has to be set by hand.
    engine::FrameClock frame;
    frame.DeltaTime = 1.0f / 60.0f;
    // 2,000 frames at walking speed cover 167 of the at least 194 units to walk: nobody arrives.
    for (auto _ : state) {
        nav.Step(frame);
    }
    state.SetItemsProcessed(state.iterations() * AgentCount);
}
// The fixed count keeps the walk at 33.3 seconds. Left to choose its own count, the library could
// run past the arrivals and time agents that have stopped.
BENCHMARK(MoveTwoThousandAgents)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
