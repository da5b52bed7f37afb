#pragma once

#include "engine/Decimal.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A play script: a plain text file of commands, one a line, that drives the game the way a player
// would (taps, drags, panels) and checks what it shows and saves. docs/PlayScripts.md describes
// the format; ScriptRunner plays it.
namespace playscript {

// A point of the 1080 x 1920 reference canvas, measured from its top-left corner.
using ReferencePoint = glm::vec2;
inline constexpr glm::vec2 ReferenceSize{1080.0f, 1920.0f};

struct At {
    double Seconds = 0.0;
};
struct Wait {
    double Seconds = 0.0;
};
struct TapObject {
    std::string Path;
};
struct TapPoint {
    ReferencePoint Point;
};
struct Drag {
    ReferencePoint From, To;
    double Seconds = 0.0;
};
struct Wheel {
    float Notches = 0.0f;
};
// A key pressed and let go: the keyboard's SDL key code.
struct Key {
    std::int32_t Code = 0;
};
struct TapPart {
    std::int32_t Module = 0, Id = 0, Index = 0;
};
struct Open {
    std::string Panel;
    std::vector<std::string> Arguments;
};
struct ExpectObject {
    std::string Path;
    bool Visible = true;
};
enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
struct ExpectSave {
    // The key's words: {"gold"} or {"level", "7", "1", "0"}.
    std::vector<std::string> Key;
    Comparison Op = Comparison::Equal;
    engine::Decimal Value;
};
// Waits until the object shows (or hides), failing after Seconds.
struct Until {
    std::string Path;
    bool Visible = true;
    double Seconds = 0.0;
};
struct Shot {
    std::string File;
};
struct Language {
    std::int32_t Number = 0;
};
struct Speed {
    float Scale = 1.0f;
};
struct Quit {};

using Action = std::variant<At, Wait, TapObject, TapPoint, Drag, Wheel, Key, TapPart, Open, ExpectObject,
                            ExpectSave, Until, Shot, Language, Speed, Quit>;

struct Command {
    // 1-based line in the file.
    int Line = 0;
    // The line as written, without its comment, for messages.
    std::string Text;
    Action Do;
};

struct Script {
    std::vector<Command> Commands;
};

struct Error {
    int Line = 0;
    std::string Reason;
};

inline constexpr double DefaultDragSeconds = 0.3;
inline constexpr double DefaultUntilSeconds = 30.0;

// Reads a script. Besides the grammar it refuses an `at` earlier than the time the lines before
// it already reach. On a mistake returns nullopt with the first bad line in `error`.
std::optional<Script> Parse(std::string_view text, Error& error);

// A whole number written in a script ("-3", "42"); nullopt for anything else.
std::optional<std::int32_t> WholeNumber(std::string_view text);

bool Compare(const engine::Decimal& value, Comparison op, const engine::Decimal& wanted);
std::string_view ComparisonText(Comparison op);

} // namespace playscript
