#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

// Allocations made anywhere in the benchmark program so far.
std::uint64_t AllocationCount();

// Runs `step` (one frame) per benchmark iteration and reports the allocations per frame and the
// nanoseconds per frame for each of the state.range(0) `unit`s (passengers, figures...).
template <typename Step>
void RunFrames(benchmark::State& state, const std::string& unit, Step step) {
    const std::uint64_t allocationsBefore = AllocationCount();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    const double allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(frames);
    state.counters["ns_per_" + unit] =
        benchmark::Counter(static_cast<double>(frames * static_cast<std::uint64_t>(state.range(0))),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
