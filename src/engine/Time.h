#pragma once

#include <cstdint>

namespace engine {

// The frame clock, read anywhere through the static accessors (like a game engine's Time).
// Scaled time runs at TimeScale() times real time; the simulation uses it, so raising the
// scale fast-forwards the whole airport.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
};

struct FrameClock {
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    double TimeSinceStart = 0.0;
    double RealtimeSinceStartup = 0.0;
    float TimeScale = 1.0f;
    // 0 = no cap. A windowed run caps the scaled frame time after a hitch; real time is never capped.
    float MaximumDeltaTime = 0.0f;
    std::uint64_t FrameCount = 0;

    void Advance(double realSeconds);
};

} // namespace engine
