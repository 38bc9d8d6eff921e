/*
 * Selects players by club, level or id from the lists of the data layer. Most functions ask that
 * layer afresh on each call; only the merged list of all players is kept between calls, and the
 * roster revision decides when it is stale.
 */
#include "season/lookups/player_lookups.h"

#include <cstddef>
#include <cstdint>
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

const RefList<PlayerData>& GetPlayers() {
    return FrontOfficeDataAccess::ViewTeamPlayers(SelectedTeamId());
}

RefList<PlayerData> GetFirstTeamPlayers() {
    return Filter(GetPlayers(), [](const PlayerRef& player) { return IsFirstTeamPlayer(player); });
}

RefList<PlayerData> GetAllPlayers() {
    // Both lists change only through their own operations, each of which moves the revision, and
    // a long career has tens of thousands of players to tell apart.
    static RefList<PlayerData> known;
    static std::uint64_t revision = 0;
    // The exchange stores the current revision and yields the one seen by the last call, so the
    // list is rebuilt once after a change and reused until the next.
    if (std::exchange(revision, DataRevision::Rosters()) != DataRevision::Rosters()) {
        // Each list's own index by id tells which record comes first.
        const RecordList<PlayerData>& league = FrontOfficeDataAccess::AllPlayersSnapshot();
        const RecordList<PlayerData>& abroad = DataLoader::Instance().databasePlayers;
        known.clear();
        known.reserve(league.size() + abroad.size());
        for (std::size_t place = 0; place < league.size(); ++place) {
            if (league.IsFirstOfId(place)) known.push_back(league[place]);
        }
        for (std::size_t place = 0; place < abroad.size(); ++place) {
            // A player in both lists keeps his league record, and a repeated id keeps its first:
            // league ids 1, 2, 2 and abroad ids 2, 3 give 1, 2, 3.
            if (!league.Contains(abroad[place]->id) && abroad.IsFirstOfId(place)) {
                known.push_back(abroad[place]);
            }
        }
    }
    // Returned as a copy, so a caller may sort or trim its list without spoiling the kept one.
    return known;
}

RefList<PlayerData> GetLeaguePlayers() {
    return Filter(FrontOfficeDataAccess::AllPlayersSnapshot(), [](const PlayerRef& player) {
        // Team 0 means no club. The snapshot can hold players of other clubs, which this test
        // drops.
        return player->team_id == 0 || FrontOfficeDataAccess::IsActiveLeagueTeam(player->team_id);
    });
}

PlayerRef PlayerById(int playerId) {
    PlayerRef player = FrontOfficeDataAccess::GetPlayer(playerId);
    // A player who exists but belongs to another club gives null too, so null does not mean that
    // the id is unknown.
    return player && player->team_id == SelectedTeamId() ? player : nullptr;
}

PlayerRef PlayerByAnyId(int playerId) {
    return FrontOfficeDataAccess::FindKnownPlayer(playerId);
}

std::string PlayerClubName(const PlayerData& player) {
    // The club is tried first, so the roster level matters only when no known club has the
    // player's team id.
    if (FrontOfficeDataAccess::FindKnownTeam(player.team_id)) return GetTeamName(player.team_id);
    return IsOneOf(player.roster_level, {RosterLevels::kFreeAgent, RosterLevels::kReleased}) ? "FA"
                                                                                             : "-";
}

int PositionRank(std::string_view position) {
    constexpr int kUnknownRank = 99;
    if (const int place = Positions::LineupPlace(position); place >= 0) return place;
    const int place = Positions::PitchingPlace(position);
    // Pitching places are shifted past the lineup's, so the two never share a rank: after a lineup
    // of 9 places, pitching place 0 ranks 9.
    return place >= 0 ? Count(Positions::kLineup) + place : kUnknownRank;
}

float CurrentHealthPercent(const PlayerData& player) {
    return SeasonSimulationStore::PitcherHealthPercent(player);
}

}  // namespace FreshLobbyRuntime
