#pragma once

#include <array>
#include <cstdint>

/// Knuth's subtractive generator. Each prospect draws from one of his own, so that a year's pool
/// is the same in every career. Every operation takes exactly one draw.
class DraftRandom {
public:
    explicit DraftRandom(std::int32_t seed);

    /// From 0 to 2³¹ − 2.
    std::int32_t NextRaw();

    /// In [0, 1).
    double NextFraction();

    /// From 0 to `limit` − 1.
    int NextBelow(int limit);

    int RandRange(int minInclusive, int maxExclusive);

    bool Chance(double probability);

private:
    static constexpr int kLength = 55;

    std::array<std::int32_t, kLength + 1> entries_{};  // Counted from 1.
    int read_ = 0;
    int lag_ = 21;
};
