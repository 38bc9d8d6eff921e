#include "engine/lineup/auto_lineup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "data/records/positions.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"

namespace FreshLobbyRuntime {
namespace {

float LeadoffScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.5f * stats.speed + 1.2f * stats.contact + stats.eye + 0.8f * stats.agility;
}

float ContactSpeedScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.35f * stats.contact + stats.speed + stats.eye + 0.35f * stats.bunt;
}

float MiddleOrderScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.35f * stats.power + stats.contact + stats.clutch + 0.55f * stats.eye;
}

float CleanupScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.7f * stats.power + 1.25f * stats.clutch + 0.7f * stats.contact;
}

float BalancedBatterScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 0.8f * stats.eye + (stats.contact + stats.power) + 0.4f * stats.speed;
}

float LowerOrderScore(const PlayerData& player) {
    return player.GetOverallRating();
}

/// A batter up for the automatic nine, with how far down his list each of its places is.
struct Candidate {
    PlayerRef player;
    LineupSteps steps;
};

/// A candidate and his standing at a place: dots, rating there, overall. Larger is better.
struct Pick {
    const Candidate* candidate = nullptr;
    std::pair<std::pair<float, float>, float> standing;
};

/// The first candidate with the largest standing at the lineup's place, of those who list it or
/// of all.
Pick BestAt(const std::vector<Candidate>& candidates, int slot, bool listedOnly) {
    const AbilityRule ability = PositionAbilityRule(Positions::kLineup[slot]);
    Pick best;
    for (const Candidate& candidate : candidates) {
        if (listedOnly && candidate.steps[slot] == kUnlistedPosition) continue;
        const auto standing =
            std::pair(StandingAtSteps(ability(*candidate.player), candidate.steps[slot]),
                      candidate.player->GetOverallRating());
        if (!best.candidate || best.standing < standing) best = {&candidate, standing};
    }
    return best;
}

/// The first candidate with the largest standing at the place; there must be one. Whoever does
/// not list the place has the fewest dots there, so he is weighed only when nobody who lists it
/// has more.
const Candidate& BestAt(const std::vector<Candidate>& candidates, int slot) {
    const Pick listed = BestAt(candidates, slot, true);
    const bool listedWins = listed.candidate && listed.standing.first.first > kFewestPositionDots;
    return *(listedWins ? listed : BestAt(candidates, slot, false)).candidate;
}

}  // namespace

PlayerRef CloneForGameLineup(const PlayerData& source, std::string_view lineupPosition) {
    return MakeRef(PlayerData{
        .id = source.id,
        .number = source.number,
        .name = source.name,
        .age = source.age,
        .team_id = source.team_id,
        .position = std::string(lineupPosition),
        .alt_positions = source.alt_positions,
        .throw_hand = source.throw_hand,
        .bat_hand = source.bat_hand,
        .nationality = source.nationality,
        .personality = source.personality,
        .condition = source.condition,
        .traits = source.traits,
        .stats = source.stats,
    });
}

RefList<PlayerData> BuildAutoGameLineup(const RefList<PlayerData>& teamPlayers) {
    // Every batter is weighed at every position, a whole second team among them when the first
    // is short: where he lists each position is found once, and each position's rule once.
    std::vector<Candidate> candidates;
    candidates.reserve(teamPlayers.size());
    for (const PlayerRef& player : teamPlayers) {
        if (!player->IsPitcher()) candidates.push_back({player, StepsToLineupPositions(*player)});
    }
    RefList<PlayerData> nine;
    for (int slot = 0; slot < Count(Positions::kLineup) && !candidates.empty(); ++slot) {
        const PlayerRef best = BestAt(candidates, slot).player;
        candidates.erase(std::ranges::find(candidates, best, &Candidate::player));
        nine.push_back(CloneForGameLineup(*best, Positions::kLineup[slot]));
    }
    return OrderAutoBattingLineup(std::move(nine));
}

RefList<PlayerData> OrderAutoBattingLineup(RefList<PlayerData> players) {
    return OrderBySlotScores(
        std::move(players),
        {LeadoffScore, ContactSpeedScore, MiddleOrderScore, CleanupScore, MiddleOrderScore,
         BalancedBatterScore, BalancedBatterScore, LowerOrderScore, LowerOrderScore});
}

RefList<PlayerData> BuildAutoPitcherRotation(const RefList<PlayerData>& teamPlayers) {
    RefList<PlayerData> arms = Filter(teamPlayers, [](const PlayerRef& player) {
        return player->position == Positions::kStarter;
    });
    if (arms.empty()) arms = Filter(teamPlayers, &PlayerData::IsPitcher);
    const auto merit = [](const PlayerRef& pitcher) {
        return Descending(
            std::pair(pitcher->position != Positions::kCloser, StarterStanding(*pitcher)));
    };
    return FirstSortedBy(arms, merit, kRotationSlots);
}

}  // namespace FreshLobbyRuntime
