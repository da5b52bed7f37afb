/*
 * Holds the persistent folder and the save folder derived from it in one function-local static,
 * filled from the environment on first use and replaced by SetPersistentDataPath.
 */
#include "data/DataFilePath.h"

#include <cstdlib>

namespace {

std::string DefaultPersistentDataPath() {
    // A variable that is set but empty counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::string(dataHome) + "/skyhub";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/skyhub";
    }
    return "skyhub-data";
}

struct Paths {
    std::string Persistent = DefaultPersistentDataPath();
    // Members initialise in declaration order, so Persistent must stay above Save.
    std::string Save = Persistent + "/Save/";
};

Paths& CurrentPaths() {
    static Paths paths;
    return paths;
}

} // namespace

void DataFilePath::SetPersistentDataPath(std::string folder) {
    Paths& paths = CurrentPaths();
    paths.Persistent = std::move(folder);
    paths.Save = paths.Persistent + "/Save/";
}

const std::string& DataFilePath::PersistentDataPath() {
    return CurrentPaths().Persistent;
}

const std::string& DataFilePath::SavePathBase() {
    return CurrentPaths().Save;
}
