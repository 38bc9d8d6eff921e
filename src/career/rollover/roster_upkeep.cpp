#include "career/rollover/roster_upkeep.h"

#include <algorithm>
#include <array>

#include "career/market/free_agent_bids.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "engine/lineup/picking.h"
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

/// How much better a reserve must be than the weakest of the first team to take his place, so that
/// a point gained in training does not send two players up and down all season.
constexpr float kCallUpMargin = 1.0f;

/// The most players a computer club keeps signed beyond a season, prospects included: the market's
/// comfortable roster. Its farm grows by a draft every year, and only this keeps it in bounds.
constexpr int kMostPlayersKept = kFreeAgencyComfortableRosterSize;
constexpr Weekday kFirstTeamReviewDay = Weekday::Monday;

/// A first team calls up starters only for its rotation, and sends the rest down week by week: the
/// other pitchers relieve. Without this the fuller ratings of starters, who have the stamina, crowd
/// the relievers out of the staff.
constexpr int kStartersCarried = kRotationSlots;

bool IsStarter(const PlayerData& player) {
    return player.position == Positions::kStarter;
}

/// A second-teamer or a prospect: the players a club can call up and send down.
bool IsFarmPlayer(const PlayerData& player) {
    return player.roster_level == RosterLevels::kSecondTeam ||
           player.roster_level == RosterLevels::kProspect;
}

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
        PromoteToFirstTeam(teamId);
        if (reviewDay) ExchangeWeakestFirstTeamers(teamId);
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

void PromoteToFirstTeam(int teamId) {
    int players = 0;
    int pitchers = 0;
    int starters = 0;
    const auto count = [&](const PlayerData& player) {
        ++players;
        if (player.IsPitcher()) ++pitchers;
        if (IsStarter(player)) ++starters;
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
    // Starters while the rotation is short, then relievers, and any pitcher when they run out.
    const auto callUpPitchers = [&](auto&& wanted) {
        for (const PlayerRef& player : reserves) {
            if (pitchers < kFirstTeamMinimumPitchers && player->IsPitcher() &&
                !IsFirstTeamPlayer(*player) && wanted(*player))
                callUp(*player);
        }
    };
    callUpPitchers(
        [&](const PlayerData& player) { return IsStarter(player) && starters < kStartersCarried; });
    callUpPitchers([](const PlayerData& player) { return !IsStarter(player); });
    callUpPitchers([](const PlayerData&) { return true; });
    for (const PlayerRef& player : reserves) {
        if (players < kFirstTeamTargetSize && !IsFirstTeamPlayer(*player)) callUp(*player);
    }
}

void ExchangeWeakestFirstTeamers(int teamId) {
    struct Candidate {
        PlayerData* player = nullptr;
        float rating = 0.0f;
    };
    struct Kind {
        Candidate weakestRegular;
        Candidate bestReserve;
    };
    // Batters, starters and relievers: each takes the place of one of his own kind only.
    enum { kBatters, kStarters, kRelievers };
    std::array<Kind, 3> kinds;
    int starters = 0;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        const bool regular = IsFirstTeamPlayer(*player);
        if (!regular && !IsFarmPlayer(*player)) continue;
        const int kind = !player->IsPitcher() ? kBatters
                         : IsStarter(*player) ? kStarters
                                              : kRelievers;
        const Candidate candidate{player.get(), player->GetLiveOverallRating()};
        if (regular) {
            if (kind == kStarters) ++starters;
            Candidate& weakest = kinds[kind].weakestRegular;
            if (!weakest.player || candidate.rating < weakest.rating) weakest = candidate;
        } else {
            Candidate& best = kinds[kind].bestReserve;
            if (!best.player || candidate.rating > best.rating) best = candidate;
        }
    }
    const auto exchange = [](const Candidate& regular, const Candidate& reserve) {
        // The league forgets a retired player at once, so this is asked only of the two chosen.
        if (IsRetiredPlayer(regular.player->id) || IsRetiredPlayer(reserve.player->id))
            return false;
        regular.player->roster_level = RosterLevels::kSecondTeam;
        reserve.player->roster_level = RosterLevels::kFirstTeam;
        return true;
    };
    // A staff with starters beyond the rotation first sends one of them down each week for the
    // best reliever in reserve, whatever their ratings.
    const Candidate& spareStarter = kinds[kStarters].weakestRegular;
    const Candidate& reliever = kinds[kRelievers].bestReserve;
    if (starters > kStartersCarried && reliever.player && exchange(spareStarter, reliever)) return;
    for (const auto& [weakest, best] : kinds) {
        if (!weakest.player || !best.player || best.rating < weakest.rating + kCallUpMargin)
            continue;
        exchange(weakest, best);
    }
}

}  // namespace SeasonSimulationStore
