#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;
inline constexpr float kDegreesPerRadian = 180.0f / kPi;

/// Unlike std::clamp this is defined for crossed bounds: `low` is tested first.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Drops the fraction. Values beyond the integer's range stop at its ends, and NaN gives 0.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer TruncateToInt(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

/// The nearest integer, halves to the even neighbour.
template <std::integral Integer = int, std::floating_point Real>
Integer RoundToInt(Real value) {
    return TruncateToInt<Integer>(std::rint(value));
}

template <std::floating_point Real>
int FloorToInt(Real value) {
    return TruncateToInt(std::floor(value));
}

template <std::floating_point Real>
int CeilToInt(Real value) {
    return TruncateToInt(std::ceil(value));
}

/// Narrows a wide sum, stopping at the ends of int instead of wrapping.
constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// The remainder from 0 to `divisor` - 1, also for a negative value.
constexpr int PositiveModulo(int value, int divisor) {
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// From `from` at t = 0 to `to` at t = 1, and never beyond them.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Eases in and out between 0 and 1.
constexpr float Smooth01(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

/// Steps toward the target without overshooting it.
inline float MoveTowards(float value, float target, float maxStep) {
    const float gap = target - value;
    return std::abs(gap) <= maxStep ? target : value + std::copysign(1.0f, gap) * maxStep;
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
