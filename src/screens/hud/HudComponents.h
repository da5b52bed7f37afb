#pragma once

// Makes the components of the game's screens (the HUD, the main screen's controller, the start
// scene and its privacy text) known to prefabs under their class names, with the UI framework's
// own. Safe to call more than once.
void RegisterHudComponents();
