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

/// A game copy carries no fixed overall, so the order goes by the live one.
float LowerOrderScore(const PlayerData& player) {
    return player.GetLiveOverallRating();
}

std::vector<AutoLineupSeat> InBattingOrder(const std::vector<AutoLineupSeat>& seats) {
    const RefList<PlayerData> order = OrderAutoBattingLineup(Map(seats, &AutoLineupSeat::batter));
    return Map(order, [&](const PlayerRef& batter) {
        return *std::ranges::find(seats, batter, &AutoLineupSeat::batter);
    });
}

/// A batter's standing at a place: dots, then rating there, then overall. Larger is better.
struct Standing {
    float dots = 0.0f;
    float rating = 0.0f;
    float overall = 0.0f;

    // Spelt out: these are never NaN, and the plain comparisons are what a lineup does most.
    bool operator<(const Standing& other) const {
        if (dots != other.dots) return dots < other.dots;
        if (rating != other.rating) return rating < other.rating;
        return overall < other.overall;
    }
};

/// A batter up for the automatic nine, with how far down his list each of its places is.
struct Candidate {
    /// Into the list the lineup is picked from, which must stay as it is while it is picked: the
    /// fitness test asked of a winner changes no squad.
    const PlayerRef* batter;
    LineupSteps steps;
    float overall;
    bool out = false;  ///< Seated already, or unable to play.
    /// His standing at the place last weighed.
    int weighedSlot = -1;
    Standing standing;
};

/// The candidate's standing at the lineup's place, worked out once however often it is weighed.
const Standing& StandingAt(Candidate& candidate, int slot, AbilityRule ability) {
    if (candidate.weighedSlot != slot) {
        const auto [dots, rating] =
            StandingAtSteps(ability(**candidate.batter), candidate.steps[slot]);
        candidate.standing = {dots, rating, candidate.overall};
        candidate.weighedSlot = slot;
    }
    return candidate.standing;
}

/// The first candidate still in with the largest standing at the lineup's place, of those who list
/// it or of all.
Candidate* BestAt(std::vector<Candidate>& candidates, int slot, bool listedOnly) {
    const AbilityRule ability = PositionAbilityRule(Positions::kLineup[slot]);
    Candidate* best = nullptr;
    for (Candidate& candidate : candidates) {
        if (candidate.out || (listedOnly && candidate.steps[slot] == kUnlistedPosition)) continue;
        const auto& standing = StandingAt(candidate, slot, ability);
        if (!best || best->standing < standing) best = &candidate;
    }
    return best;
}

/// Everybody may be the designated hitter as if it were his own position, and his rating there is
/// his overall: so the first with the highest overall has the largest standing.
Candidate* BestHitter(std::vector<Candidate>& candidates) {
    Candidate* best = nullptr;
    for (Candidate& candidate : candidates) {
        if (!candidate.out && (!best || best->overall < candidate.overall)) best = &candidate;
    }
    return best;
}

/// The first candidate still in with the largest standing at the place, or null when none is.
/// Whoever does not list the place has the fewest dots there, so he is weighed only when nobody
/// who lists it has more.
Candidate* BestAt(std::vector<Candidate>& candidates, int slot) {
    if (slot == kDesignatedHitterSlot) return BestHitter(candidates);
    Candidate* const listed = BestAt(candidates, slot, true);
    const bool listedWins = listed && listed->standing.dots > kFewestPositionDots;
    return listedWins ? listed : BestAt(candidates, slot, false);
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

std::vector<AutoLineupSeat> PickAutoGameLineup(const RefList<PlayerData>& teamPlayers,
                                               PlayTest canPlay) {
    // Every batter is weighed at every position, a whole second team among them when the first
    // is short: where he lists each position is found once, and each position's rule once.
    std::vector<Candidate> candidates;
    candidates.reserve(teamPlayers.size());
    for (const PlayerRef& player : teamPlayers) {
        if (!player->IsPitcher())
            candidates.push_back(
                {&player, StepsToLineupPositions(*player), player->GetCurrentOverallRating()});
    }
    std::vector<AutoLineupSeat> seats;
    seats.reserve(kLineupSlots);
    for (int slot = 0; slot < Count(Positions::kLineup); ++slot) {
        // Whoever wins a place but cannot play drops out, and the place is weighed again without
        // him: the same as leaving him out from the start.
        Candidate* best = BestAt(candidates, slot);
        for (; best && canPlay && !canPlay(**best->batter); best = BestAt(candidates, slot))
            best->out = true;
        if (!best) break;
        best->out = true;
        seats.push_back({*best->batter, Positions::kLineup[slot]});
    }
    return InBattingOrder(seats);
}

RefList<PlayerData> BuildAutoGameLineup(const RefList<PlayerData>& teamPlayers) {
    return Map(PickAutoGameLineup(teamPlayers), [](const AutoLineupSeat& seat) {
        return CloneForGameLineup(*seat.batter, seat.position);
    });
}

RefList<PlayerData> OrderAutoBattingLineup(RefList<PlayerData> batters) {
    return OrderBySlotScores(
        std::move(batters),
        {LeadoffScore, ContactSpeedScore, MiddleOrderScore, CleanupScore, MiddleOrderScore,
         BalancedBatterScore, BalancedBatterScore, LowerOrderScore, LowerOrderScore},
        &PlayerData::GetLiveOverallRating);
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
