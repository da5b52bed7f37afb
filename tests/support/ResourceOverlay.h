#pragma once

#include "support/TempDir.h"

#include <filesystem>
#include <string>

namespace testsupport {

// The shipped resources seen through links, with files a test writes over them or hides. Nothing is
// written into the shipped tree: every folder on the way to a written file becomes a real folder of
// links of its own.
class ResourceOverlay {
public:
    ResourceOverlay();
    ~ResourceOverlay();
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    // Writes a resource file ("Config/Config_Plane.json") over the shipped one.
    void Write(const std::string& path, const std::string& text);
    // Hides a shipped resource folder or file, as if it did not exist.
    void Remove(const std::string& path);
    // Shows a folder of the test fixtures as the resource folder `name`.
    void Link(const std::string& name, const std::filesystem::path& folder);

private:
    std::filesystem::path Materialise(const std::filesystem::path& relativeFolder);

    std::filesystem::path m_Shipped;
    TempDir m_Folder;
};

} // namespace testsupport
