/*
 * Keeps one language column of the text table in a list, searched linearly by key, and re-cases
 * the result when the texts are English.
 */
#include "data/LanguageConfigData.h"

#include "data/IOHelper.h"

#include <algorithm>

namespace {

// Only ASCII letters change case, so the UTF-8 of other scripts passes through untouched.
std::string ChangeCase(std::string text, LanguageType type) {
    for (char& c : text) {
        if (type == LanguageType::Upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (type == LanguageType::Lower && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

} // namespace

void LanguageConfigData::Read(std::string_view path, std::int32_t language) {
    // `path` is read again below, so it must not view m_FileName, whose buffer this replaces;
    // Reload passes a copy for that reason.
    m_FileName = std::string(path);
    m_List.clear();
    auto rows = IOHelper::ReadConfigData<std::vector<LanguageData>>(path);
    if (!rows) {
        return;
    }
    m_List.reserve(rows->size());
    for (LanguageData& row : *rows) {
        m_List.push_back({std::move(row.Key), row.Column(language)});
        // Set per row, so an unreadable or empty table keeps the earlier language number.
        NowLanguage = language;
    }
}

std::string LanguageConfigData::GetValue(std::string_view key, LanguageType type) const {
    auto found = std::find_if(m_List.begin(), m_List.end(),
                              [key](const LanguageAttr& attr) { return attr.Key == key; });
    // A null column returns the key unchanged, while an unknown key is still re-cased below:
    // English with Upper turns "shop" into "SHOP".
    if (found != m_List.end() && !found->Value) {
        return std::string(key);
    }
    std::string text = found != m_List.end() ? *found->Value : std::string(key);
    return NowLanguage == English ? ChangeCase(std::move(text), type) : text;
}
