#pragma once

#include "engine/JsonReflect.h"

#include <optional>
#include <string>
#include <tuple>

// How the desktop window was left: its size, whether it was maximised or fullscreen. Kept in its
// own file beside the save folder, not in the save: it belongs to this machine, not to the airport.
struct WindowSettings {
    int Width = 540;
    int Height = 960;
    bool Maximized = false;
    bool Fullscreen = false;

    static constexpr auto JsonFields() {
        return std::tuple{JSON_FIELD(WindowSettings, Width), JSON_FIELD(WindowSettings, Height),
                          JSON_FIELD(WindowSettings, Maximized), JSON_FIELD(WindowSettings, Fullscreen)};
    }

    // PersistentDataPath()/WindowSettings.json.
    static std::string FilePath();
    // The remembered settings; the defaults when there is no file, and (with a log line) when the
    // file cannot be read or holds a size no window can have.
    static WindowSettings Load();
    bool Save() const;
};
