#pragma once

namespace engine {

// How a tween's progress (0..1 in time) maps to progress in value. "In" eases start slowly,
// "Out" eases end slowly, "InOut" do both. Back overshoots, Elastic wobbles, Bounce bounces;
// those may leave 0..1 in between but always start at 0 and end at 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for time progress t in 0..1 (t outside that range is clamped).
double EvaluateEase(Ease ease, double t);

} // namespace engine
