#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of the game. Seed it for a repeatable run (tests, --seed).
class Random {
public:
    static void Seed(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

} // namespace engine
