#pragma once

#include "engine/Window.h"
#include "support/TempDir.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

namespace testsupport {

// A real window for tests that draw (offscreen under the tests' SDL_VIDEODRIVER) and the folder its
// pictures go to: the one SKYHUB_SCREENSHOTS names, for a person to look at them, else a temporary one.
class ScreenshotWindow {
public:
    // False when no OpenGL context can be made here; the test then skips.
    bool Open(const std::string& title, glm::ivec2 size = {540, 960});
    // Saves what the last frame drew as NAME.png and returns the file.
    std::filesystem::path Save(const std::string& name) const;

private:
    engine::Window m_Window;
    TempDir m_Temp;
    std::filesystem::path m_Folder;
};

} // namespace testsupport
