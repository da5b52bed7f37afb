/*
 * Turns moments into ticks on the local clock, converts ticks to and from calendar fields, and
 * holds the one clock that Clock() hands out. Both calendar directions count years from 1 March,
 * which puts the leap day last and lets one formula cover the month lengths. SystemClock sends its
 * seconds through the time zone, so its ticks jump when daylight saving shifts.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

Ticks UtcSecondsToLocalTicks(std::int64_t unixSeconds) {
    std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is the one in force at that moment, daylight saving included: at UTC+2 it adds
    // 7200 seconds.
    return UnixEpochTicks + (unixSeconds + local.tm_gmtoff) * TicksPerSecond;
}

namespace {

// Days between 0001-01-01 and the given date (Howard Hinnant's days-from-civil, shifted to year 1).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t yearOfEra = year - era * 400;
    // March counts as month 0, so 1 May gives (153 * 2 + 2) / 5 = 61 days, the 31 of March plus
    // the 30 of April.
    std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t DaysFromYearZeroMarchToYearOne = 306;
    return era * 146097 + dayOfEra - DaysFromYearZeroMarchToYearOne;
}

} // namespace

CivilTime ToCivil(Ticks ticks) {
    constexpr std::int64_t TicksPerDay = TicksPerSecond * 86400;
    std::int64_t days = ticks / TicksPerDay + 306;
    std::int64_t secondsOfDay = (ticks % TicksPerDay) / TicksPerSecond;
    std::int64_t era = days / 146097;
    std::int64_t dayOfEra = days - era * 146097;
    // Leap days come out before the division: day 1460, a 29 February, gives 1459 / 365 = 3 and
    // stays in year 3.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    CivilTime civil;
    civil.Day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    civil.Month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    civil.Year = static_cast<int>(yearOfEra + era * 400 + (civil.Month <= 2 ? 1 : 0));
    civil.Hour = static_cast<int>(secondsOfDay / 3600);
    civil.Minute = static_cast<int>(secondsOfDay / 60 % 60);
    civil.Second = static_cast<int>(secondsOfDay % 60);
    return civil;
}

Ticks FromCivil(const CivilTime& time) {
    std::int64_t seconds = DaysFromCivil(time.Year, time.Month, time.Day) * 86400 + time.Hour * 3600 +
                           time.Minute * 60 + time.Second;
    return seconds * TicksPerSecond;
}

std::string FormatTicks(Ticks ticks) {
    CivilTime civil = ToCivil(ticks);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d %02d:%02d:%02d", civil.Year, civil.Month, civil.Day,
                  civil.Hour, civil.Minute, civil.Second);
    return buffer;
}

Ticks SystemClock::Now() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    std::int64_t seconds = micros / 1'000'000;
    std::int64_t fraction = micros % 1'000'000;
    // One microsecond is ten ticks.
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
    // Only the pointer is kept, so the caller's clock must outlive its use; null restores the
    // system clock.
    s_Clock = clock ? clock : &s_SystemClock;
}

} // namespace engine
