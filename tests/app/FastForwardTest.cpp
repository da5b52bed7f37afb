#include "engine/Resources.h"
#include "support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

// The start-up fast-forward of a grown airport runs on fixed frames without drawing, so a window
// (however slowly it draws) goes through exactly the frames of a headless run.

namespace {

namespace fs = std::filesystem;

// Waits out the warm-up behind and after the loading cover, then quits.
constexpr const char* UntilTheMainScreen = R"(at 1s
until Canvas/LoadLayer/UILoadingPanel hidden 60s
wait 8s
quit
)";

// The frames the program says its fast-forward took; nullopt (with the log in the failure) when it
// did not say.
std::optional<long> FastForwardFrames(const std::string& mode) {
    testsupport::TempDir folder;
    fs::copy(fs::path(SKYHUB_SOURCE_DIR) / "tests/fixtures/scene_busy/Save", folder.Path() / "Save",
             fs::copy_options::recursive);
    const fs::path script = folder.Path() / "until-main-screen.txt";
    std::ofstream(script) << UntilTheMainScreen;
    const fs::path log = folder.Path() / "log";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" SKYHUB_PROGRAM "' " +
                                mode + " --skip-tutorial --seed 3 --data-dir '" + folder.Path().string() +
                                "' --play '" + script.string() + "' >/dev/null 2>'" + log.string() + "'";
    const int status = std::system(command.c_str());
    const std::string text = engine::ReadFile(log).value_or("");
    EXPECT_EQ(status, 0) << mode << ":\n" << text;
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("the start-up fast-forward took ([0-9]+) frames"))) {
        ADD_FAILURE() << mode << " never finished the fast-forward:\n" << text;
        return std::nullopt;
    }
    return std::stol(match[1].str());
}

TEST(StartUpFastForward, TakesTheSameFramesHeadlessAndInAWindow) {
    const std::optional<long> headless = FastForwardFrames("--headless");
    const std::optional<long> window = FastForwardFrames("");
    ASSERT_TRUE(headless && window);
    EXPECT_GT(*headless, 0);
    EXPECT_EQ(*window, *headless);
}

} // namespace
