#include "career/rollover/roster_upkeep.h"

#include <algorithm>
#include <array>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kOldestAge = 49;
constexpr int kVeteranDeclineAge = 31;
constexpr int kStatFloor = 20;
constexpr std::array<StatField, 5> kAgeDeclineOrder = {&PlayerStats::speed, &PlayerStats::agility,
                                                       &PlayerStats::stamina, &PlayerStats::power,
                                                       &PlayerStats::stuff};

}  // namespace

void GrowOneYearOlder(PlayerData& player) {
    player.age = std::min(player.age + 1, kOldestAge);
}

void AgeActivePlayersOneYear() {
    for (const PlayerRef& player : AllActivePlayers()) {
        if (player->age <= 0) continue;
        GrowOneYearOlder(*player);
        ApplyAgeDecline(*player);
    }
}

void ApplyAgeDecline(PlayerData& player) {
    if (player.age < kVeteranDeclineAge) return;
    const int declining =
        std::min((player.age - kVeteranDeclineAge) / 3 + 1, Count(kAgeDeclineOrder));
    for (int index = 0; index < declining; ++index) {
        int& ability = player.stats.*kAgeDeclineOrder[index];
        ability = std::max(ability - 1, kStatFloor);
    }
}

void EnsureAiFirstTeamRosters() {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId != FrontOfficeDataAccess::SelectedTeamId()) PromoteToFirstTeam(teamId);
    }
}

void NumberEveryClubsNewcomers() {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        GiveSquadNumbersToNewcomers(teamId);
    }
}

void PromoteToFirstTeam(int teamId) {
    int players = 0;
    int pitchers = 0;
    const auto count = [&](const PlayerData& player) {
        ++players;
        if (player.IsPitcher()) ++pitchers;
    };
    const RefList<PlayerData>& roster = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
    for (const PlayerRef& player : roster) {
        if (IsFirstTeamPlayer(*player) && !IsRetiredPlayer(player->id)) count(*player);
    }
    if (players >= kFirstTeamTargetSize && pitchers >= kFirstTeamMinimumPitchers) return;

    const auto isReserve = [](const PlayerRef& player) {
        return !IsFirstTeamPlayer(*player) && !IsRetiredPlayer(player->id);
    };
    const auto callUp = [&](PlayerData& player) {
        player.roster_level = RosterLevels::kFirstTeam;
        count(player);
    };
    const RefList<PlayerData> reserves =
        SortedByDescending(Filter(roster, isReserve), &PlayerData::GetLiveOverallRating);
    for (const PlayerRef& player : reserves) {
        if (pitchers < kFirstTeamMinimumPitchers && player->IsPitcher()) callUp(*player);
    }
    for (const PlayerRef& player : reserves) {
        if (players < kFirstTeamTargetSize && !IsFirstTeamPlayer(*player)) callUp(*player);
    }
}

}  // namespace SeasonSimulationStore
