/*
 * Provides a uniquely named scratch folder and a log recorder, each undoing its effect on
 * destruction.
 */
#include "support/TempDir.h"

#include <random>

namespace testsupport {

TempDir::TempDir() {
    std::random_device random;
    m_Path = std::filesystem::temp_directory_path() /
             ("skyhub-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(m_Path);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

LogCapture::LogCapture() {
    m_Previous =
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { m_Lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    // The installed sink captures this object, so it must be replaced before the lines go away.
    engine::SetLogSink(std::move(m_Previous));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : m_Lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace testsupport
