#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"

/// One rating of two players.
struct ComparedValue {
    std::string_view label;
    int left = 0;
    int right = 0;
};

inline constexpr int kComparisonAxes = 5;
using ComparisonAxes = std::array<ComparedValue, kComparisonAxes>;

// Two players side by side. The left one's kind, pitcher or batter, decides what is compared.
namespace FreshLobbyRuntime {

/// The user's other first-team players of the same kind, those best suited to his position first.
RefList<PlayerData> ComparisonCandidates(const PlayerData& player);
/// His nearest rival at the club, else the league's best at his position, else null.
PlayerRef FindComparisonPlayer(const PlayerData& player);
/// The candidate with that id, or else the nearest rival.
PlayerRef SelectedComparisonPlayer(const PlayerData& player, int selectedComparePlayerId);

/// The rating in his own position, five attributes and the arm.
std::vector<ComparedValue> CompareValues(const PlayerData& left, const PlayerData& right);
/// The five attributes of the radar, clockwise from the top.
ComparisonAxes ComparisonValues(const PlayerData& left, const PlayerData& right);

}  // namespace FreshLobbyRuntime
