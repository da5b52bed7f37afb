/*
 * Builds a temporary resource root made of links to the shipped entries and points the engine at
 * it until destruction restores the old root. Writing or removing first turns the linked folders
 * on the path into real ones, so changes stay in the temporary tree. Each change also clears the
 * engine's resources.
 */
#include "support/ResourceOverlay.h"

#include "engine/Resources.h"

#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

ResourceOverlay::ResourceOverlay() : m_Shipped(engine::Resources::Root()) {
    for (const auto& entry : fs::directory_iterator(m_Shipped)) {
        fs::create_symlink(entry.path(), m_Folder.Path() / entry.path().filename());
    }
    engine::Resources::SetRoot(m_Folder.Path());
    engine::Resources::Clear();
}

ResourceOverlay::~ResourceOverlay() {
    engine::Resources::SetRoot(m_Shipped);
    engine::Resources::Clear();
}

fs::path ResourceOverlay::Materialise(const fs::path& relativeFolder) {
    fs::path current = m_Folder.Path();
    for (const auto& part : relativeFolder) {
        current /= part;
        // For "Config/Planes", the Config link becomes a real folder of links, and then its Planes
        // link does too.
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

void ResourceOverlay::Write(const std::string& path, const std::string& text) {
    const fs::path relative(path);
    const fs::path file = Materialise(relative.parent_path()) / relative.filename();
    // Opening the link for writing would follow it and overwrite the shipped file, so the link
    // goes first.
    fs::remove(file);
    std::ofstream(file) << text;
    engine::Resources::Clear();
}

void ResourceOverlay::Link(const std::string& name, const fs::path& folder) {
    fs::create_directory_symlink(folder, m_Folder.Path() / name);
    engine::Resources::Clear();
}

void ResourceOverlay::Remove(const std::string& path) {
    const fs::path relative(path);
    // remove_all deletes a link itself, not the folder it points to.
    fs::remove_all(Materialise(relative.parent_path()) / relative.filename());
    engine::Resources::Clear();
}

} // namespace testsupport
