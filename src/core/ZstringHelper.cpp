/*
 * Builds display text for clock-style times and comma-grouped amounts in stack buffers with
 * std::to_chars, which adds no terminator, so each string is made from a pointer range.
 */
#include "core/ZstringHelper.h"

#include <charconv>

namespace {

// Writes the value with at least two digits; returns the end of what was written.
char* WriteTwoDigits(char* out, char* end, int value) {
    // Negative values get no padding: 7 gives 07, but -7 stays -7.
    if (value >= 0 && value < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, end, value).ptr;
}

} // namespace

std::string ZstringHelper::FormatTime(int minutes, int seconds) {
    char buffer[32];
    char* const end = buffer + sizeof(buffer);
    char* out = WriteTwoDigits(buffer, end, minutes);
    *out++ = ':';
    out = WriteTwoDigits(out, end, seconds);
    return std::string(buffer, out);
}

std::string ZstringHelper::FormatMoney(std::int64_t money) {
    char digits[24];
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof(digits), money).ptr;
    const char* digit = digits;
    char buffer[32];
    char* out = buffer;
    if (*digit == '-') {
        *out++ = *digit++;
    }
    for (auto remaining = digitsEnd - digit; remaining > 0; --remaining) {
        *out++ = *digit++;
        // With 1234567, commas follow when 7 and 4 digits remain, giving 1,234,567; the last digit
        // never gets one.
        if (remaining > 1 && (remaining - 1) % 3 == 0) {
            *out++ = ',';
        }
    }
    return std::string(buffer, out);
}
