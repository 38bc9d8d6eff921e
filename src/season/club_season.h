#pragma once

#include <cstdint>

namespace SeasonSimulationStore {

/// A club and a season year as one key, for an index of a list by both.
constexpr std::int64_t ClubSeason(int teamId, int year) {
    return (static_cast<std::int64_t>(teamId) << 32) | static_cast<std::uint32_t>(year);
}

}  // namespace SeasonSimulationStore
