/*
 * Checks how an argument list becomes a CommandLine or a reason for refusing it. The tests go
 * through the Parse helper, which lets a test that expects success leave out the error text. Valid
 * lists are checked field by field, while faulty ones need only yield no result and some reason.
 * Durations and the help text are tested directly, apart from the option parsing.
 */
#include "app/CommandLine.h"

#include "app/Simulation.h"

#include <gtest/gtest.h>

namespace {

// ParseCommandLine needs a string to write its reason to, so without a caller's string the reason
// goes to a local one and is dropped.
std::optional<CommandLine> Parse(std::vector<std::string> arguments, std::string* error = nullptr) {
    std::string ignored;
    return ParseCommandLine(arguments, error ? *error : ignored);
}

} // namespace

TEST(CommandLine, ReadsEveryOption) {
    auto command =
        Parse({"--headless", "--data-dir", "/tmp/x", "--simulate", "10m", "--skip-tutorial", "--report",
               "json", "--speed", "4", "--seed", "7", "--language", "40", "--autoplay", "greedy"});
    // Stops the test here on a refused list, because the lines below dereference the result.
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->Headless);
    EXPECT_EQ(command->DataDir, "/tmp/x");
    // 10m is 10 x 60 = 600 seconds.
    EXPECT_EQ(command->SimulateSeconds, 600.0);
    EXPECT_TRUE(command->SkipTutorial);
    EXPECT_TRUE(command->ReportJson);
    EXPECT_FLOAT_EQ(command->Speed, 4.0f);
    EXPECT_EQ(command->Seed, 7u);
    EXPECT_EQ(command->Language, 40);
    EXPECT_TRUE(command->Autoplay);

    auto screenshot = Parse({"--screenshot", "shot.png", "--after", "1.5"});
    ASSERT_TRUE(screenshot);
    EXPECT_EQ(screenshot->ScreenshotFile, "shot.png");
    EXPECT_EQ(screenshot->ScreenshotAfterSeconds, 1.5);
    EXPECT_TRUE(Parse({})->ScreenshotFile == std::nullopt);
    auto wide = Parse({"--screenshot", "wide.png", "--window", "990x560"});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->WindowSize, (std::pair{990, 560}));

    // A play script runs headless until it ends, or in a window with its pictures in a folder.
    auto headless = Parse({"--headless", "--play", "flow.txt"});
    ASSERT_TRUE(headless);
    EXPECT_EQ(headless->PlayFile, "flow.txt");
    // With a play script the run length stays unset, so --headless is accepted here without
    // --simulate.
    EXPECT_FALSE(headless->SimulateSeconds);
    auto window =
        Parse({"--play", "flow.txt", "--shots", "pictures", "--screenshot", "end.png", "--skip-tutorial"});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ShotFolder, "pictures");
    EXPECT_TRUE(window->SkipTutorial);
}

TEST(CommandLine, RejectsMistakesWithAReason) {
    // Each row should break one rule only. The loop below accepts whatever reason comes back, so a
    // row with a second mistake would still pass after the rule it stands for was lost.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--simulate", "5s"},                      // needs --headless
        {"--headless"},                            // needs --simulate
        {"--headless", "--simulate", "5 minutes"}, // bad duration
        {"--headless", "--simulate"},              // missing value
        {"--seed", "-1"},
        {"--language", "x"},
        {"--speed", "0"},
        {"--report", "xml"},
        {"--fly"},
        {"--play"},                                               // missing value
        {"--play", "a.txt", "--after", "3"},                      // the picture comes at the script's end
        {"--shots", "pictures"},                                  // only for a script's shot lines
        {"--headless", "--play", "a.txt", "--screenshot", "x"},   // no window to draw
        {"--headless", "--simulate", "5m", "--autoplay", "lazy"}, // one kind of player
        {"--autoplay", "greedy"},                                 // plays a headless run
        {"--headless", "--play", "a.txt", "--simulate", "5m", "--autoplay", "greedy"}, // two drivers
        {"--window", "990"},
        {"--window", "0x560"},
        {"--window", "990x560x2"},
        {"--window", "x560"},
        {"--headless", "--play", "a.txt", "--window", "990x560"},
    };
    for (const auto& arguments : mistakes) {
        std::string error;
        // The failure message takes the first argument, so a row must not be empty.
        EXPECT_FALSE(Parse(arguments, &error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, DurationsTakeSecondsMinutesAndHours) {
    struct Case {
        const char* Text;
        std::optional<double> Seconds;
    };
    // A bare number counts as seconds, and fractions work: 1.5h is 1.5 x 3600 = 5400. A unit
    // without a number, a negative value or an unknown unit gives no duration.
    const Case cases[] = {{"90s", 90.0},       {"10m", 600.0},        {"2h", 7200.0},
                          {"1.5h", 5400.0},    {"45", 45.0},          {"", std::nullopt},
                          {"h", std::nullopt}, {"-5s", std::nullopt}, {"5d", std::nullopt}};
    for (const auto& testCase : cases) {
        // Compares whole optionals, so a refused text must give nullopt; a result of 0 seconds
        // would fail.
        EXPECT_EQ(ParseDuration(testCase.Text), testCase.Seconds) << testCase.Text;
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    // A new option has to be added to this list by hand, or the test will not notice that the help
    // text leaves it out.
    for (const char* option :
         {"--data-dir", "--language", "--seed", "--headless", "--simulate", "--speed", "--skip-tutorial",
          "--report", "--screenshot", "--after", "--play", "--shots", "--autoplay", "--window", "--help"}) {
        EXPECT_NE(HelpText().find(option), std::string::npos) << option;
    }
}
