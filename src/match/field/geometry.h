#pragma once

#include "core/vec2.h"

#include <string_view>

// The watched game is played on one fixed field, whatever the shape of the window. Its origin is
// the centre of the picture, x grows toward right field and y toward centre field.
inline constexpr float kReferenceFieldWidth = 1182.0f;
inline constexpr float kReferenceFieldHeight = 704.0f;

/// Play moves in steps of this much game time, whatever the frame rate.
inline constexpr float kStepSeconds = 1.0f / 60.0f;

/// Field units to the metre: home plate to first base is 27.43 m.
inline constexpr float kUnitsPerMeter = 7.304353f;

/// A runner or fielder this close to a base is on it.
inline constexpr float kBaseTouchRadius = 6.0f;

/// Bases are counted from first, so that "one base on" is plain arithmetic.
namespace Base {
inline constexpr int kBattersBox = -1;
inline constexpr int kFirst = 0;
inline constexpr int kSecond = 1;
inline constexpr int kThird = 2;
inline constexpr int kHome = 3;
}  // namespace Base

namespace FieldAnchors {
inline constexpr Vec2 kHome{-1.7f, -283.7f};
inline constexpr Vec2 kFirstBase{142.6f, -144.7f};
inline constexpr Vec2 kSecondBase{-2.2f, -10.5f};
inline constexpr Vec2 kThirdBase{-147.1f, -144.6f};
inline constexpr Vec2 kPitcherMound{-1.6f, -135.8f};
inline constexpr Vec2 kCatcher{-1.7f, -301.0f};
inline constexpr Vec2 kBatter{13.4f, -283.7f};
inline constexpr Vec2 kLeftFence{-420.0f, 210.0f};
inline constexpr Vec2 kCenterFence{-2.2f, 305.0f};
inline constexpr Vec2 kRightFence{430.0f, 210.0f};
}  // namespace FieldAnchors

constexpr float MetersToUnits(float meters) {
    return meters * kUnitsPerMeter;
}
constexpr float UnitsToMeters(float units) {
    return units / kUnitsPerMeter;
}
constexpr float KmhToUnitsPerSecond(float kmh) {
    return MetersToUnits(kmh / 3.6f);
}

/// Where a base lies; the batter's box counts as home plate.
Vec2 GetBase(int base);

/// What the commentary calls a base.
std::string_view BaseName(int base);

float DistanceFromHome(Vec2 point);

/// How far out a point lies, where home plate is 0 and second base is 1.
float FieldDepth(Vec2 point);

/// Turns a vector counter-clockwise.
Vec2 Rotate(Vec2 vector, float degrees);

/// The unit direction of a hit: 0 degrees is straight to centre field, positive is toward left.
Vec2 SprayDirection(float degrees);

/// The distance from home plate to the fence along a unit direction.
float FenceDistanceAt(Vec2 direction);

/// The point, pulled toward home plate until it is at least `margin` inside the fence.
Vec2 ClampInsideFence(Vec2 point, float margin);

/// The height of an arc that rises from 0 to 1 and back while `progress` goes from 0 to 1.
constexpr float Arc(float progress) {
    return 4.0f * progress * (1.0f - progress);
}
