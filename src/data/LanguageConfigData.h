#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The player-facing texts, keeping only the column of the chosen language.
class LanguageConfigData {
public:
    struct LanguageAttr {
        std::string Key;
        std::string Value;
    };

    void Read(std::string_view path, std::int32_t language);
    std::int32_t NowLanguage = 10;

private:
    std::string m_FileName;
    std::vector<LanguageAttr> m_List;
};
