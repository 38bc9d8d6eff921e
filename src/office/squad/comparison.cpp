/*
 * Puts two players side by side: it picks whom to compare a player with, then lays out their
 * ratings in labelled rows. Candidates, the default opponent and the check on a chosen opponent
 * draw on the same list of rivals, so they agree on who is eligible. The league is searched only
 * when that list is empty. Nothing is stored, so a caller keeps the chosen id itself.
 */
#include "office/squad/comparison.h"

#include <tuple>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

RefList<PlayerData> FirstTeamRivals(const PlayerData& player) {
    return Filter(GetFirstTeamPlayers(), [&](const PlayerRef& other) {
        return other->id != player.id && other->IsPitcher() == player.IsPitcher();
    });
}

// Rates the rival in the player's position, not in his own, because the question is who could take
// that place.
float DotsInPlaceOf(const PlayerData& rival, const PlayerData& player) {
    return player.IsPitcher() ? PitcherSuitabilityDots(rival, player.position)
                              : PositionSuitabilityDots(rival, player.position);
}

/// Makes rows from a label and an attribute.
auto RowMaker(const PlayerData& left, const PlayerData& right) {
    // The lambda holds references to both players, so it must not outlive them.
    return [&](std::string_view label, StatField stat) {
        return ComparedValue{label, left.stats.*stat, right.stats.*stat};
    };
}

}  // namespace

RefList<PlayerData> ComparisonCandidates(const PlayerData& player) {
    return SortedBy(FirstTeamRivals(player), [&](const PlayerRef& rival) {
        return std::tuple(Descending(DotsInPlaceOf(*rival, player)),
                          Descending(PositionPerformanceRating(*rival)), rival->name);
    });
}

// Equal dots are decided by overall rating here, whereas ComparisonCandidates goes on to the
// performance rating.
PlayerRef FindComparisonPlayer(const PlayerData& player) {
    PlayerRef teamMate = MaxBy(FirstTeamRivals(player), [&](const PlayerRef& rival) {
        return std::pair(DotsInPlaceOf(*rival, player), rival->GetCurrentOverallRating());
    });
    if (teamMate) return teamMate;
    // Reached only when the user's first team has no one else of his kind. The position must now
    // match exactly, since peers are ranked by their rating in their own position.
    const RefList<PlayerData> peers = Filter(GetLeaguePlayers(), [&](const PlayerRef& other) {
        return other->id != player.id && other->position == player.position;
    });
    return MaxBy(peers, [](const PlayerRef& peer) { return PositionPerformanceRating(*peer); });
}

PlayerRef SelectedComparisonPlayer(const PlayerData& player, int selectedComparePlayerId) {
    const PlayerRef selected = PlayerById(selectedComparePlayerId);
    // An id that fits no rival, such as a batter's id kept while the page moves on to a pitcher,
    // falls back to the default opponent.
    return Contains(FirstTeamRivals(player), selected) ? selected : FindComparisonPlayer(player);
}

std::vector<ComparedValue> CompareValues(const PlayerData& left, const PlayerData& right) {
    using S = PlayerStats;
    const auto row = RowMaker(left, right);
    const ComparedValue performance{"수행능력", RoundToInt(PositionPerformanceRating(left)),
                                    RoundToInt(PositionPerformanceRating(right))};
    // Only the left player is asked, so a batter on the right of a pitcher is still read by his
    // pitching attributes.
    if (left.IsPitcher()) {
        return {performance,
                row("제구", &S::control),
                row("구위", &S::stuff),
                row("변화구", &S::breaking),
                row("체력", &S::stamina),
                row("집중", &S::focus),
                row("어깨", &S::arm)};
    }
    return {performance,          row("컨택", &S::contact), row("파워", &S::power),
            row("선구", &S::eye), row("수비", &S::defense), row("주력", &S::speed),
            row("어깨", &S::arm)};
}

// The order of the entries is the order of the radar's corners, and there must be no more than
// kComparisonAxes of them.
ComparisonAxes ComparisonValues(const PlayerData& left, const PlayerData& right) {
    using S = PlayerStats;
    const auto axis = RowMaker(left, right);
    if (left.IsPitcher()) {
        return {axis("구위", &S::stuff), axis("제구", &S::control), axis("변화구", &S::breaking),
                axis("체력", &S::stamina), axis("집중력", &S::focus)};
    }
    return {axis("컨택", &S::contact), axis("파워", &S::power), axis("선구안", &S::eye),
            axis("주력", &S::speed), axis("수비", &S::defense)};
}

}  // namespace FreshLobbyRuntime
