#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

Ticks UtcSecondsToLocalTicks(std::int64_t unixSeconds) {
    std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return UnixEpochTicks + (unixSeconds + local.tm_gmtoff) * TicksPerSecond;
}

Ticks SystemClock::Now() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    std::int64_t seconds = micros / 1'000'000;
    std::int64_t fraction = micros % 1'000'000;
    return UtcSecondsToLocalTicks(seconds) + fraction * 10;
}

namespace {
const SystemClock s_SystemClock;
const DeviceClock* s_Clock = &s_SystemClock;
} // namespace

const DeviceClock& Clock() {
    return *s_Clock;
}

void SetClock(const DeviceClock* clock) {
    s_Clock = clock ? clock : &s_SystemClock;
}

} // namespace engine
