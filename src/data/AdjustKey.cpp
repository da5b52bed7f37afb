/*
 * Looks up an event's token in Settings under a dotted key such as AnalyticsTokens.UserOpen_New.
 */
#include "data/AdjustKey.h"

#include "data/Settings.h"

std::string AdjustKey::Token(std::string_view key) {
    return Settings::GetString(std::string("AnalyticsTokens.") + std::string(key), "");
}
