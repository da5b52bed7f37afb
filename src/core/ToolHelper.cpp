/*
 * Converts between second counts and tick times on the engine clock. The argument types pick the
 * direction: a trailing count of seconds gives an end time, ticks alone give the whole seconds
 * left.
 */
#include "core/ToolHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

engine::Ticks SecondsToTicks(std::int32_t seconds) {
    return static_cast<engine::Ticks>(seconds) * engine::TicksPerSecond;
}

} // namespace

engine::Ticks ToolHelper::GetTimeDifference(std::int32_t seconds) {
    return engine::Clock().Now() + SecondsToTicks(seconds);
}

engine::Ticks ToolHelper::GetTimeDifference(engine::Ticks ticks, std::int32_t seconds) {
    // A zero start counts from the present moment.
    return (ticks != 0 ? ticks : engine::Clock().Now()) + SecondsToTicks(seconds);
}

std::int32_t ToolHelper::GetTimeDifference(engine::Ticks ticks1) {
    if (ticks1 == 0) {
        return 0;
    }
    return GetTimeDifference(ticks1, engine::Clock().Now());
}

std::int32_t ToolHelper::GetTimeDifference(engine::Ticks ticks1, engine::Ticks ticks2) {
    // Zero ticks means no time is set, so nothing is left to wait for.
    if (ticks1 == 0) {
        return 0;
    }
    // Part seconds are dropped: 1.9 s left reads as 1, and a target already past ends up as 0.
    const double seconds =
        std::trunc(static_cast<double>(ticks1 - ticks2) / static_cast<double>(engine::TicksPerSecond));
    // Clamped at both ends: a target decades away must not wrap into a negative count.
    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(seconds, 0.0, Largest));
}

std::chrono::seconds ToolHelper::SecondsTimeToTimeSpan(std::int32_t seconds) {
    return std::chrono::seconds(seconds);
}
