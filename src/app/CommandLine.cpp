/*
 * Turns the program's arguments into a CommandLine, or into one sentence saying why they are
 * refused, and holds the help text. ParseCommandLine walks the arguments once and fills the fields
 * option by option. Which options go together is tested after the whole list has been read, so
 * --simulate may come before --headless. Numbers go through ParseNumber, window sizes through
 * ParseWindowSize and durations through ParseDuration. Nothing is carried out here, and the first
 * mistake found ends the parse.
 */
#include "app/CommandLine.h"

#include "app/Simulation.h"

#include <charconv>
#include <string_view>

namespace {

// Succeeds only when the number takes up the whole text: from_chars stops at the first character
// it cannot use, so "12x" leaves `end` before the x and is refused. Leading spaces and a plus sign
// are refused too, as is a minus sign for unsigned types. `out` may have been written even when
// the result is false ("12x" stores 12), so callers must not use it then.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

// Splits at the first lower-case x: "990x560" gives 990 and 560, while "1x2x3" leaves "2x3" for
// the height, which is refused.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    constexpr int Largest = 16384;
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    // The npos test has to come first: npos + 1 wraps to 0, so the height would be read from the
    // whole text. ParseNumber accepts negative numbers for an int, hence the lower bounds.
    if (cross == std::string_view::npos || !ParseNumber(text.substr(0, cross), width) ||
        !ParseNumber(text.substr(cross + 1), height) || width < 1 || height < 1 || width > Largest ||
        height > Largest) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

// Repeating an option keeps its last value, except --setting, which adds an entry each time.
// --help is only recorded here: later mistakes and the checks after the loop still apply.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves the loop's own index on, so the value is not read again as an option. Whatever
        // comes next is taken, even if it begins with dashes. `option` stays bound to the option's
        // name, which the messages rely on.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        // Returns nullopt itself, so a branch can set the message and leave in one statement.
        auto bad = [&](const std::string& text) {
            error = "bad value for " + option + ": " + text;
            return std::nullopt;
        };
        if (option == "--help" || option == "-h") {
            command.ShowHelp = true;
        } else if (option == "--headless") {
            command.Headless = true;
        } else if (option == "--skip-tutorial") {
            command.SkipTutorial = true;
        } else if (option == "--debug") {
            command.Debug = true;
        } else if (option == "--data-dir" || option == "--language" || option == "--seed" ||
                   option == "--simulate" || option == "--speed" || option == "--report" ||
                   option == "--screenshot" || option == "--after" || option == "--setting" ||
                   option == "--play" || option == "--shots" || option == "--autoplay" ||
                   option == "--window") {
            // The listed options share this one fetch of their value. A name added to the list
            // above also needs its own branch below, or it falls through to the last one and is
            // read as --after.
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            if (option == "--data-dir") {
                command.DataDir = *text;
            } else if (option == "--language") {
                std::int32_t language = 0;
                if (!ParseNumber(*text, language)) {
                    return bad(*text);
                }
                command.Language = language;
            } else if (option == "--seed") {
                // Unsigned, so a seed with a minus sign is refused.
                std::uint64_t seed = 0;
                if (!ParseNumber(*text, seed)) {
                    return bad(*text);
                }
                command.Seed = seed;
            } else if (option == "--simulate") {
                command.SimulateSeconds = ParseDuration(*text);
                if (!command.SimulateSeconds) {
                    return bad(*text);
                }
            } else if (option == "--speed") {
                // Written as !(x > 0) so that "nan", which from_chars reads as a number, is
                // refused along with zero and negative speeds.
                if (!ParseNumber(*text, command.Speed) || !(command.Speed > 0.0f)) {
                    return bad(*text);
                }
            } else if (option == "--report") {
                if (*text != "json" && *text != "text") {
                    return bad(*text);
                }
                command.ReportJson = *text == "json";
            } else if (option == "--setting") {
                // Only the first equals sign splits, so "A.B=x=y" gives the key "A.B" and the
                // value "x=y". An empty value is accepted, an empty key is not.
                const std::size_t equals = text->find('=');
                if (equals == std::string::npos || equals == 0) {
                    return bad(*text);
                }
                command.SettingOverrides.emplace_back(text->substr(0, equals), text->substr(equals + 1));
            } else if (option == "--screenshot") {
                command.ScreenshotFile = *text;
            } else if (option == "--play") {
                command.PlayFile = *text;
            } else if (option == "--shots") {
                command.ShotFolder = *text;
            } else if (option == "--autoplay") {
                if (*text != "greedy") {
                    return bad(*text);
                }
                command.Autoplay = true;
            } else if (option == "--window") {
                command.WindowSize = ParseWindowSize(*text);
                if (!command.WindowSize) {
                    return bad(*text);
                }
            } else {
                double after = 0.0;
                if (!ParseNumber(*text, after) || after < 0) {
                    return bad(*text);
                }
                command.ScreenshotAfterSeconds = after;
            }
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    // From here the options are checked against each other, and the order decides which message is
    // given when several rules are broken. Past this check a set SimulateSeconds implies Headless.
    if (command.SimulateSeconds && !command.Headless) {
        error = "--simulate runs without a window: add --headless";
        return std::nullopt;
    }
    if (command.Headless && !command.SimulateSeconds && !command.PlayFile) {
        error = "--headless needs --simulate DURATION or --play FILE";
        return std::nullopt;
    }
    // Testing the duration alone covers both options the message names, because a duration without
    // --headless has already been refused.
    if (command.Autoplay && !command.SimulateSeconds) {
        error = "--autoplay plays a headless run: add --headless --simulate DURATION";
        return std::nullopt;
    }
    if (command.Autoplay && command.PlayFile) {
        error = "--autoplay and --play both drive the game: choose one";
        return std::nullopt;
    }
    if (command.Headless && command.ScreenshotFile) {
        error = "--screenshot draws a window: leave out --headless";
        return std::nullopt;
    }
    if (command.PlayFile && command.ScreenshotAfterSeconds) {
        error = "with --play the screenshot is taken when the script ends: leave out --after";
        return std::nullopt;
    }
    if (command.WindowSize && command.Headless) {
        error = "--window sizes the game's window: leave out --headless";
        return std::nullopt;
    }
    if (command.ShotFolder && !command.PlayFile) {
        error = "--shots is where a play script's shot lines write: add --play FILE";
        return std::nullopt;
    }
    return command;
}

// The raw string keeps line breaks and quotes as typed; a closing bracket directly followed by a
// double quote inside it would end it early. The parser does not read this text, so a changed
// option has to be changed here as well, and the 2 seconds given for --after repeat
// DefaultScreenshotAfterSeconds.
std::string HelpText() {
    return R"(Skyhub — build and run your own airport.

Play:
  skyhub [--data-dir DIR] [--language N] [--seed N] [--setting KEY=VALUE]... [--debug] [--skip-tutorial]
Run the airport without a window and report what happened:
  skyhub --headless --simulate DURATION [--speed N] [--skip-tutorial] [--autoplay greedy]
         [--report json] [--data-dir DIR]
Save a picture of the game and exit:
  skyhub --screenshot FILE [--after SECONDS] [--window WxH] [--data-dir DIR]
Drive the game from a play script (docs/PlayScripts.md), headless, in a window, or for a picture:
  skyhub --headless [--simulate DURATION] --play FILE [--report json] [--skip-tutorial]
  skyhub --play FILE [--shots DIR] [--screenshot FILE] [--skip-tutorial]

Options:
  --data-dir DIR      where saves live (default $XDG_DATA_HOME/skyhub, else ~/.local/share/skyhub);
                      the save files are in DIR/Save/
  --language N        show the game in the language with this system-language number
                      (10 English, 40 Chinese, 41 traditional Chinese, 22 Japanese, 30 Russian,
                      14 French, 15 German, 21 Italian, 28 Portuguese, 34 Spanish)
  --seed N            make the run's random choices repeatable; a headless run then gives the
                      same report for the same save, seed and duration
  --headless          no window, no sound (with --simulate)
  --simulate DURATION simulate this long: 90s, 10m, 2h; the game then saves as on quit
  --speed N           run the simulated airport N times faster (time scale)
  --skip-tutorial     mark the tutorial as done before the game starts
  --autoplay greedy   a player plays the simulated run (skipping the tutorial): free chests,
                      tasks, planes on the timetable, routes, and the purchase that adds the
                      most income per gold; the report gains its timeline
  --report json|text  the summary as one JSON object on stdout (default text)
  --screenshot FILE   render the game, write a PNG and exit
  --after SECONDS     how long to play before the screenshot (default 2)
  --setting KEY=VALUE override one value of resources/Settings.json for this run (repeatable),
                      e.g. --setting Platform.ShowVideos=false, --setting NetworkTime.Url=""
  --debug             allow the debug tools
  --play FILE         run the play script FILE: headless until it ends (or for DURATION with
                      --simulate), in a window while you watch, or up to the --screenshot;
                      exit status 2 for a script with a mistake, 1 when a line fails
  --shots DIR         where the script's shot lines write their pictures (default: here)
  --window WxH        open the window at this size in pixels, e.g. --window 1920x1080 (without
                      it the window opens at the size it had when the game last closed)
  --help              this text
)";
}
