#pragma once

#include "app/CommandLine.h"

namespace engine {
class Window;
}

// The window opens as the player left it (size, maximised, fullscreen), unless the command line
// asks for a size for this run, and its shape is remembered when the game closes.
namespace windowplacement {

// Opens the window; false when it cannot be opened.
bool Open(engine::Window& window, const CommandLine& command);
// Writes the window's shape to the window settings; nothing for a run sized by --window, whose
// size is not the player's choice.
void Remember(const engine::Window& window, const CommandLine& command);

} // namespace windowplacement
