#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the program was asked to do.
struct CommandLine {
    bool ShowHelp = false;
    bool Headless = false;
    std::optional<std::string> DataDir;
    std::optional<std::int32_t> Language;
    std::optional<std::uint64_t> Seed;
    std::optional<double> SimulateSeconds;
    float Speed = 1.0f;
    bool SkipTutorial = false;
    // --autoplay greedy: a player inside the headless run takes the best affordable actions.
    bool Autoplay = false;
    bool ReportJson = false;
    std::optional<std::string> ScreenshotFile;
    // The debug tools may open (always so in a debug build).
    bool Debug = false;
    // --setting KEY=VALUE overrides, in order: a dotted settings path and its value as JSON
    // (a number, true/false, a quoted string) or, when it is not JSON, as plain text.
    std::vector<std::pair<std::string, std::string>> SettingOverrides;
    std::optional<double> ScreenshotAfterSeconds;
    std::optional<std::string> PlayFile;
    std::optional<std::string> ShotFolder;
    // --window WxH: the window's size in pixels for this run (the remembered size otherwise).
    std::optional<std::pair<int, int>> WindowSize;

    static constexpr double DefaultScreenshotAfterSeconds = 2.0;
};

// Parses the arguments (without the program name). On a mistake returns nullopt and puts the
// reason in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// "990x560" as a width and a height, each from 1 to 16384; nullopt otherwise.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

// The text of --help.
std::string HelpText();
