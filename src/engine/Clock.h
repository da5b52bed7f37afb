#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace engine {

// Points in time are counted like the phone's calendar clock: 100 ns ticks since
// 0001-01-01 00:00:00 on the device's local clock. 0 means "not set".
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr Ticks UnixEpochTicks = 621'355'968'000'000'000;

// Tick arithmetic that saturates at the ends of the range instead of overflowing: saved moments
// come from files and servers and may be anything.
constexpr Ticks SubtractTicks(Ticks a, Ticks b) {
    Ticks result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        return b < 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
    }
    return result;
}
constexpr Ticks AddTicks(Ticks a, Ticks b) {
    Ticks result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
    }
    return result;
}

// Converts a UTC moment (seconds since 1970) to local ticks in the process's time zone (TZ).
Ticks UtcSecondsToLocalTicks(std::int64_t unixSeconds);

// A calendar moment on the local clock.
struct CivilTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Calendar arithmetic on ticks (proleptic Gregorian, as the tick count itself is).
CivilTime ToCivil(Ticks ticks);
Ticks FromCivil(const CivilTime& time);
// "2026-12-18 10:46:27".
std::string FormatTicks(Ticks ticks);

// The device clock ("now"). Injectable so tests can move the game into the future.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual Ticks Now() const = 0;
};

// The real local wall clock.
class SystemClock final : public DeviceClock {
public:
    Ticks Now() const override;
};

// A clock that only moves when told to.
class ManualClock final : public DeviceClock {
public:
    explicit ManualClock(Ticks now) : m_Now(now) {}
    Ticks Now() const override { return m_Now; }
    void Set(Ticks now) { m_Now = now; }
    void AdvanceSeconds(double seconds) { m_Now += static_cast<Ticks>(seconds * TicksPerSecond); }

private:
    Ticks m_Now;
};

// The clock the game reads. Defaults to the system clock; tests install their own.
const DeviceClock& Clock();
void SetClock(const DeviceClock* clock);

} // namespace engine
