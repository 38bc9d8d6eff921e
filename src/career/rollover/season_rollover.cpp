/*
 * Closes a season and clears its competition data, by one of two routes that end in the same
 * reset. The full close enters the year in `processedSeasonLifecycleYears` before any other work,
 * so a second call for that year does nothing, and the New Year route passes over it too. That
 * second route only files standings and player records: nobody retires, ages or loses a contract
 * there.
 */
#include "career/rollover/season_rollover.h"

#include "career/awards/golden_glove.h"
#include "career/awards/season_awards.h"
#include "career/market/free_agency.h"
#include "career/rollover/background_leagues.h"
#include "career/rollover/manager_review.h"
#include "career/rollover/retirement.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "data/data_loader.h"
#include "engine/outcome/league_baselines.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/history.h"
#include "season/competition/player_archive.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

void ResetSeasonCompetitionState(int completedYear, const PlayerIdentities& identities) {
    LeagueBaselineService::Invalidate();
    ArchivePlayerSeasonRecords(completedYear, identities);
    SeasonState& state = State();
    state.teams.clear();
    state.players.clear();
    state.playedKeys.clear();
    state.results.clear();
    state.postseasonSeries.clear();
    state.pitcherUsage.clear();
}

bool HasActivePlayers() {
    const RecordList<PlayerData>& league = DataLoader::Instance().allPlayers;
    // With no league list loaded, the active players decide; a loaded list of retired players only
    // counts as empty.
    if (league.empty()) return !AllActivePlayers().empty();
    return Any(league.Records(),
               [](const PlayerRef& player) { return !IsRetiredPlayer(player->id); });
}

bool HasCompetitionData(const SeasonState& state) {
    return !state.teams.empty() || !state.players.empty() || !state.results.empty() ||
           !state.playedKeys.empty() || !state.postseasonSeries.empty();
}

}  // namespace

void ProcessSeasonEndLifecycle(int year, DateTime seasonEndDate) {
    if (!AddUnique(State().processedSeasonLifecycleYears, year)) return;
    // The market opens the day after this, and the series that lengthened the season are about
    // to be cleared.
    SeasonHistoryForYear(year, true)->closedSeasonEndDateKey = seasonEndDate.Date().Key();

    // The archive wants each player as he played the season, before he is freed, retired or aged.
    const PlayerIdentities identities = CapturePlayerIdentities();
    if (HasActivePlayers()) {
        PrepareGoldenGloveAwards(year, seasonEndDate);
        PrepareRegularSeasonAwards(year, seasonEndDate);
        ProcessManagerSeasonReview(year, seasonEndDate);
        ProcessSeasonEndRetirements(year, seasonEndDate);
        // Must precede the conversion below: a surplus reserve signed to 2028 is cut to 2026 here
        // when 2026 closes, and so expires with the others.
        LetSurplusContractsEnd(year);
        ConvertExpiredContractsToFreeAgents(year, seasonEndDate.AddDays(1));
        // Everything above sees the age he played at. A player of 32 turns 33 here and loses 2
        // points from each leg ability and 1 from power.
        AgeActivePlayersOneYear();
        ProcessBackgroundLeaguesForYear(year);
    }
    ResetSeasonCompetitionState(year, identities);
}

void ResetSeasonAtCalendarYearBoundary(int completedYear) {
    const bool closed = Contains(State().processedSeasonLifecycleYears, completedYear);
    // For 2026, a current season year of 2026 stops here, while 2027 goes on.
    const bool stillRunning = CurrentSeasonYear() <= completedYear;
    if (closed || stillRunning || !HasCompetitionData(State())) return;

    const Ref<SeasonHistoryRecord> history = SeasonHistoryForYear(completedYear, true);
    // Taken before the reset clears teams and results; standings already filed are kept.
    if (history->standings.empty()) history->standings = BuildRegularSeasonSnapshot(completedYear);
    ResetSeasonCompetitionState(completedYear, CapturePlayerIdentities());
}

}  // namespace SeasonSimulationStore
