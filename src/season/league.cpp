#include "season/league.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/lists.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "data/records/roster_levels.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

/// The players whom the retirement reports name, as one bit for each id: the market asks about
/// every player it shows, each day. Any change to the reports but new ones at the end rebuilds it.
class RetiredPlayers {
public:
    bool Contains(int playerId) {
        Refresh(State().retirementReports);
        if (playerId >= 0 && playerId < kDenseIds)
            return playerId < Count(dense_) && dense_[playerId];
        return std::ranges::binary_search(others_, playerId);
    }

private:
    /// Ids from 0 to here have a bit; any other, which only a damaged save could hold, is listed.
    static constexpr int kDenseIds = 1 << 22;

    void Refresh(const RefList<RetirementReportRecord>& reports) {
        const std::size_t known = watch_.CatchUp(reports);
        if (known < reports.size() || (known == 0 && held_)) Reindex(reports, known);
    }

    // Kept apart from the look-up, which it would otherwise slow down.
    [[gnu::noinline]] void Reindex(const RefList<RetirementReportRecord>& reports,
                                   std::size_t known) {
        if (known == 0) {
            dense_.clear();
            others_.clear();
        }
        for (std::size_t i = known; i < reports.size(); ++i) Add(reports[i]->playerId);
        held_ = !reports.empty();
    }

    void Add(int playerId) {
        if (playerId < 0 || playerId >= kDenseIds) {
            others_.insert(std::ranges::upper_bound(others_, playerId), playerId);
            return;
        }
        if (playerId >= Count(dense_)) dense_.resize(playerId + 1);
        dense_[playerId] = true;
    }

    ListWatch<Ref<RetirementReportRecord>> watch_;
    std::vector<bool> dense_;
    std::vector<int> others_;  ///< Sorted.
    bool held_ = false;
};

RetiredPlayers retiredPlayers;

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
    return retiredPlayers.Contains(playerId);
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

float FirstTeamMeanOverall(const RefList<PlayerData>& players) {
    const auto firstTeamers = Filter(players, [](const PlayerRef& player) {
        return player->team_id != 0 && IsFirstTeamPlayer(*player);
    });
    return Mean(firstTeamers, &PlayerData::GetLiveOverallRating);
}

}  // namespace SeasonSimulationStore
