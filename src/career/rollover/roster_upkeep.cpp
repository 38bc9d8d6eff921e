#include "career/rollover/roster_upkeep.h"

#include <algorithm>
#include <array>

#include "career/market/free_agent_bids.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "season/clock.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kOldestAge = 49;
constexpr int kVeteranDeclineAge = 31;
constexpr int kStatFloor = 20;
constexpr std::array<StatField, 5> kAgeDeclineOrder = {&PlayerStats::speed, &PlayerStats::agility,
                                                       &PlayerStats::stamina, &PlayerStats::power,
                                                       &PlayerStats::stuff};

/// The most players a computer club keeps signed beyond a season, prospects included: the market's
/// comfortable roster. Its farm grows by a draft every year, and only this keeps it in bounds.
constexpr int kMostPlayersKept = kFreeAgencyComfortableRosterSize;
constexpr Weekday kFirstTeamReviewDay = Weekday::Monday;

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
    // The clubs review their first teams once a week.
    const bool reviewDay = Today().DayOfWeek() == kFirstTeamReviewDay;
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId == FrontOfficeDataAccess::SelectedTeamId()) continue;
        if (reviewDay) ExchangeWeakestFirstTeamers(teamId);
        KeepFirstTeamShape(teamId);
    }
}

void NumberEveryClubsNewcomers() {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        GiveSquadNumbersToNewcomers(teamId);
    }
}

void LetSurplusContractsEnd(int year) {
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId == FrontOfficeDataAccess::SelectedTeamId()) continue;
        const auto staysOn = [&](const PlayerRef& player) {
            const bool underContract =
                player->contract_until_year <= 0 || player->contract_until_year > year;
            return underContract && (IsFirstTeamPlayer(*player) || IsFarmPlayer(*player)) &&
                   !IsRetiredPlayer(player->id);
        };
        const RefList<PlayerData> kept =
            Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), staysOn);
        int surplus = Count(kept) - kMostPlayersKept;
        if (surplus <= 0) continue;
        const auto reserves = [](const PlayerRef& player) { return IsFarmPlayer(*player); };
        for (const PlayerRef& player :
             SortedBy(Filter(kept, reserves), &PlayerData::GetLiveOverallRating)) {
            if (surplus-- <= 0) break;
            player->contract_until_year = year;
        }
    }
}

}  // namespace SeasonSimulationStore
