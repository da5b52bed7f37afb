/*
 * Turns a tween's time progress into eased value progress through one stateless function.
 * EvaluateEase first pins both ends to exactly 0 and 1, then picks a closed formula for the
 * requested curve. Power curves share InOutPower for their in-out form, and the three bounce
 * curves are all built from OutBounce by mirroring and halving.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double Pi = std::numbers::pi;
// The classic overshoot of the back eases: about 10% past the end.
constexpr double BackOvershoot = 1.70158;
// Each half of the in-out curve is scaled by one half, which would also halve the overshoot. The
// larger factor, about 2.595, brings it back to about 10%.
constexpr double BackOvershootInOut = BackOvershoot * 1.525;
// The elastic eases wobble with a period of 0.3 of the tween (0.45 for the in-out form).
constexpr double ElasticFrequency = 2.0 * Pi / 3.0;
// This multiplies 20t, so one wobble spans 4.5 / 20 = 0.225 of the whole tween, or 0.45 of each
// half.
constexpr double ElasticFrequencyInOut = 2.0 * Pi / 4.5;

// Four parabolas joined where they reach 1. Strength is Width squared, so the first arc hits 1
// exactly at t = 1 / Width, and each later arc is centred on its own low point.
double OutBounce(double t) {
    constexpr double Strength = 7.5625;
    constexpr double Width = 2.75;
    if (t < 1.0 / Width) {
        return Strength * t * t;
    }
    if (t < 2.0 / Width) {
        // Shifts t so that the arc's low point lies at 0. For t = 0.5 the shifted value is -0.125
        // / 2.75, which gives 0.015625 + 0.75 = 0.765625.
        t -= 1.5 / Width;
        return Strength * t * t + 0.75;
    }
    if (t < 2.5 / Width) {
        t -= 2.25 / Width;
        return Strength * t * t + 0.9375;
    }
    t -= 2.625 / Width;
    return Strength * t * t + 0.984375;
}

// In-out form of a power ease: t^n for the first half, mirrored for the second.
double InOutPower(double t, int power) {
    // Both branches give 0.5 at the middle. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t
    // = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

} // namespace

double EvaluateEase(Ease ease, double t) {
    // Every ease starts and ends exactly; some formulas only come close there.
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= 1.0) {
        // Without this, OutExpo would stop at 1 - 2^-10, about 0.999.
        return 1.0;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0 - std::cos(t * Pi / 2.0);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0) / 2.0;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0 - std::pow(1.0 - t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return std::pow(t, 4);
    case Ease::OutQuart:
        return 1.0 - std::pow(1.0 - t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return std::pow(t, 5);
    case Ease::OutQuint:
        return 1.0 - std::pow(1.0 - t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo:
        return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc:
        return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                       : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
    case Ease::InBack:
        // Negative until t is about 0.63, with its lowest value near -0.1 at t = 0.42.
        return (BackOvershoot + 1.0) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack:
        return 1.0 + (BackOvershoot + 1.0) * std::pow(t - 1.0, 3) + BackOvershoot * std::pow(t - 1.0, 2);
    case Ease::InOutBack:
        return t < 0.5
                   ? std::pow(2.0 * t, 2) * ((BackOvershootInOut + 1.0) * 2.0 * t - BackOvershootInOut) / 2.0
                   : (std::pow(2.0 * t - 2.0, 2) *
                          ((BackOvershootInOut + 1.0) * (2.0 * t - 2.0) + BackOvershootInOut) +
                      2.0) /
                         2.0;
    case Ease::InElastic:
        // The phase 10.75 makes the sine -1 at t = 1, so the curve arrives at 1 there.
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * ElasticFrequency);
    case Ease::OutElastic:
        return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * ElasticFrequency) + 1.0;
    case Ease::InOutElastic:
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) *
                           std::sin((20.0 * t - 11.125) * ElasticFrequencyInOut)) /
                             2.0
                       : std::pow(2.0, -20.0 * t + 10.0) *
                                 std::sin((20.0 * t - 11.125) * ElasticFrequencyInOut) / 2.0 +
                             1.0;
    case Ease::InBounce:
        return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a full bounce at double speed: t = 0.25 gives (1 - 0.765625) / 2, about
        // 0.117.
        return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

} // namespace engine
