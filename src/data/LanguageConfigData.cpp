#include "data/LanguageConfigData.h"

void LanguageConfigData::Read(std::string_view path, std::int32_t language) {
    m_FileName = std::string(path);
    m_List.clear();
    NowLanguage = language;
}
