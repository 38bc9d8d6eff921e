#pragma once

#include <cstdint>
#include <string>

/// The shared uniform random source. Make each draw a statement of its own: the order in which
/// operands and arguments are evaluated is unspecified.
namespace Random {

/// Makes all that follows repeatable. Until then the source is seeded from the system.
void Seed(std::uint64_t seed);

/// From 0 to 1, both ends possible.
float Value();
/// From `low` to `high`, both ends possible.
float Range(float low, float high);
/// From `low` to `end` - 1; `low` when that range is empty.
int Range(int low, int end);
/// One draw that comes out true with this probability.
inline bool Chance(float probability) {
    return Value() < probability;
}

/// A globally unique identifier as 32 lower-case hexadecimal digits. It has a stream of its own,
/// so making one never changes how a seeded game goes.
std::string NewGuid();

}  // namespace Random
