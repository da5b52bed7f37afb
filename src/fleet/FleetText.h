#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fleet {

// Puts the arguments into the numbered places of a language text: "{0} took off" with "Skyhopper"
// gives "Skyhopper took off". Places without an argument stay as written.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

// Capitals of a UTF-8 text for the alphabets the game speaks with cases (Latin and Cyrillic);
// every other letter stays as it is.
std::string UpperCase(std::string_view text);

} // namespace fleet
