#pragma once

#include "data/LanguageColumns.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Casing of a looked-up text; only English texts are re-cased.
enum class LanguageType : std::int32_t { Default = 0, Lower = 1, Upper = 2 };

// The player-facing texts ("Config/Config_Language"), keeping only the column of the chosen language.
class LanguageConfigData {
public:
    struct LanguageData : LanguageColumns {
        std::string Key;
        static constexpr auto JsonFields() {
            return std::tuple_cat(std::tuple{JSON_FIELD(LanguageData, Key)}, LanguageColumns::JsonFields());
        }
    };
    struct LanguageAttr {
        std::string Key;
        // None when the table has no text in the chosen column.
        std::optional<std::string> Value;
    };

    static constexpr std::int32_t English = 10;

    // Keeps the `language` column of the table at `path`; a table that cannot be read leaves no texts.
    void Read(std::string_view path, std::int32_t language);
    // Reads the remembered table again in another language.
    void Reload(std::int32_t language) { Read(std::string(m_FileName), language); }
    // The text of `key`; the key itself when the table has no such text.
    std::string GetValue(std::string_view key, LanguageType type) const;

    // The language the texts were read in; English before any read.
    std::int32_t NowLanguage = English;

private:
    std::string m_FileName;
    std::vector<LanguageAttr> m_List;
};
