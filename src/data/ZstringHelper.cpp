#include "data/ZstringHelper.h"

#include <charconv>
#include <cstdio>

std::string ZstringHelper::FormatTime(int minutes, int seconds) {
    // At least two digits each: 5 gives 05, 123 stays 123.
    char buffer[32];
    int length = std::snprintf(buffer, sizeof(buffer), "%02d:%02d", minutes, seconds);
    return std::string(buffer, static_cast<std::size_t>(length));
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
        if (remaining > 1 && (remaining - 1) % 3 == 0) {
            *out++ = ',';
        }
    }
    return std::string(buffer, out);
}
