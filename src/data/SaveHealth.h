#pragma once

#include <string>
#include <string_view>

// What happened to the save files this run: writes that failed, files restored from their backup.
// Read by the headless run for its exit status and by the game screen to tell the player.
// Safe to use from the background save writer.
class SaveHealth {
public:
    static void NoteWriteFailed(std::string_view path);
    static void NoteWritten(std::string_view path);
    static void NoteRestored();

    // Writes that failed this run, whether or not a later write of the same file succeeded.
    static int FailedWrites();

    // The language key of a notice the player has not seen yet ("UI_SaveRestored",
    // "UI_SaveFailed"), or empty; taking it clears it. A failure is only told once until a write
    // of that file succeeds again.
    static std::string TakeNotice();

    // Back to a clean run (tests).
    static void Reset();

    static constexpr std::string_view RestoredNotice = "UI_SaveRestored";
    static constexpr std::string_view FailedNotice = "UI_SaveFailed";
};
