#pragma once

#include <string>
#include <string_view>
#include <vector>

// The panels a play script opens by name (`open PANEL [ARG]`), each the way the game itself opens
// it: the upgrade panel as a tap on the facility or a "go now" button does, the others through the
// handler of the main screen's button. A panel whose asset is not in the game yet shows the short
// notice, as its button does.
namespace scriptpanels {

// Whether `open PANEL ARGS` names a panel with fitting arguments; the reason when not.
bool CanOpen(std::string_view panel, const std::vector<std::string>& arguments, std::string& reason);
// Opens it in the running game; false with the reason when the screen it belongs to is not up.
bool Open(std::string_view panel, const std::vector<std::string>& arguments, std::string& reason);

} // namespace scriptpanels
