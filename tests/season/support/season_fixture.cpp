/*
 * Brings the season's global state to a known point and offers shortcuts that write results and
 * injuries straight into it. FinishRegularSeason feeds AddResult from the real calendar, and
 * Injure counts from the clock, so the clock must be set first.
 */
#include "tests/season/support/season_fixture.h"

#include "season/calendar/pairings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/team_records.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/manager_profile.h"
#include "season/team_change_save.h"

namespace Season = SeasonSimulationStore;

void ResetSeason() {
    Season::ResetForNewCareer();
    // An empty list stands for the default delegation, not for none.
    CoachDutyService::RestoreDelegatedKeys({});
    ManagerProfile::ResetCareer();
    // Taking the request discards it. This comes last so that one raised by the resets above does
    // not reach the next test.
    GameSaveService::TakeTeamChangeSaveRequest();
}

void StartSeason(std::string_view leagueId, const std::vector<std::string>& databaseCountries) {
    LoadLeague(leagueId, databaseCountries);
    ResetSeason();
}

void AddResult(DateTime date, int homeTeamId, int awayTeamId, int homeScore, int awayScore) {
    // A game is noted twice: the key answers whether it was played, the record holds the score.
    // Nothing checks for duplicates, so adding a game again counts it again.
    Season::State().playedKeys.push_back(Season::GameKey(date.Key(), homeTeamId, awayTeamId));
    Season::State().results.push_back(
        MakeRef(GameResultRecord{date.Key(), homeTeamId, awayTeamId, homeScore, awayScore}));
    // Postseason games are stored but must not change the standings.
    if (Season::IsRegularSeasonGameDate(date)) {
        Season::ApplyTeamResult(homeTeamId, homeScore, awayScore);
        Season::ApplyTeamResult(awayTeamId, awayScore, homeScore);
    }
}

void FinishRegularSeason(int year) {
    const DateTime end = Season::RegularSeasonEndDate(year);
    for (DateTime day = Season::RegularSeasonOpeningDay(year); day <= end; day = day.AddDays(1)) {
        if (!Season::IsRegularSeasonGameDate(day)) continue;
        for (const GamePairing game : FreshLobbyRuntime::ScheduledPairingsForGameIndex(
                 Season::GameIndexForDate(day), year)) {
            // The score is 2-1 either way: with 3 at home to 8 it is 2-1, with 8 at home to 3 it
            // is 1-2. There are no draws, and club 1 wins every game it plays.
            const bool hostsWin = game.homeTeamId < game.awayTeamId;
            AddResult(day, game.homeTeamId, game.awayTeamId, hostsWin ? 2 : 1, hostsWin ? 1 : 2);
        }
    }
    // The clock moves once, after all the results are in, so during the loop it still shows the
    // earlier date.
    Season::SetCurrentDate(end.At(Season::kAfterGameHour));
}

// The severity is minor however long the player is out. With the clock on March 20, nine days out
// gives a return on March 29.
Ref<PlayerInjuryRecord> Injure(const PlayerData& player, int daysOut) {
    return Season::State().injuries.emplace_back(MakeRef(PlayerInjuryRecord{
        .playerId = player.id,
        .teamId = player.team_id,
        .startDateKey = Season::TodayKey(),
        .returnDateKey = Season::Today().AddDays(daysOut).Key(),
        .injuryName = "발목 염좌",
        .severity = injury_severity::kMinor,
        .daysOut = daysOut,
    }));
}

void SkipDays(int days) {
    Season::SetCurrentDate(Season::CurrentDate().AddDays(days));
}
