#pragma once

#include <limits>

namespace engine::ui {

// Moves `current` towards `target` like a critically damped spring that takes about
// `smoothTime` seconds, never faster than `maxSpeed`; `velocity` carries the spring's speed
// from call to call. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace engine::ui
