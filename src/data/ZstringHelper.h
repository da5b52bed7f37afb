#pragma once

#include <cstdint>
#include <string>

// Texts of times and money for labels that change every frame: each is written into a small
// stack buffer, so the returned string (short enough to stay inline) is the only storage used.
class ZstringHelper {
public:
    // "05:07": minutes and seconds with at least two digits each (123 minutes stay "123").
    static std::string FormatTime(int minutes, int seconds);
    // "1,234,567": digits grouped by three with commas.
    static std::string FormatMoney(std::int64_t money);
};
