/*
 * Drives a career day by day with no user, as a base for tests. A day settles an open draft, fills
 * the user's first team, plays the games and only then moves the calendar, since results are
 * looked up under today's date. The longer runs repeat that day until their condition holds. All
 * of it works on shared season and lineup state, which has to be reset at the end.
 */
#include "tests/career/support/career_autoplay.h"

#include "career/day/day_cycle.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/games/unwatched_games.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "engine/lineup/lineup_state.h"
#include "season/calendar/postseason_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/postseason.h"
#include "season/season_state.h"
#include "tests/season/support/season_fixture.h"

namespace Store = SeasonSimulationStore;

namespace {

void PlayPostseasonGame() {
    const DateTime today = Store::Today();
    const auto game = FreshLobbyRuntime::VisiblePostseasonGame(today);
    // A date that already holds any result is left alone, so a second call on the same day does
    // not play the game twice.
    if (!game || !Store::GameResultsForDate(today).empty()) return;
    const auto seeds = FreshLobbyRuntime::PostseasonMatchup(game->seriesKey);
    if (!seeds) return;

    // Hosting depends on the series and the game number, so home and away are worked out for each
    // game, while the record below also names both clubs by seed.
    const bool highSeedHosts =
        FreshLobbyRuntime::PostseasonHighSeedHome(game->seriesKey, game->gameNumber);
    const int home = highSeedHosts ? seeds->highSeedTeamId : seeds->lowSeedTeamId;
    const int away = highSeedHosts ? seeds->lowSeedTeamId : seeds->highSeedTeamId;
    Store::SimulateAndRecordGame(home, away);
    // The series score comes from the stored result; if none was stored, the series stays as it
    // is.
    if (const auto result = Store::GetGameResult(home, away, today)) {
        Store::RecordPostseasonScore({.seriesKey = game->seriesKey,
                                      .gameNumber = game->gameNumber,
                                      .homeTeamId = home,
                                      .awayTeamId = away,
                                      .higherSeedTeamId = seeds->highSeedTeamId,
                                      .lowerSeedTeamId = seeds->lowSeedTeamId},
                                     result->homeScore, result->awayScore);
    }
}

}  // namespace

void StartUnattendedCareer(std::string_view leagueId,
                           const std::vector<std::string>& databaseCountries) {
    StartSeason(leagueId, databaseCountries);
    FreshLobbyRuntime::ResetLineupState();
    FreshLobbyRuntime::VacationLineup().vacationInProgress = true;
}

void EndUnattendedCareer() {
    FreshLobbyRuntime::ResetLineupState();
    ResetSeason();
    ResetLeagueData();
}

void PlayTodaysGames() {
    Store::SimulateOtherTeamsForCurrentDate(0, 0);
    PlayPostseasonGame();
}

void PlayDay() {
    const int userTeamId = FrontOfficeDataAccess::SelectedTeamId();
    if (Store::IsDraftAwaitingDecision()) Store::DelegateDraftToCoaches(userTeamId);
    Store::PromoteToFirstTeam(userTeamId);
    PlayTodaysGames();
    Store::AdvanceOneCalendarDay();
}

void PlayUntil(DateTime date) {
    while (Store::Today() < date.Date()) PlayDay();
}

void PlayThroughSeason(int year) {
    const DateTime limit(year + 2, 1, 1);
    // The year counts as closed once it is in the processed list. The date limit ends the loop if
    // it never gets there: for 2026, on 1 January 2028.
    while (!Contains(Store::State().processedSeasonLifecycleYears, year) &&
           Store::Today() < limit) {
        PlayDay();
    }
}
