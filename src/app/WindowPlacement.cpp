/*
 * Turns the saved window settings into an open window at start-up and writes the window's final
 * shape back at the end. A size from the command line bypasses the saved settings in both
 * directions.
 */
#include "app/WindowPlacement.h"

#include "data/Settings.h"
#include "data/WindowSettings.h"
#include "engine/Window.h"

namespace windowplacement {

bool Open(engine::Window& window, const CommandLine& command) {
    // 0 sizes the multisampling (and the shadow map) for the window.
    const int multisamples = static_cast<int>(Settings::GetNumber("Graphics.Multisamples", 0.0));
    if (command.WindowSize) {
        return window.Open("Skyhub", command.WindowSize->first, command.WindowSize->second, multisamples);
    }
    const WindowSettings settings = WindowSettings::Load();
    if (!window.Open("Skyhub", settings.Width, settings.Height, multisamples)) {
        return false;
    }
    if (settings.Maximized) {
        window.Maximize();
    }
    window.SetFullscreen(settings.Fullscreen);
    return true;
}

void Remember(const engine::Window& window, const CommandLine& command) {
    // A closed window has no shape left to read, so this has to run while the window is still
    // open; otherwise the settings saved earlier stay as they are.
    if (command.WindowSize || !window.IsOpen()) {
        return;
    }
    WindowSettings settings;
    settings.Width = window.NormalSize().x;
    settings.Height = window.NormalSize().y;
    settings.Maximized = window.IsMaximized();
    settings.Fullscreen = window.IsFullscreen();
    settings.Save();
}

} // namespace windowplacement
