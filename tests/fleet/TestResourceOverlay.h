#pragma once

#include "engine/Resources.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fleettest {

// The shipped resources seen through links, with some files replaced by a test's own. Nothing is
// written into the shipped tree.
class ResourceOverlay {
public:
    ResourceOverlay() : m_Shipped(engine::Resources::Root()) {
        for (const auto& entry : std::filesystem::directory_iterator(m_Shipped)) {
            std::filesystem::create_symlink(entry.path(), m_Folder.Path() / entry.path().filename());
        }
        engine::Resources::SetRoot(m_Folder.Path());
        engine::Resources::Clear();
    }
    ~ResourceOverlay() {
        engine::Resources::SetRoot(m_Shipped);
        engine::Resources::Clear();
    }
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    // Writes a resource file ("Config/Config_Plane.json") over the shipped one.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path relative(path);
        const std::filesystem::path file = Materialise(relative.parent_path()) / relative.filename();
        std::filesystem::remove(file);
        std::ofstream(file) << text;
        engine::Resources::Clear();
    }

private:
    // Turns every linked folder on the way into a real folder of links, so a file can be put in it.
    std::filesystem::path Materialise(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        fs::path current = m_Folder.Path();
        for (const auto& part : folder) {
            current /= part;
            if (fs::is_symlink(current)) {
                const fs::path target = fs::read_symlink(current);
                fs::remove(current);
                fs::create_directory(current);
                for (const auto& entry : fs::directory_iterator(target)) {
                    fs::create_symlink(entry.path(), current / entry.path().filename());
                }
            } else if (!fs::exists(current)) {
                fs::create_directory(current);
            }
        }
        return current;
    }

    std::filesystem::path m_Shipped;
    testsupport::TempDir m_Folder;
};

} // namespace fleettest
