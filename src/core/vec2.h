/*
 * Provides plane vector arithmetic by value, with helpers for distance, blending and stepping. The
 * compound operators are built on the plain ones, and the length functions on `SquaredLength`, so
 * a change there reaches them all.
 */
#pragma once

#include <cmath>

#include "core/numbers.h"

/// A point or a direction in a plane, y up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    /// Axis by axis.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }

    // Needs no square root, so it is the cheaper choice for comparing lengths.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Length 1, or zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Steps toward the target without overshooting it.
inline Vec2 MoveTowards(Vec2 point, Vec2 target, float maxStep) {
    const float gap = Distance(point, target);
    // Returning the target itself makes the arrival exact. The zero test still matters for a
    // negative step, where the division would otherwise be by zero. From (0, 0) to (3, 4) with
    // step 1 the gap is 5 and the result (0.6, 0.8).
    return gap <= maxStep || gap == 0.0f ? target : point + (target - point) / gap * maxStep;
}
