#pragma once

namespace engine {

// Turns SIGTERM and SIGINT into a request to quit that the main loop sees (and then saves and
// exits as on any quit), and ignores SIGXFSZ so that a file-size limit makes a write fail, which
// is handled, instead of killing the game. Call once at start-up.
void InstallQuitSignals();

// The signal that asked to quit, or 0 when none did.
int QuitSignal();

} // namespace engine
