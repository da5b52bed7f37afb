#pragma once

namespace corvel::ui::manager {
class UIBasePanel;
}

// What the back key (Escape on the desktop) does to the open panels: the panel drawn on top goes,
// one per press, the way the player would close it.
namespace corvel::ui::backkey {

// The open panel drawn above the others in the dialog, tips and normal layers; null when none is.
manager::UIBasePanel* TopPanel();
// Whether the loading cover is up: the game is not there yet for the back key to act on.
bool LoadingCoverIsUp();
// Closes the top panel as its own close (or OK) button does, pressing it through the button so its
// sounds, motions and saves happen; a panel without one is closed through the panel manager.
// False when no panel was open.
bool CloseTopPanel();

} // namespace corvel::ui::backkey
