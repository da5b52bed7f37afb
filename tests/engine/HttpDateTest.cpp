/*
 * Checks engine::ParseHttpDate against tick counts that CalendarTicks works out separately from
 * year, month and day. The parser answers in local time, so the zone suite sets TZ for each case,
 * while the form suite holds it at UTC0 and can compare with the UTC moment directly. The
 * rejection suite expects nullopt and sets no zone. TZ belongs to the whole process, so these
 * tests must not run side by side on threads of one process.
 */
#include "engine/HttpDate.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using engine::Ticks;

// Sets the process time zone for one test and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the variable changes.
        if (const char* previous = std::getenv("TZ")) {
            m_Previous = previous;
        }
        setenv("TZ", zone, 1);
        // The C library keeps its own zone state; tzset makes it read TZ again.
        tzset();
    }
    // A TZ that was not set is removed again rather than set to empty, which is why the previous
    // value is an optional.
    ~ScopedTimeZone() {
        if (m_Previous) {
            setenv("TZ", m_Previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_Previous;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Ticks of a calendar moment, counted day by day from 0001-01-01 so it shares nothing with the parser.
Ticks CalendarTicks(int year, int month, int day, int hour, int minute, int second) {
    // February has 28 days here; the month loop adds the leap day once February has passed.
    static constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t days = 0;
    for (int y = 1; y < year; ++y) {
        days += IsLeapYear(y) ? 366 : 365;
    }
    // Only whole months before the given one count. For 29 Feb 2028 that is January's 31 days, and
    // day - 1 adds 28, giving 59 days into the year; a date in March 2028 would start from 31 + 29
    // = 60.
    for (int m = 1; m < month; ++m) {
        days += DaysInMonth[m - 1] + (m == 2 && IsLeapYear(year) ? 1 : 0);
    }
    days += day - 1;
    // days is 64 bits wide and comes first, so the whole product is computed in 64 bits; the
    // seconds since year one alone exceed 32 bits.
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * engine::TicksPerSecond;
}

// Ties the helper to the engine's own epoch constant; an error in the day count would shift the
// expected values of the suites below.
TEST(HttpDateCalendar, CountsFromTheFirstDayOfYearOne) {
    EXPECT_EQ(CalendarTicks(1970, 1, 1, 0, 0, 0), engine::UnixEpochTicks);
}

struct ZoneCase {
    const char* Zone; // POSIX form, so no zone database is needed
    Ticks Expected;
    // GoogleTest finds this friend by argument lookup and shows the zone in messages instead of
    // the struct's raw bytes.
    friend void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.Zone; }
};

class HttpDateInTimeZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(HttpDateInTimeZone, GivesTheLocalTimeOfTheUtcMoment) {
    ScopedTimeZone zone(GetParam().Zone);
    EXPECT_EQ(engine::ParseHttpDate("Fri, 18 Dec 2026 02:46:27 GMT"), GetParam().Expected);
}

// POSIX offsets count westward, so CST-8 is eight hours ahead of UTC and 02:46 becomes 10:46. EST5
// is five hours behind and falls on the previous day at 21:46; NPT-5:45 gives 08:31.
INSTANTIATE_TEST_SUITE_P(Zones, HttpDateInTimeZone,
                         ::testing::Values(ZoneCase{"UTC0", CalendarTicks(2026, 12, 18, 2, 46, 27)},
                                           ZoneCase{"CST-8", CalendarTicks(2026, 12, 18, 10, 46, 27)},
                                           ZoneCase{"EST5", CalendarTicks(2026, 12, 17, 21, 46, 27)},
                                           ZoneCase{"NPT-5:45", CalendarTicks(2026, 12, 18, 8, 31, 27)}));

struct FormCase {
    const char* Text;
    Ticks ExpectedUtc;
    friend void PrintTo(const FormCase& c, std::ostream* out) { *out << c.Text; }
};

class HttpDateForms : public ::testing::TestWithParam<FormCase> {
protected:
    // As a fixture member it is set before the test body and restored after it, even when an
    // expectation fails.
    ScopedTimeZone m_Utc{"UTC0"};
};

TEST_P(HttpDateForms, ReadsTheMoment) {
    EXPECT_EQ(engine::ParseHttpDate(GetParam().Text), GetParam().ExpectedUtc) << GetParam().Text;
}

const Ticks Example = CalendarTicks(2026, 12, 18, 2, 46, 27);

// Offsets are taken off to reach UTC: 10:46:27 +0800 and 21:16:27 -0530 on the day before are both
// 02:46:27. Two-digit years land in either century, 94 in 1994 and 69 in 2069. Second 60 is
// accepted and rolls over, here into the next year.
INSTANTIATE_TEST_SUITE_P(
    Accepted, HttpDateForms,
    ::testing::Values(FormCase{"Fri, 18 Dec 2026 02:46:27 GMT", Example},
                      FormCase{"Friday, 18-Dec-26 02:46:27 GMT", Example},
                      FormCase{"Fri Dec 18 02:46:27 2026", Example},
                      FormCase{"Sun Nov  6 08:49:37 1994", CalendarTicks(1994, 11, 6, 8, 49, 37)},
                      FormCase{"Sunday, 06-Nov-94 08:49:37 GMT", CalendarTicks(1994, 11, 6, 8, 49, 37)},
                      FormCase{"Tuesday, 01-Jan-69 00:00:00 GMT", CalendarTicks(2069, 1, 1, 0, 0, 0)},
                      FormCase{"Thu, 01 Jan 1970 00:00:00 GMT", engine::UnixEpochTicks},
                      FormCase{"Fri, 18 Dec 2026 10:46:27 +0800", Example},
                      FormCase{"Thu, 17 Dec 2026 21:16:27 -0530", Example},
                      FormCase{"fri, 18 dec 2026 02:46:27 gmt", Example},
                      FormCase{"  Fri, 18 Dec 2026 02:46:27 UTC  ", Example},
                      FormCase{"Tue, 29 Feb 2028 12:00:00 GMT", CalendarTicks(2028, 2, 29, 12, 0, 0)},
                      FormCase{"Wed, 31 Dec 2025 23:59:60 GMT", CalendarTicks(2026, 1, 1, 0, 0, 0)}));

class HttpDateGarbage : public ::testing::TestWithParam<const char*> {};

TEST_P(HttpDateGarbage, IsRejected) {
    EXPECT_EQ(engine::ParseHttpDate(GetParam()), std::nullopt);
}

// Limits sit next to accepted values: second 61 fails though 60 passes, and an offset needs four
// digits, so +08 fails. The weekday must agree with the date.
INSTANTIATE_TEST_SUITE_P(Rejected, HttpDateGarbage,
                         ::testing::Values("", "   ", "garbage", "1797561987", "Fri, 18 Dec 2026",
                                           "Fri, 18 Dec 2026 02:46:27",     // no zone
                                           "Fri, 18 Dec 2026 02:46:27 PST", // only UTC names
                                           "Fri 18 Dec 2026 02:46:27 GMT",  // no comma
                                           "Fri, 18-Dec 2026 02:46:27 GMT", // mixed separators
                                           "Fri, 32 Dec 2026 02:46:27 GMT", "Fri, 18 Foo 2026 02:46:27 GMT",
                                           "Mon, 29 Feb 2027 02:46:27 GMT", // not a leap year
                                           "Sat, 18 Dec 2026 02:46:27 GMT", // wrong weekday
                                           "Fri, 18 Dec 2026 24:00:00 GMT", "Fri, 18 Dec 2026 02:60:00 GMT",
                                           "Fri, 18 Dec 2026 02:46:61 GMT", "Fri, 18 Dec 2026 2:46:27 GMT",
                                           "Fri, 18 Dec 202 02:46:27 GMT", "Fri, 18 Dec 20266 02:46:27 GMT",
                                           "Fri, 18 Dec 2026 02:46:27 +2400", "Fri, 18 Dec 2026 02:46:27 +08",
                                           "Fri, 18 Dec 2026 02:46:27 GMT extra", "Fri Dec 18 02:46:27",
                                           "Fri Dec 18 02:46:27 2026 2027"));

} // namespace
