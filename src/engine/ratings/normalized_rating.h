#pragma once

#include "core/numbers.h"

/// A rating on the scale that the rolls of a game use: 35 is 0 and 90 is 1.
constexpr float NormalizedRating(float rating) {
    return Clamp01((rating - 35.0f) / 55.0f);
}
