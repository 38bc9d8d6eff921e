#pragma once

#include <cstdint>

namespace SeasonSimulationStore {

/// A number from 0 to 0.9999 that depends on its arguments alone, for decisions that must come
/// out the same whenever they are computed.
constexpr float StableRoll(int playerId, int year, int salt) {
    const auto mixed = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(playerId) * 1103515245u +
        static_cast<std::uint32_t>(year) * 12345u + static_cast<std::uint32_t>(salt) * 265443576u);
    // The shift carries the sign along, so the two sign bits cancel and the result is never
    // negative.
    return static_cast<float>((mixed ^ (mixed >> 16)) % 10000) / 10000.0f;
}

}  // namespace SeasonSimulationStore
