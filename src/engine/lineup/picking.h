#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/lists.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"

// What the makers of lineups and rotations have in common.

inline constexpr int kLineupSlots = 9;
inline constexpr int kRotationSlots = 5;

/// Whether a player can play today.
using PlayTest = bool (*)(const PlayerData&);

/// Whether the player, by his own roster record, can take the lineup place: his position, one of
/// his alternates, or the designated hitter's, which anybody can take.
inline bool CanField(const PlayerData& player, std::string_view place) {
    return place == Positions::kDesignatedHitter || player.CanPlayPosition(place);
}

/// The position of the first player with that id, or -1.
inline int IndexOfPlayer(const RefList<PlayerData>& players, int playerId) {
    return IndexWhere(players, [=](const PlayerRef& player) { return player->id == playerId; });
}

inline bool ContainsPlayer(const RefList<PlayerData>& players, int playerId) {
    return IndexOfPlayer(players, playerId) >= 0;
}

/// How many different batters the lineup holds.
inline int CountBatters(const RefList<PlayerData>& lineup) {
    std::vector<int> batterIds;
    batterIds.reserve(lineup.size());
    for (const PlayerRef& player : lineup) {
        if (!player->IsPitcher()) AddUnique(batterIds, player->id);
    }
    return Count(batterIds);
}

/// Takes the first player with the largest key out of the pool, which must not be empty.
template <typename Key>
PlayerRef TakeBest(RefList<PlayerData>& pool, Key key) {
    PlayerRef best = MaxBy(pool, [&](const PlayerRef& player) { return key(*player); });
    pool.erase(std::ranges::find(pool, best));
    return best;
}

/// What each of the nine batting slots looks for in a batter.
using BattingSlotScores = std::array<float (*)(const PlayerData&), kLineupSlots>;

/// Gives each slot in turn the best batter still left; ties go to the higher overall.
inline RefList<PlayerData> OrderBySlotScores(RefList<PlayerData> pool,
                                             const BattingSlotScores& scores,
                                             float (PlayerData::*overall)()
                                                 const = &PlayerData::GetCurrentOverallRating) {
    RefList<PlayerData> order;
    for (const auto score : scores) {
        if (pool.empty()) break;
        order.push_back(TakeBest(pool, [&](const PlayerData& player) {
            return std::pair(score(player), (player.*overall)());
        }));
    }
    return order;
}
