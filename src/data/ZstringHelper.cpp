#include "data/ZstringHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// U+00A0, the no-break space: a grouped number never breaks across lines.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

ZstringHelper::NumberStyle& CurrentStyle() {
    static ZstringHelper::NumberStyle style;
    return style;
}

// Appends the digits of a whole number's magnitude, grouped by three.
char* WriteGrouped(char* out, std::uint64_t whole, std::string_view thousands) {
    char digits[24]{};
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof(digits), whole).ptr;
    const char* digit = digits;
    for (auto remaining = digitsEnd - digit; remaining > 0; --remaining) {
        *out++ = *digit++;
        if (remaining > 1 && (remaining - 1) % 3 == 0) {
            for (char c : thousands) {
                *out++ = c;
            }
        }
    }
    return out;
}

} // namespace

ZstringHelper::NumberStyle ZstringHelper::StyleOf(std::int32_t language) {
    switch (language) {
    case 15: // German
    case 20: // Indonesian
    case 21: // Italian
    case 28: // Portuguese
    case 34: // Spanish
        return {".", ','};
    case 14: // French
    case 30: // Russian
        return {NoBreakSpace, ','};
    default:
        return {",", '.'};
    }
}

void ZstringHelper::SetNumberLanguage(std::int32_t language) {
    CurrentStyle() = StyleOf(language);
}

std::string ZstringHelper::FormatTime(int minutes, int seconds) {
    // At least two digits each: 5 gives 05, 123 stays 123.
    char buffer[32];
    int length = std::snprintf(buffer, sizeof(buffer), "%02d:%02d", minutes, seconds);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string ZstringHelper::FormatMoney(std::int64_t money) {
    char buffer[48];
    char* out = buffer;
    if (money < 0) {
        *out++ = '-';
    }
    // Unsigned, so the magnitude of the smallest value fits too.
    const std::uint64_t magnitude =
        money < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(money) : static_cast<std::uint64_t>(money);
    out = WriteGrouped(out, magnitude, CurrentStyle().Thousands);
    return std::string(buffer, out);
}

std::string ZstringHelper::FormatFigure(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Past this a figure is a whole number anyway; its fractions are below a float's precision.
    constexpr double Largest = 1e15;
    const double clamped = std::clamp(value, -Largest, Largest);
    const double size = std::abs(clamped);
    const int decimals = size >= 9.95 ? 0 : size >= 0.995 ? 1 : 2;
    const std::int64_t scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    const std::int64_t scaled = std::llround(clamped * static_cast<double>(scale));
    const auto magnitude = static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
    std::uint64_t fraction = magnitude % static_cast<std::uint64_t>(scale);
    int shown = decimals;
    // No trailing zeros: "2", not "2.0"; "0.5", not "0.50".
    while (shown > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --shown;
    }
    char buffer[48];
    char* out = buffer;
    if (scaled < 0) {
        *out++ = '-';
    }
    out = WriteGrouped(out, magnitude / static_cast<std::uint64_t>(scale), CurrentStyle().Thousands);
    if (shown > 0) {
        *out++ = CurrentStyle().Decimal;
        // The fraction's digits, leading zeros kept ("0.05").
        for (int i = shown - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += shown;
    }
    return std::string(buffer, out);
}
