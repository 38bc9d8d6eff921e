#pragma once

#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"

// Shapes of chance on top of the seeded source. They use no standard distribution and no
// transcendental function, whose results differ between platforms.

inline bool Chance(float probability) {
    return Random::Value() < probability;
}

/// Close to a normal distribution, but never more than three spreads from the mean.
inline float Bell(float mean, float spread) {
    float sum = -1.5f;
    for (int draw = 0; draw < 3; ++draw) sum += Random::Value();
    return mean + 2.0f * spread * sum;
}

inline int BellWithin(float mean, float spread, int lowest, int highest) {
    return Clamp(RoundToInt(Bell(mean, spread)), lowest, highest);
}

template <typename List>
const auto& PickOne(const List& choices) {
    return choices[Random::Range(0, Count(choices))];
}

template <typename Item>
[[nodiscard]] std::vector<Item> Shuffled(std::vector<Item> items) {
    for (int last = Count(items) - 1; last > 0; --last) {
        std::swap(items[last], items[Random::Range(0, last + 1)]);
    }
    return items;
}
