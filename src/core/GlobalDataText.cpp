/*
 * Turns language keys into display text; module and part names first take their key from the
 * upgrade table, then use the same lookup.
 */
#include "core/GlobalData.h"

std::string GlobalData::GetLanguage(std::string_view key, LanguageType type) {
    return Instance().LanguageConfig.GetValue(key, type);
}

std::string GlobalData::GetModuleName(std::int32_t module) {
    return GetLanguage(Instance().UpgradeConfig.GetTitle(module), LanguageType::Default);
}

std::string GlobalData::GetPartName(std::int32_t module, std::int32_t id) {
    return GetLanguage(Instance().UpgradeConfig.GetNameKey(module, id), LanguageType::Default);
}
