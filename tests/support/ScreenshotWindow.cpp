/*
 * Opens a window and picks the folder for its pictures, then saves frames there as PNG files. Open
 * must succeed before Save, which relies on that folder.
 */
#include "support/ScreenshotWindow.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace testsupport {

bool ScreenshotWindow::Open(const std::string& title, glm::ivec2 size) {
    if (!m_Window.Open(title, size.x, size.y)) {
        return false;
    }
    m_Window.PumpEvents();
    const char* named = std::getenv("SKYHUB_SCREENSHOTS");
    m_Folder = named != nullptr ? std::filesystem::path(named) : m_Temp.Path();
    std::filesystem::create_directories(m_Folder);
    return true;
}

std::filesystem::path ScreenshotWindow::Save(const std::string& name) const {
    const std::filesystem::path file = m_Folder / (name + ".png");
    // A failed save marks the test as failed but still returns the path.
    EXPECT_TRUE(m_Window.SaveScreenshot(file)) << file;
    return file;
}

} // namespace testsupport
