#pragma once

#include "support/ScreenshotWindow.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// Saves the picture of what is drawn, checks that every dialog open on the canvas's `layer` lies on
// the screen with room for its texts, then closes them all for the next picture. Returns the file.
std::filesystem::path ShootDialogs(const ScreenshotWindow& window, const std::string& name,
                                   std::string_view layer = "DialogLayer");

} // namespace testsupport
