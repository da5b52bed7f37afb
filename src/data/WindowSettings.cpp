/*
 * Keeps the desktop window's state in a small JSON file. Load tests the file step by step, for
 * existence, kind and length, parsing and plausible size, and falls back to default values at the
 * first failure, so the caller gets usable settings either way. Save writes the current values
 * without those tests.
 */
#include "data/WindowSettings.h"

#include "data/DataFilePath.h"
#include "data/IOHelper.h"
#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int SmallestSide = 200;
// The file holds four small values; anything much larger is not ours.
constexpr std::uintmax_t LargestFileBytes = 4096;
constexpr int LargestSide = 16384;

bool Plausible(const WindowSettings& settings) {
    // Both bounds are inclusive and each side is judged alone: 200x16384 passes, 199x960 does not.
    auto fits = [](int side) { return side >= SmallestSide && side <= LargestSide; };
    return fits(settings.Width) && fits(settings.Height);
}

} // namespace

std::string WindowSettings::FilePath() {
    return DataFilePath::PersistentDataPath() + "/WindowSettings.json";
}

WindowSettings WindowSettings::Load() {
    const std::string path = FilePath();
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a path that cannot be examined
    // counts as no file.
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    // On failure file_size gives the largest uintmax_t, so an unreadable length is refused by the
    // same comparison.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > LargestFileBytes) {
        engine::LogWarning(engine::Concat(
            "window settings ", path, " are not a small regular file: the window opens at its default size"));
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string problem;
    std::optional<WindowSettings> loaded = engine::FromJsonText<WindowSettings>(text.str(), &problem);
    if (!loaded) {
        engine::LogWarning(engine::Concat("window settings ", path, " cannot be read (", problem,
                                          "): the window opens at its default size"));
        return {};
    }
    if (!Plausible(*loaded)) {
        engine::LogWarning(engine::Concat("window settings ", path, " hold a size of ", loaded->Width, "x",
                                          loaded->Height, ": the window opens at its default size"));
        WindowSettings settings;
        // Fullscreen does not depend on the size, so it is kept; Maximized goes back to its
        // default along with the size.
        settings.Fullscreen = loaded->Fullscreen;
        return settings;
    }
    return *loaded;
}

bool WindowSettings::Save() const {
    std::error_code error;
    // The error is not looked at; the result comes from WriteText alone.
    std::filesystem::create_directories(DataFilePath::PersistentDataPath(), error);
    return IOHelper::WriteText(FilePath(), IOHelper::SerializeJson(*this));
}
