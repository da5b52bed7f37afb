#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The device's language as the phone platform numbers it (10 English, 40 simplified Chinese,
// 41 traditional Chinese, 22 Japanese, 30 Russian, ...). Read from the desktop's preferred
// locales; an override (the program's --language) wins.
std::int32_t SystemLanguage();
void SetSystemLanguageOverride(std::optional<std::int32_t> language);

} // namespace engine
