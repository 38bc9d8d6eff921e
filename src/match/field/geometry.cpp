/*
 * Places the bases, names them and measures the field from home plate. The fence is not traced as
 * a line: its distance is blended from three anchors, and `ClampInsideFence` keeps points within
 * that.
 */
#include "match/field/geometry.h"

#include "core/numbers.h"

#include <cmath>

namespace {

// These are filled in at start-up, so `FieldDepth` and `FenceDistanceAt` must not be called from
// another source file's static initialiser.
const float kHomeToSecond = DistanceFromHome(FieldAnchors::kSecondBase);
const float kLeftFenceDistance = DistanceFromHome(FieldAnchors::kLeftFence);
const float kCenterFenceDistance = DistanceFromHome(FieldAnchors::kCenterFence);
const float kRightFenceDistance = DistanceFromHome(FieldAnchors::kRightFence);

}  // namespace

Vec2 GetBase(int base) {
    switch (base) {
        case Base::kFirst:
            return FieldAnchors::kFirstBase;
        case Base::kSecond:
            return FieldAnchors::kSecondBase;
        case Base::kThird:
            return FieldAnchors::kThirdBase;
        default:
            return FieldAnchors::kHome;
    }
}

std::string_view BaseName(int base) {
    switch (base) {
        case Base::kFirst:
            return "1루";
        case Base::kSecond:
            return "2루";
        case Base::kThird:
            return "3루";
        default:
            return "홈";
    }
}

float DistanceFromHome(Vec2 point) {
    return Distance(FieldAnchors::kHome, point);
}

float FieldDepth(Vec2 point) {
    return DistanceFromHome(point) / kHomeToSecond;
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// Positive angles go left because x grows to the right: 90 degrees gives (-1, 0).
Vec2 SprayDirection(float degrees) {
    return Rotate(Vec2{0.0f, 1.0f}, degrees);
}

float FenceDistanceAt(Vec2 direction) {
    const float corner = direction.x < 0.0f ? kLeftFenceDistance : kRightFenceDistance;
    // The sideways part of the direction is the blend weight. At x = -0.5 the fence lies halfway
    // between centre (588.7) and left (647.1), at about 618 units.
    return Lerp(kCenterFenceDistance, corner, Clamp01(std::abs(direction.x)));
}

Vec2 ClampInsideFence(Vec2 point, float margin) {
    const float distance = DistanceFromHome(point);
    // A point practically on home plate has no usable direction, and dividing by its distance
    // could divide by zero.
    if (distance < 1.0f) {
        return point;
    }
    const Vec2 direction = (point - FieldAnchors::kHome) / distance;
    const float limit = FenceDistanceAt(direction) - margin;
    return distance <= limit ? point : FieldAnchors::kHome + direction * limit;
}
