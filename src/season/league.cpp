#include "season/league.h"

#include <algorithm>

#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

ListIndex<RetirementReportRecord, &RetirementReportRecord::playerId> retirementsByPlayer;

}  // namespace

int LeagueTeamCount() {
    return std::max(2, LeagueSetupCatalog::ActiveLeague().teamCount);
}

int RegularSeasonGames() {
    return std::max(1, LeagueSetupCatalog::ActiveLeague().regularSeasonGames);
}

bool IsLeagueTeamId(int teamId) {
    return teamId >= 1 && teamId <= LeagueTeamCount();
}

int ClampToLeagueTeamId(int teamId) {
    return std::clamp(teamId, 1, LeagueTeamCount());
}

std::string TeamName(int teamId) {
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    return team && !team->name.empty() ? team->name : "구단";
}

PlayerRef FindPlayerById(int playerId) {
    PlayerRef player = playerId > 0 ? FrontOfficeDataAccess::GetPlayer(playerId) : nullptr;
    return player && IsLeagueTeamId(player->team_id) ? player : nullptr;
}

bool IsRetiredPlayer(int playerId) {
    return retirementsByPlayer.Contains(State().retirementReports, playerId);
}

RefList<PlayerData> AllActivePlayers() {
    RefList<PlayerData> players = DataLoader::Instance().allPlayers.Records();
    if (players.empty()) {
        for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
            const RefList<PlayerData>& roster = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
            players.insert(players.end(), roster.begin(), roster.end());
        }
    }
    std::erase_if(players, [](const PlayerRef& player) { return IsRetiredPlayer(player->id); });
    return players;
}

}  // namespace SeasonSimulationStore
