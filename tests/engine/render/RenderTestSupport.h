#pragma once

#include "engine/Resources.h"
#include "engine/ui/Screen.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace rendertest {

// A fresh resources folder for one test: files are written into it and Resources reads from
// it until the folder goes away, when the previous root comes back.
class ResourceFolder {
public:
    ResourceFolder() : m_Previous(engine::Resources::Root()) { engine::Resources::SetRoot(m_Folder.Path()); }
    ~ResourceFolder() { engine::Resources::SetRoot(m_Previous); }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes `text` as the resource `path` + ".json".
    void Write(std::string_view path, std::string_view text) const {
        const auto file = m_Folder.Path() / (std::string(path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path m_Previous;
    testsupport::TempDir m_Folder;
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

} // namespace rendertest
