/*
 * Advances the engine's frame clock and lets other code read it through static accessors.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

void FrameClock::Advance(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    UnscaledDeltaTime = static_cast<float>(realSeconds);
    // The cap comes before the scale: a 0.5 second frame with a cap of 0.1 and a scale of 2 adds
    // 0.2 to scaled time and 0.5 to real time.
    double scaledSource =
        MaximumDeltaTime > 0.0f ? std::min<double>(realSeconds, MaximumDeltaTime) : realSeconds;
    DeltaTime = static_cast<float>(scaledSource * TimeScale);
    TimeSinceStart += scaledSource * TimeScale;
    RealtimeSinceStartup += realSeconds;
    ++FrameCount;
}

float Time::DeltaTime() {
    return Engine::Get().Clock().DeltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Get().Clock().UnscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return Engine::Get().Clock().TimeSinceStart;
}
double Time::RealtimeSinceStartup() {
    return Engine::Get().Clock().RealtimeSinceStartup;
}
float Time::TimeScale() {
    return Engine::Get().Clock().TimeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale would run scaled time backwards.
    Engine::Get().Clock().TimeScale = std::max(0.0f, scale);
}
std::uint64_t Time::FrameCount() {
    return Engine::Get().Clock().FrameCount;
}

} // namespace engine
