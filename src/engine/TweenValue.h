#pragma once

#include <cmath>
#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Every tweened value travels as up to four doubles: numbers in x, vectors and colours in
// x..w, rotations as a quaternion (x, y, z, w). One representation keeps the runner free of
// templates and lets a double keep its full precision.
using TweenValue = glm::dvec4;

// Numbers, vectors and colours are blended component by component and made relative by
// adding; rotations are blended along the shortest arc and made relative by turning.
enum class TweenValueKind { Linear, Rotation };

// How a type maps to a TweenValue. Specialised for each type a tween can animate.
template <typename T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr TweenValueKind Kind = TweenValueKind::Linear;
    static TweenValue Pack(float value) { return {value, 0.0, 0.0, 0.0}; }
    static float Unpack(const TweenValue& value) { return static_cast<float>(value.x); }
};

template <>
struct TweenValueTraits<double> {
    static constexpr TweenValueKind Kind = TweenValueKind::Linear;
    static TweenValue Pack(double value) { return {value, 0.0, 0.0, 0.0}; }
    static double Unpack(const TweenValue& value) { return value.x; }
};

// Counters (visible characters, a coin total counting up) move in whole steps, to the nearest.
template <>
struct TweenValueTraits<int> {
    static constexpr TweenValueKind Kind = TweenValueKind::Linear;
    static TweenValue Pack(int value) { return {value, 0.0, 0.0, 0.0}; }
    static int Unpack(const TweenValue& value) { return static_cast<int>(std::lround(value.x)); }
};

template <>
struct TweenValueTraits<glm::vec2> {
    static constexpr TweenValueKind Kind = TweenValueKind::Linear;
    static TweenValue Pack(const glm::vec2& value) { return {value, 0.0, 0.0}; }
    static glm::vec2 Unpack(const TweenValue& value) { return glm::vec2(value); }
};

template <>
struct TweenValueTraits<glm::vec3> {
    static constexpr TweenValueKind Kind = TweenValueKind::Linear;
    static TweenValue Pack(const glm::vec3& value) { return {value, 0.0}; }
    static glm::vec3 Unpack(const TweenValue& value) { return glm::vec3(value); }
};

template <>
struct TweenValueTraits<glm::vec4> {
    static constexpr TweenValueKind Kind = TweenValueKind::Linear;
    static TweenValue Pack(const glm::vec4& value) { return TweenValue(value); }
    static glm::vec4 Unpack(const TweenValue& value) { return glm::vec4(value); }
};

template <>
struct TweenValueTraits<glm::quat> {
    static constexpr TweenValueKind Kind = TweenValueKind::Rotation;
    static TweenValue Pack(const glm::quat& value) { return {value.x, value.y, value.z, value.w}; }
    static glm::quat Unpack(const TweenValue& value) {
        return glm::quat(static_cast<float>(value.w), static_cast<float>(value.x),
                         static_cast<float>(value.y), static_cast<float>(value.z));
    }
};

template <typename T>
concept Tweenable = requires(const T& value, const TweenValue& packed) {
    { TweenValueTraits<T>::Pack(value) } -> std::same_as<TweenValue>;
    { TweenValueTraits<T>::Unpack(packed) } -> std::same_as<T>;
};

// The value at eased progress k from start to end (k may leave 0..1 for overshooting eases).
TweenValue BlendTweenValues(TweenValueKind kind, const TweenValue& start, const TweenValue& end, double k);
// `offset` applied on top of `base`: added, or turned by for rotations.
TweenValue CombineTweenValues(TweenValueKind kind, const TweenValue& base, const TweenValue& offset);

} // namespace engine
