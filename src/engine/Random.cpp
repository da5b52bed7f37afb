/*
 * Draws its numbers from one process-wide generator, seeded by the system's random device until
 * Seed replaces its state, so the order of calls decides who gets which number.
 */
#include "engine/Random.h"

namespace engine {

namespace {
std::mt19937_64 s_Generator{std::random_device{}()};
}

void Random::Seed(std::uint64_t seed) {
    s_Generator.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends: Range(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(s_Generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(s_Generator);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

std::mt19937_64& Random::Generator() {
    return s_Generator;
}

} // namespace engine
