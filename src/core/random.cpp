/*
 * Draws numbers and identifiers from two separate generator states, both seeded from the system at
 * startup. Seeding replaces both states from a single seed, and each draw advances its own one, so
 * results depend on the order of calls.
 */
#include "core/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace Random {
namespace {

/// SplitMix64: tiny, fast, and the same sequence with every standard library.
struct Stream {
    std::uint64_t state;

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }
};

std::uint64_t SystemSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

Stream draws{SystemSeed()};
Stream identifiers{SystemSeed()};

}  // namespace

void Seed(std::uint64_t seed) {
    Stream seeder{seed};
    draws = {seeder.Next()};
    identifiers = {seeder.Next()};
}

float Value() {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return static_cast<float>(draws.Next() >> 40) / kLargest24Bits;
}

float Range(float low, float high) {
    // Rounding could otherwise step just past the far end.
    const float value = low + (high - low) * Value();
    // The bounds may be given in reverse, in which case the far end is the lower limit.
    return low <= high ? std::min(value, high) : std::max(value, high);
}

int Range(int low, int end) {
    if (end <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    // Scales 32 random bits to the count without a division: for 1 to 7 the count is 6, and a draw
    // halfway up gives 1 + 3 = 4.
    return static_cast<int>(low + static_cast<std::int64_t>(((draws.Next() >> 32) * count) >> 32));
}

std::string NewGuid() {
    const std::uint64_t high = identifiers.Next();
    const std::uint64_t low = identifiers.Next();
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace Random
