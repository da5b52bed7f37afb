#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fleet {

// Puts the arguments into the numbered places of a language text: "{0} took off" with "Skyhopper"
// gives "Skyhopper took off". Places without an argument stay as written.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

} // namespace fleet
