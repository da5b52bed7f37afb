#pragma once

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Screen.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace rendertest {

// A fresh resources folder for one test: files are written into it and Resources reads from
// it until the folder goes away, when the previous root comes back.
class ResourceFolder {
public:
    ResourceFolder()
        : m_Previous(engine::Resources::Root()),
          m_Path(std::filesystem::temp_directory_path() /
                 ("skyhub-render-" + std::to_string(::getpid()) + "-" + std::to_string(NextNumber()))) {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
        engine::Resources::SetRoot(m_Path);
    }
    ~ResourceFolder() {
        engine::Resources::SetRoot(m_Previous);
        std::filesystem::remove_all(m_Path);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes `text` as the resource `path` + ".json".
    void Write(std::string_view path, std::string_view text) const {
        const auto file = m_Path / (std::string(path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    static int NextNumber() {
        static int number = 0;
        return ++number;
    }

    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};

// Points Resources at tests/fixtures while alive (demo_* and render_* files live there).
class FixtureResources {
public:
    FixtureResources() : m_Previous(engine::Resources::Root()) {
        engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "tests" / "fixtures");
    }
    ~FixtureResources() { engine::Resources::SetRoot(m_Previous); }
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

private:
    std::filesystem::path m_Previous;
};

// Sets the screen size while alive, then gives the previous one back.
class ScreenSizeScope {
public:
    explicit ScreenSizeScope(glm::ivec2 size) : m_Previous(engine::ui::Screen::Size()) {
        engine::ui::Screen::SetSize(size);
    }
    ~ScreenSizeScope() { engine::ui::Screen::SetSize(m_Previous); }
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

private:
    glm::ivec2 m_Previous;
};

// Collects warnings and errors while alive.
class LogCapture {
public:
    LogCapture()
        : m_Previous(engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Info) {
                  Lines.emplace_back(line);
              }
          })) {}
    ~LogCapture() { engine::SetLogSink(m_Previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const {
        for (const auto& line : Lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> Lines;

private:
    engine::LogSink m_Previous;
};

} // namespace rendertest
