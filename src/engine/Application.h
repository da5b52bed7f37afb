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
};

} // namespace engine
