/*
 * Reduces a player's attributes to one number for each task by averaging a fixed set of them with
 * equal weight, then averages such numbers over a lineup. The team figure is built from the
 * per-position one, while the catcher figure has a shorter set of its own. Nothing here changes a
 * player or keeps anything between calls.
 */
#include "engine/ratings/player_scores.h"

#include <string_view>

#include "core/lists.h"
#include "data/records/positions.h"

namespace SeasonSimulationStore {
namespace {
using S = PlayerStats;
}  // namespace

float HitterScore(const PlayerData& player) {
    return MeanRating(player, {&S::contact, &S::power, &S::eye, &S::clutch});
}

float PitcherScore(const PlayerData& player) {
    return MeanRating(player, {&S::control, &S::stuff, &S::breaking, &S::focus, &S::stamina});
}

float PositionDefenseScore(const PlayerData& player) {
    const std::string_view position = player.position;
    if (position == Positions::kCatcher) {
        return MeanRating(player,
                          {&S::catching, &S::throwing, &S::arm, &S::focus, &S::gameManagement});
    }
    if (position == Positions::kFirstBase) {
        return MeanRating(player, {&S::catching, &S::defense, &S::reflexes, &S::throwing});
    }
    if (position == Positions::kSecondBase || position == Positions::kShortstop) {
        return MeanRating(player, {&S::defense, &S::throwing, &S::reflexes, &S::agility, &S::speed,
                                   &S::judgement});
    }
    if (position == Positions::kThirdBase) {
        return MeanRating(player, {&S::defense, &S::throwing, &S::arm, &S::reflexes});
    }
    if (Positions::IsOutfield(position)) {
        return MeanRating(player, {&S::defense, &S::speed, &S::reflexes, &S::throwing, &S::arm});
    }
    // A code that none of the tests above matches ends here, so each player gets a score.
    return MeanRating(player, {&S::defense, &S::reflexes, &S::throwing});
}

float TeamDefenseScore(const RefList<PlayerData>& lineup) {
    float sum = 0.0f;
    int fielders = 0;
    for (const PlayerRef& player : lineup) {
        // Skipped before the count as well as the sum: fielders at 60 and 70 beside a designated
        // hitter give 130 / 2 = 65.
        if (player->position == Positions::kDesignatedHitter) continue;
        sum += PositionDefenseScore(*player);
        ++fielders;
    }
    return fielders > 0 ? sum / fielders : kMissingRating;
}

// Leaves out gameManagement, so the result can differ from `PositionDefenseScore` for the same
// catcher.
float CatcherDefenseScore(const RefList<PlayerData>& lineup) {
    const PlayerRef catcher = FirstWhere(
        lineup, [](const PlayerRef& player) { return player->position == Positions::kCatcher; });
    return catcher ? MeanRating(*catcher, {&S::catching, &S::throwing, &S::arm, &S::focus})
                   : kMissingRating;
}

}  // namespace SeasonSimulationStore
