/*
 * Turns the first preferred locale that SDL reports into a platform language number, unless an
 * override is set.
 */
#include "engine/SystemLanguage.h"

#include <SDL.h>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

std::optional<std::int32_t> s_Override;

constexpr std::int32_t English = 10;

struct LocaleNumber {
    std::string_view Language;
    std::string_view Country; // empty: any
    std::int32_t Number;
};

// The platform's numbering of system languages for the locales we can tell apart.
constexpr LocaleNumber LocaleNumbers[] = {
    {"zh", "TW", 41}, {"zh", "HK", 41}, {"zh", "MO", 41}, {"zh", "", 40}, {"en", "", 10}, {"fr", "", 14},
    {"de", "", 15},   {"it", "", 21},   {"ja", "", 22},   {"ko", "", 23}, {"pt", "", 28}, {"ru", "", 30},
    {"es", "", 34},   {"id", "", 20},   {"nl", "", 9},    {"pl", "", 27}, {"tr", "", 37}, {"uk", "", 38},
    {"vi", "", 39},   {"th", "", 36},   {"ar", "", 1},    {"sv", "", 35},
};

// The first matching row wins, so rows that name a country must stand before the row of the same
// language without one: zh with TW gives 41, zh with CN falls through to 40. A language with no
// row gives English.
std::int32_t NumberOf(std::string_view language, std::string_view country) {
    for (const auto& entry : LocaleNumbers) {
        if (entry.Language == language && (entry.Country.empty() || entry.Country == country)) {
            return entry.Number;
        }
    }
    return English;
}

} // namespace

std::int32_t SystemLanguage() {
    if (s_Override) {
        return *s_Override;
    }
    std::int32_t result = English;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) {
            result = NumberOf(locales[0].language, locales[0].country ? locales[0].country : "");
        }
        // NumberOf reads strings that live in this list, so the list is freed only afterwards.
        SDL_free(locales);
    }
    return result;
}

void SetSystemLanguageOverride(std::optional<std::int32_t> language) {
    s_Override = language;
}

} // namespace engine
