#include "match/live/live_club.h"

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/auto_lineup.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/picking.h"
#include "season/health/availability.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kTeamColors{
    Color::Bytes(15, 50, 88),  Color::Bytes(255, 210, 31), Color::Bytes(0, 134, 255),
    Color::Bytes(178, 58, 72), Color::Bytes(16, 42, 92),   Color::Bytes(215, 38, 56),
    Color::Bytes(107, 46, 31), Color::Bytes(5, 5, 5),      Color::Bytes(168, 176, 183),
    Color::Bytes(5, 52, 25),
};

std::string ClubName(int teamId, bool isHome) {
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    return team ? team->name : isHome ? "Home" : "Away";
}

/// The first whose own position it is, else the first who can play there, else anybody.
PlayerRef PickDefender(const RefList<PlayerData>& candidates, std::string_view key) {
    return MinBy(candidates, [key](const PlayerRef& player) {
        return player->position == key ? 0 : Contains(player->alt_positions, key) ? 1 : 2;
    });
}

}  // namespace

Color MatchTeamColor(int teamId) {
    // Past the broadcast's own colours a club wears its colour from the league data, or two such
    // clubs would meet in one colour.
    if (teamId > Count(kTeamColors)) {
        const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
        if (const auto own = team ? Color::Parse(team->mainColor) : std::nullopt) return *own;
    }
    return kTeamColors[std::clamp(teamId - 1, 0, Count(kTeamColors) - 1)];
}

LiveClub::LiveClub(int teamId, bool isHome)
    : teamId(teamId),
      isHome(isHome),
      name(ClubName(teamId, isHome)),
      color(MatchTeamColor(teamId)),
      dugout(GameManagementAIService::ReadDugout(teamId)),
      players(FrontOfficeDataAccess::GetTeamPlayers(teamId)),
      lineup(FreshLobbyRuntime::GetGameLineup(teamId)),
      pitching(LoadPitchingStaff(teamId, players)) {
    // Each man's place is settled before the first pitch, so that one who comes in before his
    // club has fielded takes the place of the man he replaced, as he would later.
    SettleDefense();
}

bool LiveClub::HasCompleteLineup() const {
    return CountBatters(lineup) >= kLineupSlots;
}

RefList<PlayerData> LiveClub::ActiveFieldingRoster() const {
    RefList<PlayerData> roster;
    for (const PlayerRef& player : lineup) {
        AddUnique(roster, player);
    }
    AddUnique(roster, pitching.Current());
    return roster;
}

const DefensivePositions& LiveClub::SettleDefense() {
    assignments[FieldPosition::Pitcher] = pitching.Current();
    for (const FieldPosition key : kDefensiveKeys) {
        if (!assignments[key]) {
            const auto unplaced = Filter(lineup, [&](const PlayerRef& player) {
                return !player->IsPitcher() && !Contains(assignments, player);
            });
            assignments[key] = PickDefender(unplaced, PositionKey(key));
        }
    }
    return assignments;
}

RefList<PlayerData> LiveClub::BenchBatters() const {
    // Only the first team's fit batters who can play today may come in, and nobody who has left.
    const auto bench = Filter(players, [&](const PlayerRef& player) {
        return IsFirstTeamPlayer(player) && !player->IsPitcher() &&
               !ContainsPlayer(lineup, player->id) &&
               !Contains(ineligibleReentryPlayerIds, player->id) &&
               !SeasonSimulationStore::GetActiveInjury(player->id) &&
               !SeasonSimulationStore::IsPlayerLockedForCurrentGame(player->id);
    });
    return SortedByDescending(bench, &PlayerData::GetCurrentOverallRating);
}

void LiveClub::ReplaceLineupSlotInPlace(PlayerRef player, const PlayerRef& replacement) {
    std::ranges::replace(lineup, player, replacement);
    std::ranges::replace(assignments, player, replacement);
    ineligibleReentryPlayerIds.push_back(player->id);
}

std::string_view LiveClub::PlaceOf(const PlayerRef& player) const {
    for (const FieldPosition key : kDefensiveKeys) {
        if (key != FieldPosition::Pitcher && assignments[key] == player) return PositionKey(key);
    }
    return Positions::kDesignatedHitter;
}

std::vector<FieldingRules::Stand> LiveClub::Stands() const {
    return Map(lineup, [&](const PlayerRef& player) {
        return FieldingRules::Stand{player, std::string(PlaceOf(player))};
    });
}

RefList<PlayerData> LiveClub::StandingLineup() const {
    return Map(lineup, [&](const PlayerRef& player) {
        return FreshLobbyRuntime::CloneForGameLineup(*player, PlaceOf(player));
    });
}

void LiveClub::Place(const PlayerRef& player, std::string_view place) {
    for (const FieldPosition key : kDefensiveKeys) {
        if (key != FieldPosition::Pitcher && assignments[key] == player) assignments[key] = nullptr;
    }
    for (const FieldPosition key : kDefensiveKeys) {
        if (key != FieldPosition::Pitcher && PositionKey(key) == place) assignments[key] = player;
    }
}
