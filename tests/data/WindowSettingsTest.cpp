/*
 * Saves window settings and loads them back, then feeds Load damaged files to check that it falls
 * back to default values and writes a log line. Both tests work on the one path that
 * WindowSettings::FilePath() gives, so what a test puts there is what its next Load finds.
 */
#include "data/WindowSettings.h"

#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class WindowSettingsTest : public testsupport::GameTest {
protected:
    void WriteFile(std::string_view text) const {
        std::ofstream(WindowSettings::FilePath(), std::ios::binary) << text;
    }
};

TEST_F(WindowSettingsTest, TheShapeOfTheWindowComesBackAsItWasLeft) {
    // Nothing has been saved in this test yet, so Load has to supply the defaults.
    EXPECT_EQ(WindowSettings::Load().Width, WindowSettings{}.Width);
    WindowSettings left;
    left.Width = 1920;
    left.Height = 1080;
    left.Maximized = true;
    left.Fullscreen = true;
    ASSERT_TRUE(left.Save());
    const WindowSettings back = WindowSettings::Load();
    EXPECT_EQ(back.Width, 1920);
    EXPECT_EQ(back.Height, 1080);
    EXPECT_TRUE(back.Maximized);
    EXPECT_TRUE(back.Fullscreen);
    // Beside the save folder, never inside it.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "WindowSettings.json"));
}

TEST_F(WindowSettingsTest, AFileThatCannotBeTrustedGivesTheDefaultWindowWithALogLine) {
    struct Case {
        const char* Name;
        std::string Text;
        bool KeepsFullscreen;
    };
    // Settings are judged separately: the width of 3 brings back the default size, yet Fullscreen
    // from that file is kept. The last case is valid JSON after 8192 spaces, so its length is what
    // gets it refused.
    const Case cases[] = {
        {"not JSON", "{\"Width\": 9", false},
        {"a size of the wrong kind", R"({"Width": "wide", "Height": 600})", false},
        {"a window too small to use", R"({"Width": 3, "Height": 600, "Fullscreen": true})", true},
        {"a window larger than any screen", R"({"Width": 900, "Height": 99999})", false},
        {"too large a file", std::string(8192, ' ') + "{}", false},
    };
    for (const Case& c : cases) {
        WriteFile(c.Text);
        testsupport::LogCapture log;
        const WindowSettings loaded = WindowSettings::Load();
        EXPECT_EQ(loaded.Width, WindowSettings{}.Width) << c.Name;
        EXPECT_EQ(loaded.Height, WindowSettings{}.Height) << c.Name;
        EXPECT_EQ(loaded.Fullscreen, c.KeepsFullscreen) << c.Name;
        EXPECT_TRUE(log.Contains("window settings")) << c.Name;
    }
    std::filesystem::remove(WindowSettings::FilePath());
    // A directory now takes the file's name, so the path exists but is no regular file.
    std::filesystem::create_directory(WindowSettings::FilePath());
    testsupport::LogCapture log;
    EXPECT_EQ(WindowSettings::Load().Width, WindowSettings{}.Width);
    EXPECT_TRUE(log.Contains("not a small regular file"));
}

} // namespace
