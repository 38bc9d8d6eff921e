#include "season/lookups/player_lookups.h"

#include <cstdint>
#include <memory_resource>
#include <unordered_set>
#include <utility>

#include "core/lists.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/records/data_revision.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "season/health/pitcher_workload.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {

RefList<PlayerData> GetPlayers() {
    return FrontOfficeDataAccess::GetTeamPlayers(SelectedTeamId());
}

RefList<PlayerData> GetFirstTeamPlayers() {
    return Filter(GetPlayers(), [](const PlayerRef& player) { return IsFirstTeamPlayer(player); });
}

RefList<PlayerData> GetAllPlayers() {
    // Both lists change only through their own operations, each of which moves the revision, and
    // a long career has tens of thousands of players to tell apart.
    static RefList<PlayerData> known;
    static std::uint64_t revision = 0;
    if (std::exchange(revision, DataRevision::Rosters()) != DataRevision::Rosters()) {
        RefList<PlayerData> players = FrontOfficeDataAccess::AllPlayersSnapshot().Records();
        Append(players, DataLoader::Instance().databasePlayers);
        // The ids are told apart in one block of memory, given back at once.
        std::pmr::monotonic_buffer_resource arena;
        std::pmr::unordered_set<int> seen(players.size(), &arena);
        known = Filter(players,
                       [&](const PlayerRef& player) { return seen.insert(player->id).second; });
    }
    return known;
}

RefList<PlayerData> GetLeaguePlayers() {
    return Filter(FrontOfficeDataAccess::AllPlayersSnapshot(), [](const PlayerRef& player) {
        return player->team_id == 0 || FrontOfficeDataAccess::IsActiveLeagueTeam(player->team_id);
    });
}

PlayerRef PlayerById(int playerId) {
    PlayerRef player = FrontOfficeDataAccess::GetPlayer(playerId);
    return player && player->team_id == SelectedTeamId() ? player : nullptr;
}

PlayerRef PlayerByAnyId(int playerId) {
    return FrontOfficeDataAccess::FindKnownPlayer(playerId);
}

std::string PlayerClubName(const PlayerData& player) {
    if (FrontOfficeDataAccess::FindKnownTeam(player.team_id)) return GetTeamName(player.team_id);
    return IsOneOf(player.roster_level, {RosterLevels::kFreeAgent, RosterLevels::kReleased}) ? "FA"
                                                                                             : "-";
}

int PositionRank(std::string_view position) {
    constexpr int kUnknownRank = 99;
    if (const int place = IndexOf(Positions::kLineup, position); place >= 0) return place;
    const int place = IndexOf(Positions::kPitching, position);
    return place >= 0 ? Count(Positions::kLineup) + place : kUnknownRank;
}

float CurrentHealthPercent(const PlayerData& player) {
    return SeasonSimulationStore::PitcherHealthPercent(player);
}

}  // namespace FreshLobbyRuntime
