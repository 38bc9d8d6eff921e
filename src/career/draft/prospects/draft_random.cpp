/*
 * Turns one seed into a repeatable stream of numbers. The constructor fills and mixes a table of
 * 55 entries; each draw then subtracts two entries 21 places apart and stores the result back. The
 * other methods scale such a draw, so adding, dropping or reordering calls changes what later ones
 * return.
 */
#include "career/draft/prospects/draft_random.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161'803'398;

/// A seed above the base leaves a negative entry, so the difference may have to wrap.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t SubtractModulo(std::int32_t a, std::int32_t b) {
    const std::int32_t difference = WrappingDifference(a, b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

DraftRandom::DraftRandom(std::int32_t seed) {
    // The lowest `int32_t` has no positive counterpart, so `std::abs` must not see it.
    const std::int32_t magnitude = seed < -kModulus ? kModulus : std::abs(seed);
    std::int32_t previous = kSeedBase - magnitude;
    std::int32_t next = 1;
    entries_[kLength] = previous;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each entry from 1 to 54
        // once.
        std::int32_t& entry = entries_[21 * i % kLength];
        entry = next;
        next = SubtractModulo(previous, next);
        previous = entry;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= kLength; ++i) {
            entries_[i] = SubtractModulo(entries_[i], entries_[1 + (i + 30) % kLength]);
        }
    }
}

std::int32_t DraftRandom::NextRaw() {
    read_ = read_ % kLength + 1;
    lag_ = lag_ % kLength + 1;
    std::int32_t value = WrappingDifference(entries_[read_], entries_[lag_]);
    // The modulus itself would make `NextFraction` return 1.
    if (value == kModulus) --value;
    if (value < 0) value += kModulus;
    entries_[read_] = value;
    return value;
}

double DraftRandom::NextFraction() {
    return NextRaw() * (1.0 / kModulus);
}

int DraftRandom::NextBelow(int limit) {
    return static_cast<int>(NextFraction() * limit);
}

// `RandRange(-5, 8)` gives −5 to 7.
int DraftRandom::RandRange(int minInclusive, int maxExclusive) {
    return minInclusive + NextBelow(maxExclusive - minInclusive);
}

bool DraftRandom::Chance(double probability) {
    return NextFraction() < probability;
}
