#pragma once

#include "engine/JsonReflect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// The twelve language columns that every text of the text tables carries. A column that is absent
// or null in the table has no value.
struct LanguageColumns {
    std::optional<std::string> English;
    std::optional<std::string> Chinese;
    std::optional<std::string> TraditionalChinese;
    std::optional<std::string> French;
    std::optional<std::string> German;
    std::optional<std::string> Italian;
    std::optional<std::string> Portuguese;
    std::optional<std::string> Spanish;
    std::optional<std::string> Japanese;
    std::optional<std::string> Russian;
    // Indonesian is the platform's 20; the platform has no number for Malay, so the game's language
    // page uses its own, MalayLanguage.
    std::optional<std::string> Malaysian;
    std::optional<std::string> Indonesian;

    static constexpr std::int32_t MalayLanguage = 43;

    // The column that a platform language number selects; every number without a column of its own
    // reads English.
    const std::optional<std::string>& Column(std::int32_t language) const {
        switch (language) {
        case 6:  // Chinese
        case 40: // Chinese, simplified
            return Chinese;
        case 14:
            return French;
        case 15:
            return German;
        case 20:
            return Indonesian;
        case 21:
            return Italian;
        case 22:
            return Japanese;
        case 28:
            return Portuguese;
        case 30:
            return Russian;
        case 34:
            return Spanish;
        case 41: // Chinese, traditional
            return TraditionalChinese;
        case MalayLanguage:
            return Malaysian;
        default:
            return English;
        }
    }

    static constexpr auto JsonFields() {
        return std::tuple{JSON_FIELD(LanguageColumns, English),
                          JSON_FIELD(LanguageColumns, Chinese),
                          JSON_FIELD(LanguageColumns, TraditionalChinese),
                          JSON_FIELD(LanguageColumns, French),
                          JSON_FIELD(LanguageColumns, German),
                          JSON_FIELD(LanguageColumns, Italian),
                          JSON_FIELD(LanguageColumns, Portuguese),
                          JSON_FIELD(LanguageColumns, Spanish),
                          JSON_FIELD(LanguageColumns, Japanese),
                          JSON_FIELD(LanguageColumns, Russian),
                          JSON_FIELD(LanguageColumns, Malaysian),
                          JSON_FIELD(LanguageColumns, Indonesian)};
    }
};
