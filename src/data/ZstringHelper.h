#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts of times, money and figures for labels that change every frame: each is written into a
// small stack buffer, so the returned string (short enough to stay inline) is the only storage used.
// Numbers follow the style of the language the texts were read in ("400,919" in English,
// "400.919" in German, "400 919" in French and Russian).
class ZstringHelper {
public:
    // How a language groups thousands and marks decimals.
    struct NumberStyle {
        std::string_view Thousands = ",";
        char Decimal = '.';
    };
    // The style of a platform language number (English for one without its own).
    static NumberStyle StyleOf(std::int32_t language);
    // Numbers are written in this language's style from now on (the texts' language is set so).
    static void SetNumberLanguage(std::int32_t language);

    // "05:07": minutes and seconds with at least two digits each (123 minutes stay "123").
    static std::string FormatTime(int minutes, int seconds);
    // "1,234,567": digits grouped by three.
    static std::string FormatMoney(std::int64_t money);
    // A figure for a panel, rounded the way a reader wants it: whole from 10 up ("1,200", "56"),
    // one decimal from 1 ("7.5", "5.6"), two below ("0.35"); no trailing zero ("2", not "2.0").
    static std::string FormatFigure(double value);
};
