/*
 * Keeps the user's fielding places, batting order and rotation in file-wide objects and repairs
 * them against the present first team. EnsureLineupState settles the positions first and builds
 * the order from them, so a new holder joins the order ahead of the other newcomers. The first
 * nine entries of the order are batting slots, where 0 marks a vacancy; those behind them are the
 * bench, which closes up when somebody leaves it. The pitchers have a repair of their own, which
 * touches only the rotation.
 */
#include "engine/lineup/lineup_state.h"

#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "core/ref.h"
#include "core/text.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "season/lookups/player_lookups.h"

std::string UserLineupState::PositionOf(int playerId) const {
    for (const auto& [position, holder] : batterPositions) {
        if (holder == playerId) return position;
    }
    return {};
}

int UserLineupState::HolderOf(std::string_view position) const {
    const int* holder = batterPositions.Find(std::string(position));
    return holder ? *holder : 0;
}

void UserLineupState::PadBattingOrder() {
    // Taking the larger count keeps the bench from being cut off: 14 entries stay 14, while 6 grow
    // to 9 with zeros.
    battingOrder.resize(std::max(Count(battingOrder), kLineupSlots));
}

void UserLineupState::PadRotation() {
    starterPitchers.resize(std::max(Count(starterPitchers), kRotationSlots));
}

void UserLineupState::RemoveBatterFromReserveList(int playerId) {
    // The padding has to come first, because with fewer than nine entries the start of the bench
    // would lie past the end of the vector.
    PadBattingOrder();
    const auto bench = battingOrder.begin() + kLineupSlots;
    battingOrder.erase(std::remove(bench, battingOrder.end(), playerId), battingOrder.end());
}

void UserLineupState::RemoveBatterFromStartingLineup(int playerId) {
    RemoveBatterFromReserveList(playerId);
    // The slot is zeroed, not erased: erasing would move the later batters up and pull the first
    // bench man into the nine.
    std::ranges::replace(battingOrder, playerId, 0);
    for (auto& [position, holder] : batterPositions) {
        if (holder == playerId) holder = 0;
    }
}

namespace FreshLobbyRuntime {
namespace {

UserLineupState lineup;
VacationLineupState vacation;

RefList<PlayerData> FirstTeam(bool pitchers) {
    return Filter(GetPlayers(), [=](const PlayerRef& player) {
        return IsFirstTeamPlayer(player) && player->IsPitcher() == pitchers;
    });
}

void RepairPositions(const RefList<PlayerData>& batters) {
    for (const std::string_view position : Positions::kLineup) {
        const std::string key(position);
        if (int* holder = lineup.batterPositions.Find(key)) {
            if (!IsFirstTeamPlayer(PlayerById(*holder))) *holder = 0;
            continue;
        }
        // Worked out afresh for each position, as the batter placed in the previous round now
        // holds one and must not be chosen again.
        const auto unplaced = Filter(
            batters, [](const PlayerRef& batter) { return lineup.PositionOf(batter->id).empty(); });
        const PlayerRef best = MaxBy(
            unplaced, [&](const PlayerRef& batter) { return PositionStanding(*batter, position); });
        // With nobody left to place, the key stays missing, so a later repair can still fill it.
        if (best) lineup.batterPositions[key] = best->id;
    }
}

void RepairBattingOrder(const RefList<PlayerData>& batters) {
    std::vector<int>& order = lineup.battingOrder;
    for (const std::string_view position : Positions::kLineup) {
        if (const int* holder = lineup.batterPositions.Find(std::string(position)))
            AddUnique(order, *holder);
    }
    // Batters already in the order keep their place; the others follow with the higher overall
    // rating first, as the list arrives sorted.
    for (const PlayerRef& batter : batters) AddUnique(order, batter->id);
    lineup.PadBattingOrder();
    // Zeroing before the purge treats the two parts differently. If the men at indexes 3 and 10 of
    // eleven entries are gone, both become 0; index 3 stays as a vacant slot, while index 10 is
    // dropped from the bench, leaving ten entries.
    std::ranges::replace_if(
        order, [&](int id) { return !ContainsPlayer(batters, id); }, 0);
    lineup.RemoveBatterFromReserveList(0);
}

}  // namespace

UserLineupState& UserLineup() {
    return lineup;
}

VacationLineupState& VacationLineup() {
    return vacation;
}

void ResetLineupState() {
    lineup = {};
    vacation = {};
}

void EnsureLineupState() {
    const auto batters = SortedByDescending(FirstTeam(false), &PlayerData::GetCurrentOverallRating);
    RepairPositions(batters);
    RepairBattingOrder(batters);
}

void EnsurePitcherState() {
    const RefList<PlayerData> pitchers = FirstTeam(true);
    std::vector<int>& rotation = lineup.starterPitchers;
    if (rotation.empty()) {
        // Pairs compare by their first member, so pitchers listed as starters rank ahead of all
        // others, and the standing decides only within each group.
        const auto merit = [](const PlayerRef& pitcher) {
            return std::pair(pitcher->position == Positions::kStarter, StarterStanding(*pitcher));
        };
        rotation = Map(SortedByDescending(pitchers, merit), &PlayerData::id);
    } else {
        lineup.PadRotation();
        std::ranges::replace_if(
            rotation, [&](int id) { return !ContainsPlayer(pitchers, id); }, 0);
    }
    KeepFirst(rotation, kRotationSlots);
}

void RemovePlayersFromLineupState(const std::vector<int>& playerIds) {
    // A lineup or rotation that was never set up must stay empty, or the repairs would take its
    // padding for vacancies that the user has left on purpose.
    for (const int id : playerIds) {
        if (id <= 0) continue;
        if (!lineup.battingOrder.empty() || !lineup.batterPositions.empty())
            lineup.RemoveBatterFromStartingLineup(id);
        if (!lineup.starterPitchers.empty()) lineup.PadRotation();
        std::ranges::replace(lineup.starterPitchers, id, 0);
    }
}

std::string CurrentPosition(const PlayerRef& player) {
    return player ? TextOr(lineup.PositionOf(player->id), player->position) : "-";
}

}  // namespace FreshLobbyRuntime
