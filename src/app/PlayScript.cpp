/*
 * Reads a play script's text into a list of typed commands, and supplies the comparisons that
 * `expect save` lines name. Parse takes the text line by line, cuts off comments, splits the rest
 * with Words and lets LineReader turn the words into one Action. Meanwhile it adds up the script's
 * time, so that an `at` that would go backwards is refused before anything is played. The first
 * mistake ends the reading with its line number and reason. No state is kept between calls.
 */
#include "app/PlayScript.h"

#include "app/Simulation.h"

#include <SDL_keycode.h>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace playscript {

namespace {

// Used in both directions: ReadComparison looks up the spelling, ComparisonText the value. Whole
// words are compared, so "<" standing before "<=" does no harm.
constexpr std::array<std::pair<std::string_view, Comparison>, 6> Comparisons{{
    {"==", Comparison::Equal},
    {"!=", Comparison::NotEqual},
    {"<", Comparison::Less},
    {"<=", Comparison::LessOrEqual},
    {">", Comparison::Greater},
    {">=", Comparison::GreaterOrEqual},
}};

// The keys the game answers to, by the names a script uses.
constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 8> Keys{{
    {"Escape", SDLK_ESCAPE},
    {"F11", SDLK_F11},
    {"Plus", SDLK_PLUS},
    {"Minus", SDLK_MINUS},
    {"Left", SDLK_LEFT},
    {"Right", SDLK_RIGHT},
    {"Up", SDLK_UP},
    {"Down", SDLK_DOWN},
}};

// The match is exact, including case: "escape" is not found. The message for a bad `key` line
// repeats the names, so a key added to the table belongs there too.
std::optional<std::int32_t> KeyCode(std::string_view name) {
    for (const auto& [spelling, code] : Keys) {
        if (spelling == name) {
            return code;
        }
    }
    return std::nullopt;
}

// Runs of spaces and tabs count as one gap, and the carriage return is a separator so that files
// with Windows line ends read the same. There is no quoting: a word cannot contain a space.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) {
            return words;
        }
        // For the last word `end` may be npos; substr then takes the rest of the line, and the
        // next search from npos finds nothing, which ends the loop.
        std::size_t end = line.find_first_of(" \t\r", at);
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
}

// The number must fill the whole text, so "5x" and "+5" give nullopt, as does a value too large
// for the type.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // from_chars also accepts "inf" and "nan" for floating-point types; these are refused here so
    // that no coordinate or scale is ever infinite or not a number.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<Comparison> ReadComparison(std::string_view text) {
    for (const auto& [spelling, op] : Comparisons) {
        if (spelling == text) {
            return op;
        }
    }
    return std::nullopt;
}

std::optional<ReferencePoint> ReadPoint(std::string_view x, std::string_view y) {
    auto px = ReadNumber<float>(x);
    auto py = ReadNumber<float>(y);
    if (!px || !py) {
        return std::nullopt;
    }
    return ReferencePoint{*px, *py};
}

// One line's words into an action; nullopt with the reason on a mistake.
class LineReader {
public:
    // The list must hold at least one word, as Read looks at the first without checking. Parse
    // skips lines without words before it gets here.
    explicit LineReader(std::vector<std::string> words) : m_Words(std::move(words)) {}

    std::optional<Action> Read(std::string& reason) {
        const std::string& name = m_Words[0];
        // The number of words after the command's name. The branches test it before they index
        // m_Words, which keeps short lines from reading past the end.
        const std::size_t count = m_Words.size() - 1;
        auto fail = [&reason](std::string text) -> std::optional<Action> {
            reason = std::move(text);
            return std::nullopt;
        };
        if (name == "at" || name == "wait") {
            auto seconds = count == 1 ? ParseDuration(m_Words[1]) : std::nullopt;
            if (!seconds) {
                return fail(name + " needs one time, like 5s, 2m or 1.5h");
            }
            return name == "at" ? Action(At{*seconds}) : Action(Wait{*seconds});
        }
        if (name == "tap") {
            // The word count alone tells the two forms apart: "tap 540" is an object path, "tap
            // 540 960" a point.
            if (count == 1) {
                return TapObject{m_Words[1]};
            }
            auto point = count == 2 ? ReadPoint(m_Words[1], m_Words[2]) : std::nullopt;
            if (!point) {
                return fail("tap needs an object path or X Y on the 1080 x 1920 canvas");
            }
            return TapPoint{*point};
        }
        if (name == "drag") {
            auto from = count >= 4 ? ReadPoint(m_Words[1], m_Words[2]) : std::nullopt;
            auto to = count >= 4 ? ReadPoint(m_Words[3], m_Words[4]) : std::nullopt;
            // With six or more words after the name the default is taken here, and the count test
            // below refuses the line.
            std::optional<double> seconds = count == 5 ? ParseDuration(m_Words[5]) : DefaultDragSeconds;
            if (!from || !to || !seconds || count > 5) {
                return fail("drag needs X1 Y1 X2 Y2 and may end with a time");
            }
            return Drag{*from, *to, *seconds};
        }
        if (name == "wheel") {
            auto notches = count == 1 ? ReadNumber<float>(m_Words[1]) : std::nullopt;
            if (!notches) {
                return fail("wheel needs a number of notches (negative pinches in)");
            }
            return Wheel{*notches};
        }
        if (name == "key") {
            std::optional<std::int32_t> code = count == 1 ? KeyCode(m_Words[1]) : std::nullopt;
            if (!code) {
                return fail("key needs one of Escape, F11, Plus, Minus, Left, Right, Up, Down");
            }
            return Key{*code};
        }
        if (name == "part") {
            std::array<std::optional<std::int32_t>, 3> numbers;
            // With a wrong count the loop never runs, so the numbers stay empty and the one test
            // below reports both kinds of mistake.
            for (std::size_t i = 0; i < numbers.size() && count == 3; ++i) {
                numbers[i] = ReadNumber<std::int32_t>(m_Words[i + 1]);
            }
            if (!numbers[0] || !numbers[1] || !numbers[2]) {
                return fail("part needs MODULE ID INDEX, three whole numbers");
            }
            return TapPart{*numbers[0], *numbers[1], *numbers[2]};
        }
        if (name == "open") {
            if (count == 0) {
                return fail("open needs a panel name");
            }
            // The words after the panel's name are passed on unread; "open" with just a name gives
            // an empty list.
            return Open{m_Words[1], {m_Words.begin() + 2, m_Words.end()}};
        }
        if (name == "expect") {
            return ReadExpect(reason);
        }
        if (name == "until") {
            std::optional<double> seconds = count == 3 ? ParseDuration(m_Words[3]) : DefaultUntilSeconds;
            // The count is tested before m_Words[2] is looked at. A time that ParseDuration
            // refuses leaves `seconds` empty and fails the line too, rather than falling back to
            // the default.
            if ((count != 2 && count != 3) || (m_Words[2] != "visible" && m_Words[2] != "hidden") ||
                !seconds) {
                return fail("until needs PATH visible|hidden and may end with the longest wait");
            }
            return Until{m_Words[1], m_Words[2] == "visible", *seconds};
        }
        if (name == "shot") {
            if (count != 1) {
                return fail("shot needs one file name");
            }
            return Shot{m_Words[1]};
        }
        if (name == "language") {
            auto number = count == 1 ? ReadNumber<std::int32_t>(m_Words[1]) : std::nullopt;
            if (!number || *number < 0) {
                return fail("language needs a system-language number (10 English, 40 Chinese...)");
            }
            return Language{*number};
        }
        if (name == "speed") {
            auto scale = count == 1 ? ReadNumber<float>(m_Words[1]) : std::nullopt;
            if (!scale || !(*scale > 0.0f)) {
                return fail("speed needs a number above 0");
            }
            return Speed{*scale};
        }
        if (name == "quit") {
            if (count != 0) {
                return fail("quit takes nothing after it");
            }
            return Quit{};
        }
        return fail("unknown command \"" + name + "\"");
    }

private:
    std::optional<Action> ReadExpect(std::string& reason) {
        const std::size_t count = m_Words.size() - 1;
        // This form is tried first, so "save" directly after expect always means the save: "expect
        // save visible" is refused, not read as an object path.
        if (count >= 1 && m_Words[1] == "save") {
            // expect save KEY... OP VALUE
            const std::size_t size = m_Words.size();
            // The key can be several words long, so the operator and number are found from the
            // end. "expect save level 7 1 0 >= 2" has 8 words: the operator is word 6 counting
            // from 0, the number word 7, and the key the four between. Five words is the least
            // that leaves room for a key.
            std::optional<Comparison> op = size >= 5 ? ReadComparison(m_Words[size - 2]) : std::nullopt;
            std::optional<engine::Decimal> value =
                op ? engine::Decimal::Parse(m_Words[size - 1]) : std::nullopt;
            // Without an operator no value is parsed, so this one test covers both.
            if (!value) {
                reason = "expect save needs KEY OP NUMBER, OP one of == != < <= > >=";
                return std::nullopt;
            }
            return ExpectSave{{m_Words.begin() + 2, m_Words.end() - 2}, *op, *value};
        }
        if (count == 2 && (m_Words[2] == "visible" || m_Words[2] == "hidden")) {
            return ExpectObject{m_Words[1], m_Words[2] == "visible"};
        }
        reason = "expect needs PATH visible|hidden or save KEY OP NUMBER";
        return std::nullopt;
    }

    std::vector<std::string> m_Words;
};

std::string Trimmed(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

// to_chars writes the shortest text that reads back as the same number, so 90.0 becomes "90s" and
// 2.5 becomes "2.5s".
std::string SecondsText(double seconds) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, error == std::errc() ? end : text) + "s";
}

} // namespace

std::optional<Script> Parse(std::string_view text, Error& error) {
    Script script;
    // The earliest moment each line can start: what the waits and `at`s before it add up to.
    double reached = 0.0;
    int line = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches the file.
        ++line;
        std::size_t newline = text.find('\n');
        std::string_view raw = text.substr(0, newline);
        // The last line may lack a newline. Text is then emptied explicitly, because npos + 1 is 0
        // and the same line would be read again forever.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        std::string_view code = raw.substr(0, raw.find('#'));
        std::vector<std::string> words = Words(code);
        if (words.empty()) {
            continue;
        }
        std::string reason;
        std::optional<Action> action = LineReader(std::move(words)).Read(reason);
        if (!action) {
            error = {line, std::move(reason)};
            return std::nullopt;
        }
        // An `at` sets the clock, while waits and drags add to it: after "wait 5s" and a drag of
        // 0.3 seconds, "at 5s" is refused and "at 6s" moves the clock to 6. An `at` equal to the
        // time reached is allowed. `until` adds nothing, since it may end at once.
        if (const auto* at = std::get_if<At>(&*action)) {
            if (at->Seconds < reached) {
                error = {line, "at " + SecondsText(at->Seconds) +
                                   " goes back in time: the lines before reach " + SecondsText(reached)};
                return std::nullopt;
            }
            reached = at->Seconds;
        } else if (const auto* wait = std::get_if<Wait>(&*action)) {
            reached += wait->Seconds;
        } else if (const auto* drag = std::get_if<Drag>(&*action)) {
            reached += drag->Seconds;
        }
        // The text comes from `code`, not from the words, which have been moved into the
        // LineReader; the spacing between words is kept as written.
        script.Commands.push_back({line, Trimmed(code), std::move(*action)});
    }
    return script;
}

// Gives code outside this namespace block the same strict reading as the commands: "2.5" is
// refused because the reading stops at the point.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    return ReadNumber<std::int32_t>(text);
}

// Each enumerator returns from its own case; the false at the end is reached only by a value that
// is none of them.
bool Compare(const engine::Decimal& value, Comparison op, const engine::Decimal& wanted) {
    switch (op) {
    case Comparison::Equal:
        return value == wanted;
    case Comparison::NotEqual:
        return value != wanted;
    case Comparison::Less:
        return value < wanted;
    case Comparison::LessOrEqual:
        return value <= wanted;
    case Comparison::Greater:
        return value > wanted;
    case Comparison::GreaterOrEqual:
        return value >= wanted;
    }
    return false;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view ComparisonText(Comparison op) {
    for (const auto& [text, value] : Comparisons) {
        if (value == op) {
            return text;
        }
    }
    return "?";
}

} // namespace playscript
