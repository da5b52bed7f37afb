#pragma once

#include "engine/Json.h"
#include "engine/Resources.h"
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace testsupport {

// One headless run of the real program with its own data folder: a copy of a save folder, or
// nothing for a new game. It starts when made and is read by Report(), so runs go side by side.
class HeadlessRun {
public:
    // `arguments` follow "--headless --report json --data-dir DIR".
    HeadlessRun(const std::optional<std::filesystem::path>& saveFolder, const std::string& arguments) {
        if (saveFolder) {
            std::filesystem::copy(*saveFolder, m_DataDir.Path() / "Save",
                                  std::filesystem::copy_options::recursive);
        }
        m_Log = m_DataDir.Path() / "log";
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" SKYHUB_PROGRAM
                                    "' --headless --report json --data-dir '" +
                                    m_DataDir.Path().string() + "' " + arguments + " 2>'" + m_Log.string() +
                                    "'";
        m_Pipe = popen(command.c_str(), "r");
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;
    ~HeadlessRun() {
        if (m_Pipe != nullptr) {
            pclose(m_Pipe);
        }
    }

    // What the program printed; a test failure (with its log) when it did not end well.
    std::string Report() {
        std::string out;
        if (m_Pipe == nullptr) {
            ADD_FAILURE() << "cannot start " << SKYHUB_PROGRAM;
            return out;
        }
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof(buffer), m_Pipe)) > 0;) {
            out.append(buffer, got);
        }
        const int status = pclose(m_Pipe);
        m_Pipe = nullptr;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed; its log:\n"
                                                                   << engine::ReadFile(m_Log).value_or("");
        return out;
    }

private:
    TempDir m_DataDir;
    std::filesystem::path m_Log;
    FILE* m_Pipe = nullptr;
};

} // namespace testsupport
