#pragma once

#include "core/numbers.h"

/// The nearest multiple of `step`, halves to the even multiple: contracts are made in round sums.
inline int RoundToMultiple(float amount, int step) {
    return RoundToInt(amount / static_cast<float>(step)) * step;
}
