#pragma once

#include <string>

// Writes save files off the frame loop: the frame hands over the text and goes on, one background
// thread writes it atomically (data/AtomicFile.h). A newer text for a file replaces one still
// waiting, and files are written in the order they were first queued. Results go to SaveHealth.
class SaveWriter {
public:
    // Queues the text for the file; returns at once.
    static void WriteLater(std::string path, std::string text);
    // Writes now, after whatever is queued for that file (so an older text never lands last).
    // False when the write failed.
    static bool WriteNow(const std::string& path, const std::string& text);
    // Waits until everything queued is written.
    static void Flush();
};
