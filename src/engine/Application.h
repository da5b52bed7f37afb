#pragma once

namespace engine {

// Device options the game sets at start-up; the window backend honours what a desktop can.
struct DeviceOptions {
    bool MultiTouch = false;
    // Frames per second the window loop aims for (0: as fast as the display allows).
    int TargetFrameRate = 0;
    bool NeverSleep = false;
    // A phone fills its screen; the desktop keeps a portrait window and ignores this.
    bool FullScreen = false;
};

class Application {
public:
    static DeviceOptions& Options() {
        static DeviceOptions options;
        return options;
    }
    // Asks the program to end after this frame; it then saves and exits as on any quit.
    static void Quit() { QuitFlag() = true; }
    static bool QuitRequested() { return QuitFlag(); }
    // Forgets a request (the engine does so when it goes).
    static void ClearQuit() { QuitFlag() = false; }

private:
    static bool& QuitFlag() {
        static bool requested = false;
        return requested;
    }
};

} // namespace engine
