#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// One frame of 5,000 objects gliding back and forth, the most the airport's crowds and coin
// bursts ask of the tween runner at once.
void StepFiveThousandPositionTweens(benchmark::State& state) {
    engine::Engine engine;
    constexpr int TweenCount = 5000;
    for (int i = 0; i < TweenCount; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Mover");
        engine::Tween::LocalMove(object, {static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)},
                                 2.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(StepFiveThousandPositionTweens)->Unit(benchmark::kMicrosecond);

} // namespace
