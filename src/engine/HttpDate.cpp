/*
 * Turns an HTTP date into local ticks in one pass from left to right. ParseHttpDate reads the
 * weekday, and the comma after it, or its absence, picks the zoned or the asctime reader. The
 * readers share one Scanner, whose position only moves forward, and fill one DateFields; when one
 * fails, the whole parse gives up and nothing is tried again. The readers check mostly the shape
 * of the text, while the calendar date, the time ranges and the weekday are checked together at
 * the end.
 */
#include "engine/HttpDate.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace engine {

namespace {

// Parsed by hand: strptime's %a and %b follow the process locale, a server's names do not.
constexpr std::array<std::string_view, 7> WeekdayNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                          "thursday", "friday", "saturday"};
// In calendar order, because ReadMonth takes the index plus one as the month number.
constexpr std::array<std::string_view, 12> MonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                         "jul", "aug", "sep", "oct", "nov", "dec"};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds only the first argument; the second must already be lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (LowerAscii(text[i]) != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

// A cursor over text it does not own. After a failed Number the digits read so far stay consumed,
// so callers must give up, not try another form.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Text(text) {}

    bool AtEnd() const { return m_Pos == m_Text.size(); }

    // Skips a run of spaces; false when there was none.
    bool Spaces() {
        std::size_t start = m_Pos;
        while (!AtEnd() && m_Text[m_Pos] == ' ') {
            ++m_Pos;
        }
        return m_Pos > start;
    }

    bool Consume(char c) {
        if (AtEnd() || m_Text[m_Pos] != c) {
            return false;
        }
        ++m_Pos;
        return true;
    }

    // May return an empty word, which matches no name and so fails in the callers.
    std::string_view Letters() {
        std::size_t start = m_Pos;
        while (!AtEnd() && IsLetter(m_Text[m_Pos])) {
            ++m_Pos;
        }
        return m_Text.substr(start, m_Pos - start);
    }

    // The whole run of digits, which must be minDigits to maxDigits long.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        std::size_t start = m_Pos;
        int value = 0;
        // Stopping at maxDigits also bounds the value: the callers ask for at most four digits, so
        // it cannot pass 9999.
        while (!AtEnd() && IsDigit(m_Text[m_Pos]) && m_Pos - start < maxDigits) {
            value = value * 10 + (m_Text[m_Pos] - '0');
            ++m_Pos;
        }
        std::size_t count = m_Pos - start;
        // A digit still ahead means the run is too long. Number(2, 2) on "2026" reads 20, sees
        // another 2 and fails instead of leaving "26" for the next reader.
        if (count < minDigits || (!AtEnd() && IsDigit(m_Text[m_Pos]))) {
            return std::nullopt;
        }
        return value;
    }

private:
    std::string_view m_Text;
    std::size_t m_Pos = 0;
};

struct DateFields {
    int Year = 0;
    unsigned Month = 0; // 1-12
    unsigned Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int ZoneOffsetSeconds = 0; // east of UTC is positive
};

// Full names as in RFC 850 or their first three letters.
std::optional<unsigned> ReadWeekday(Scanner& scanner) {
    std::string_view word = scanner.Letters();
    // Sunday is 0, the numbering of weekday::c_encoding, so ParseHttpDate can compare the two
    // directly. "Thurs" is neither the full name nor three letters and fails.
    for (unsigned day = 0; day < WeekdayNames.size(); ++day) {
        std::string_view name = WeekdayNames[day];
        if (EqualsIgnoringCase(word, name) || EqualsIgnoringCase(word, name.substr(0, 3))) {
            return day;
        }
    }
    return std::nullopt;
}

// Accepts the three-letter names only; "December" fails on its length.
bool ReadMonth(Scanner& scanner, DateFields& date) {
    std::string_view word = scanner.Letters();
    for (unsigned month = 0; month < MonthNames.size(); ++month) {
        if (EqualsIgnoringCase(word, MonthNames[month])) {
            date.Month = month + 1;
            return true;
        }
    }
    return false;
}

// Checks only the number of digits. A day such as 0 or 31 February passes here and is turned down
// by the calendar check in ParseHttpDate.
bool ReadDay(Scanner& scanner, DateFields& date) {
    std::optional<int> day = scanner.Number(1, 2);
    date.Day = static_cast<unsigned>(day.value_or(0));
    return day.has_value();
}

// Four digits, or two as in RFC 850.
bool ReadYear(Scanner& scanner, DateFields& date) {
    std::optional<int> year = scanner.Number(2, 4);
    if (!year) {
        return false;
    }
    if (*year < 100) {
        // 26 becomes 2026 and 94 becomes 1994.
        date.Year = *year + (*year < 70 ? 2000 : 1900);
    } else if (*year >= 1000) {
        date.Year = *year;
    } else {
        return false; // three digits
    }
    return true;
}

// HH:MM:SS, each two digits.
bool ReadTimeOfDay(Scanner& scanner, DateFields& date) {
    std::optional<int> hour = scanner.Number(2, 2);
    if (!hour || !scanner.Consume(':')) {
        return false;
    }
    std::optional<int> minute = scanner.Number(2, 2);
    if (!minute || !scanner.Consume(':')) {
        return false;
    }
    std::optional<int> second = scanner.Number(2, 2);
    if (!second) {
        return false;
    }
    date.Hour = *hour;
    date.Minute = *minute;
    date.Second = *second;
    return true;
}

// GMT, UTC, UT, or a numeric offset such as +0800 or -0130.
bool ReadZone(Scanner& scanner, DateFields& date) {
    // A sign of 0 means neither character was there, so a zone name has to follow.
    int sign = scanner.Consume('+') ? 1 : scanner.Consume('-') ? -1 : 0;
    if (sign == 0) {
        std::string_view word = scanner.Letters();
        date.ZoneOffsetSeconds = 0;
        return EqualsIgnoringCase(word, "gmt") || EqualsIgnoringCase(word, "utc") ||
               EqualsIgnoringCase(word, "ut");
    }
    std::optional<int> offset = scanner.Number(4, 4);
    if (!offset || *offset / 100 > 23 || *offset % 100 > 59) {
        return false;
    }
    // +0800 gives 8 * 3600 = 28800, and -0130 gives -(3600 + 30 * 60) = -5400.
    date.ZoneOffsetSeconds = sign * (*offset / 100 * 3600 + *offset % 100 * 60);
    return true;
}

// After "Weekday,": "18 Dec 2026 02:46:27 GMT" or "18-Dec-26 02:46:27 GMT".
bool ReadDateWithZone(Scanner& scanner, DateFields& date) {
    if (!scanner.Spaces() || !ReadDay(scanner, date)) {
        return false;
    }
    // The separator after the day fixes the one after the month, so a mix such as "18-Dec 2026" is
    // refused.
    bool dashed = scanner.Consume('-');
    if (!dashed && !scanner.Spaces()) {
        return false;
    }
    if (!ReadMonth(scanner, date)) {
        return false;
    }
    if (dashed ? !scanner.Consume('-') : !scanner.Spaces()) {
        return false;
    }
    return ReadYear(scanner, date) && scanner.Spaces() && ReadTimeOfDay(scanner, date) && scanner.Spaces() &&
           ReadZone(scanner, date);
}

// After "Weekday": " Dec 18 02:46:27 2026" (the day may be padded with a space).
bool ReadAsctimeDate(Scanner& scanner, DateFields& date) {
    // The && chain is the reading order and stops at the first part that does not fit. No zone is
    // read, so the offset keeps its 0, meaning UTC.
    return scanner.Spaces() && ReadMonth(scanner, date) && scanner.Spaces() && ReadDay(scanner, date) &&
           scanner.Spaces() && ReadTimeOfDay(scanner, date) && scanner.Spaces() && ReadYear(scanner, date);
}

} // namespace

std::optional<Ticks> ParseHttpDate(std::string_view text) {
    Scanner scanner(text);
    // Leading and trailing spaces are optional, so the result is ignored here and after the date.
    scanner.Spaces();
    std::optional<unsigned> writtenWeekday = ReadWeekday(scanner);
    if (!writtenWeekday) {
        return std::nullopt;
    }
    DateFields date;
    bool read = scanner.Consume(',') ? ReadDateWithZone(scanner, date) : ReadAsctimeDate(scanner, date);
    scanner.Spaces();
    if (!read || !scanner.AtEnd()) {
        return std::nullopt;
    }

    using namespace std::chrono;
    // Built unchecked; ok() below refuses dates that do not exist, such as 31 February.
    year_month_day calendarDate{year{date.Year}, month{date.Month}, day{date.Day}};
    // A leap second (:60) is allowed and simply runs into the next minute.
    if (!calendarDate.ok() || date.Hour > 23 || date.Minute > 59 || date.Second > 60) {
        return std::nullopt;
    }
    sys_days days{calendarDate};
    // The weekday belongs to the date as written in its own zone, so it is compared before the
    // offset is taken off.
    if (weekday{days}.c_encoding() != *writtenWeekday) {
        return std::nullopt;
    }
    // Counts in 64 bits, since the seconds of dates after early 2038 do not fit in 32. "Thu, 01
    // Jan 1970 08:00:00 +0800" gives 0 days + 28800 - 28800 = 0.
    std::int64_t unixSeconds = std::int64_t{days.time_since_epoch().count()} * 86'400 + date.Hour * 3600 +
                               date.Minute * 60 + date.Second - date.ZoneOffsetSeconds;
    return UtcSecondsToLocalTicks(unixSeconds);
}

} // namespace engine
