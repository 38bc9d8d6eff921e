/*
 * Finds the roles in which the user's club is thin and proposes players to fill them. Needs are
 * counted over the first team in a fixed order, and that order gives each need its bit in a
 * candidate's mask. Recommendation is greedy: players under offer leave the pool, the candidate
 * who covers the most open needs is picked, his needs are closed, and the search repeats until
 * nobody covers an open one. Depth by role and trade picks are separate paths that share none of
 * this.
 */
#include "office/recruitment/roster_needs.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/records/positions.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/staff/front_office_scores.h"
#include "office/scouting/recommendations.h"
#include "office/scouting/roster_depth.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

// Needs a target above zero. Surplus players do not lift the ratio past 1: 6 starters where 5 are
// wanted give 1, while 3 give 0.6, which already counts as urgent.
float RoleDepth::Ratio() const {
    return Clamp01(static_cast<float>(count) / target);
}

namespace FreshLobbyRuntime {
namespace {

constexpr int kWantedStarters = 5;
constexpr int kWantedRelievers = 7;
constexpr int kWantedAtEachPosition = 2;

std::unordered_set<int> PlayersUnderOffer() {
    // A set, since several offers may name one player and the whole pool is checked against it.
    std::unordered_set<int> playerIds;
    for (const OfferRef& offer : PendingOfferInbox()) {
        if (IsNegotiatedOffer(*offer) && offer->status != offer_status::kRefused) {
            playerIds.insert(offer->targetPlayerId);
        }
    }
    return playerIds;
}

/// A player of the pool, with the needs that he covers as bits in the order of the needs.
struct Candidate {
    PlayerRef player;
    std::uint32_t covers = 0;
    /// Scoring is dear and a candidate may be a finalist for every pick, so it is done once.
    mutable std::optional<float> score;

    // The stored score does not remember the depth it was computed with, so one `firstTeam` must
    // serve all calls for a candidate.
    float Score(const FirstTeamDepth& firstTeam) const {
        if (!score) score = ScoutAiRecommendationScore(*player, firstTeam);
        return *score;
    }
};

std::vector<Candidate> Candidates(const RefList<PlayerData>& pool,
                                  const std::vector<std::string_view>& needs) {
    std::vector<Candidate> candidates;
    for (const PlayerRef& player : pool) {
        std::uint32_t covers = 0;
        for (std::size_t need = 0; need < needs.size(); ++need) {
            // The first need is bit 0, so a player who covers the second and third gets 2 + 4 = 6.
            // The mask has 32 bits, and the needs must stay fewer than that.
            if (ScoutCandidateCoversRole(*player, needs[need])) covers |= 1u << need;
        }
        if (covers != 0) candidates.push_back({player, covers});
    }
    return candidates;
}

/// Null when nobody covers one of the open needs.
const Candidate* BestCover(const std::vector<Candidate>& candidates, std::uint32_t open,
                           const FirstTeamDepth& firstTeam) {
    // Scoring is dear, so only those who cover the most are scored.
    std::vector<const Candidate*> finalists;
    // Starting at 1 keeps out those who cover nothing open. Once `open` is 0 there are no
    // finalists left, which is what ends the picking.
    int mostCovered = 1;
    for (const Candidate& candidate : candidates) {
        const int covered = std::popcount(candidate.covers & open);
        if (covered < mostCovered) continue;
        // A new best drops the earlier finalists, while equals join them: coverages of 1, 2, 1, 2
        // leave the second and the fourth candidate.
        if (covered > mostCovered) finalists.clear();
        mostCovered = covered;
        finalists.push_back(&candidate);
    }
    return MinBy(finalists, [&firstTeam](const Candidate* candidate) {
        // Age only parts equal scores, in favour of the younger player.
        return std::tuple(Descending(candidate->Score(firstTeam)), candidate->player->age);
    });
}

}  // namespace

std::vector<RoleDepth> RoleDepths(const RefList<PlayerData>& players) {
    const auto positions =
        Map(players, [](const PlayerRef& player) { return std::string_view(player->position); });
    const auto at = [&](std::string_view wanted) {
        return CountIf(positions, [=](std::string_view position) { return position == wanted; });
    };
    return {{"선발", at(Positions::kStarter), kWantedStarters},
            {"불펜", CountIf(positions, Positions::IsBullpen), kWantedRelievers},
            {"포수", at(Positions::kCatcher), 3},
            {"내야", CountIf(positions, Positions::IsInfield), 8},
            {"외야", CountIf(positions, Positions::IsOutfield), 6}};
}

std::string_view ScoutWorstDepthLabel(const std::vector<RoleDepth>& roles) {
    // Compares shares, not missing heads: 3 of 5 starters (0.6) are thinner than 5 of 8 infielders
    // (0.625), though the infield lacks more men. With 2 of 3 catchers (0.667) that role is not
    // urgent at all.
    return MinBy(Filter(roles, &RoleDepth::IsUrgent), &RoleDepth::Ratio).label;
}

std::vector<std::string_view> ScoutRecommendationNeeds() {
    const RefList<PlayerData> firstTeam = GetFirstTeamPlayers();
    std::vector<std::string_view> needs;
    const auto want = [&](std::string_view role, int heads) {
        const auto covers = [role](const PlayerRef& player) {
            return ScoutCandidateCoversRole(*player, role);
        };
        // Counts everyone who can play the role, so a versatile fielder counts at each of his
        // positions.
        if (CountIf(firstTeam, covers) < heads) needs.push_back(role);
    };
    want(Positions::kStarter, kWantedStarters);
    want(Positions::kReliever, kWantedRelievers);
    for (const std::string_view position : Positions::kLineup) {
        if (position != Positions::kDesignatedHitter) want(position, kWantedAtEachPosition);
    }
    return needs;
}

// Pitching roles go by the player's own position alone. A place in the field goes by what a batter
// can cover, so he may cover several, and a pitcher covers none.
bool ScoutCandidateCoversRole(const PlayerData& player, std::string_view role) {
    if (role == Positions::kStarter) return player.position == role;
    if (role == Positions::kReliever) return Positions::IsBullpen(player.position);
    return !player.IsPitcher() && CanCoverPosition(player, role);
}

int ScoutCandidateNeedCoverage(const PlayerData& player,
                               const std::vector<std::string_view>& needs) {
    return CountIf(needs,
                   [&](std::string_view role) { return ScoutCandidateCoversRole(player, role); });
}

RefList<PlayerData> ScoutAiRecommendedPlayers(const ScoutFilters& filters) {
    return ScoutAiRecommendedPlayers(filters, FilterScoutPlayers(GetAllPlayers(), {}));
}

RefList<PlayerData> ScoutAiRecommendedPlayers(const ScoutFilters& filters,
                                              const RefList<PlayerData>& eligible) {
    const std::vector<std::string_view> needs = ScoutRecommendationNeeds();
    if (needs.empty()) return {};

    const std::unordered_set<int> underOffer = PlayersUnderOffer();
    RefList<PlayerData> pool = NarrowScoutPlayers(eligible, filters);
    std::erase_if(pool, [&](const PlayerRef& player) { return underOffer.contains(player->id); });

    // A pick takes every need that he covers with him, so he cannot be picked twice.
    const std::vector<Candidate> candidates = Candidates(pool, needs);
    // One set bit for each need: 3 needs give 8 - 1 = 7. If the first pick covers 6, `open` falls
    // to 1 and only the first need is still sought.
    std::uint32_t open = (1u << needs.size()) - 1;
    const FirstTeamDepth firstTeam;
    RefList<PlayerData> picks;
    while (const Candidate* pick = BestCover(candidates, open, firstTeam)) {
        picks.push_back(pick->player);
        open &= ~pick->covers;
    }
    return picks;
}

RefList<PlayerData> ScoutTradePicks(const RefList<PlayerData>& pool) {
    // A trade needs a club to deal with, so players without a positive team id are dropped first.
    const auto signedElsewhere =
        Filter(pool, [](const PlayerRef& player) { return player->team_id > 0; });
    return ScoutAIService::RecommendPlayers(SelectedTeamId(), signedElsewhere, 3,
                                            offer_kind::kTrade);
}

}  // namespace FreshLobbyRuntime
