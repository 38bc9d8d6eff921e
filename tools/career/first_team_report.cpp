#include "tools/career/first_team_report.h"

#include <fmt/format.h>

#include <cstdio>
#include <functional>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/records/training_records.h"
#include "season/season_state.h"
#include "season/staff/training_state.h"

namespace {

using SeasonSimulationStore::Today;
using SeasonSimulationStore::TodayKey;

float MeanLiveOverall(const std::vector<int>& playerIds) {
    const auto players = Filter(Map(playerIds, FreshLobbyRuntime::PlayerByAnyId),
                                [](const PlayerRef& player) { return player != nullptr; });
    return Mean(players, [](const PlayerRef& player) { return player->GetLiveOverallRating(); });
}

float MeanCondition(const RefList<PlayerData>& players) {
    return Mean(players, [](const PlayerRef& player) {
        return static_cast<float>(EffectiveCondition(*player));
    });
}

/// The first teams of the computer clubs, which their coaches train.
RefList<PlayerData> OtherFirstTeams() {
    return Filter(SeasonSimulationStore::AllActivePlayers(), [](const PlayerRef& player) {
        return player->team_id != 0 && player->team_id != FreshLobbyRuntime::SelectedTeamId() &&
               IsFirstTeamPlayer(player);
    });
}

float Front(const std::vector<float>& readings) {
    return readings.empty() ? 0.0f : readings.front();
}

float Back(const std::vector<float>& readings) {
    return readings.empty() ? 0.0f : readings.back();
}

/// The season whose games are being played, from opening day to the last postseason game, or 0.
int PlayingSeasonYear() {
    const int year = SeasonSimulationStore::CurrentSeasonYear();
    const DateTime today = Today().Date();
    const bool playing = today >= SeasonSimulationStore::RegularSeasonOpeningDay(year).Date() &&
                         today <= SeasonSimulationStore::KoreanSeriesEndDate(year).Date();
    return playing ? year : 0;
}

void PrintResults(int year) {
    const auto history = SeasonSimulationStore::SeasonHistoryForYear(year, false);
    const TeamSeasonSnapshot* club =
        history ? FindWhere(history->standings,
                            [&](const TeamSeasonSnapshot& row) {
                                return row.teamId == history->managerTeamId;
                            })
                : nullptr;
    if (!club) return fmt::print("      results  none recorded\n");
    fmt::print("      results  {}-{}-{}, {} of {}, runs {}-{}\n", club->wins, club->draws,
               club->losses, club->rank, Count(history->standings), club->runsFor,
               club->runsAgainst);
}

}  // namespace

void FirstTeamReport::Update() {
    const int year = PlayingSeasonYear();
    if (year == 0 || TodayKey() == lastDateKey_) return;

    Season& season = seasons_[year];
    if (season.openingIds.empty()) {
        season.openingIds = Map(FreshLobbyRuntime::GetFirstTeamPlayers(), &PlayerData::id);
        season.openingOverall = MeanLiveOverall(season.openingIds);
        lastDateKey_ = Today().AddDays(-1).Key();
    }
    ReadDay(season);
    lastDateKey_ = TodayKey();
}

void FirstTeamReport::ReadDay(Season& season) {
    season.latestOverall = MeanLiveOverall(season.openingIds);

    const auto firstTeam = FreshLobbyRuntime::GetFirstTeamPlayers();
    season.conditions.push_back(MeanCondition(firstTeam));
    season.otherConditions.push_back(MeanCondition(OtherFirstTeams()));
    season.fatigues.push_back(Mean(firstTeam, [](const PlayerRef& player) {
        return SeasonSimulationStore::TrainingFatiguePercent(*player);
    }));

    // A training record keeps only its latest change, so each is taken before the next one.
    for (const PlayerRef& player : firstTeam) {
        const auto record = SeasonSimulationStore::GetTrainingRecord(player->id);
        if (!record || record->lastChangeDateKey <= lastDateKey_) continue;
        const PlayerDay change = {player->id, record->lastChangeDateKey};
        if (!record->lastImprovedStat.empty()) season.gains.insert(change);
        if (!record->lastDeclinedStat.empty()) season.declines.insert(change);
    }
    // A finished injury leaves the records, so each is taken while it lasts.
    for (const auto& injury :
         SeasonSimulationStore::ActiveInjuriesForTeam(FreshLobbyRuntime::SelectedTeamId())) {
        season.injuries[{injury->playerId, injury->startDateKey}] = injury->daysOut;
    }
}

void FirstTeamReport::Print(int year) {
    const Season season = std::move(seasons_[year]);
    seasons_.erase(year);
    PrintResults(year);
    PrintFitness(season);
    PrintRatings(season);
    std::fflush(stdout);
}

void FirstTeamReport::PrintFitness(const Season& season) {
    fmt::print(
        "      fitness  condition {:.0f} on opening day, {:.0f} at the end, {:.1f} on average"
        " (other clubs {:.1f}); training fatigue {:.1f} on average\n",
        Front(season.conditions), Back(season.conditions), Mean(season.conditions),
        Mean(season.otherConditions), Mean(season.fatigues));
    fmt::print("      injuries {} in the club, {} days out\n", Count(season.injuries),
               Sum(season.injuries, [](const auto& injury) { return injury.second; }));
}

void FirstTeamReport::PrintRatings(const Season& season) {
    fmt::print(
        "      ratings  live overall {:.2f} -> {:.2f} for the {} of opening day;"
        " training raised {} points and lowered {}\n",
        season.openingOverall, season.latestOverall, Count(season.openingIds), Count(season.gains),
        Count(season.declines));
}
