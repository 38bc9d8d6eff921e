/*
 * Times the records views, the ranking popups and the draft room in the summers of the long
 * career. Views are built into a cleared content area, popups are opened by their own functions,
 * and the draft room first has its career carried on to the draft. Once that has moved the date,
 * the next repetition loads the summer again instead of sharing the career.
 */
#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "career/draft/draft_day.h"
#include "lobby/records/draft_room.h"
#include "lobby/records/ranking_views.h"
#include "lobby/records/rankings/rank_categories.h"
#include "lobby/records/room/records_views.h"
#include "lobby/shell/frame.h"
#include "office/day/vacation.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {
namespace {

void RecordsView(benchmark::State& state, void (*build)(ui::Node)) {
    ReachSummer(state, RecordsView, build);
    // Clearing the content area belongs to the timed work, and gives each rebuild a fresh area to
    // build into.
    TimeRebuilds(state, [build] { build(ClearContent("기록실", "")); });
}

void RankingPopup(benchmark::State& state, void (*open)()) {
    ReachSummer(state, RankingPopup, open);
    TimeRebuilds(state, open);
}

void OpenHittersByWar() {
    // The category is set at every opening, so a choice left by an earlier popup does not change
    // what is measured.
    ChosenRankCategory(false) = "WAR";
    OpenPlayerRankingModal(false);
}

void DraftRoom(benchmark::State& state) {
    // No page is passed, since this function times only one; the benchmark and season are enough
    // to recognise a repetition.
    ReachSummer(state, DraftRoom);
    RunVacationInstant(
        {.target = SeasonSimulationStore::DraftDate(SeasonSimulationStore::Today().Year())});
    // Without an open draft the benchmark is marked as skipped and returns before anything is
    // timed.
    if (!SeasonSimulationStore::HasDraftDecisionBlockingAdvance()) {
        state.SkipWithError("no draft is open");
        return;
    }
    TimeRebuilds(state, OpenDraftParticipationPanel);
}

BENCHMARK_CAPTURE(RecordsView, Manager, BuildManagerCareerRecords)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RecordsView, Seasons, BuildSeasonHistoryRecords)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RecordsView, Acquisitions, BuildAcquisitionRecords)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RecordsView, Rules, BuildLeagueRulesRecords)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RecordsView, Players, BuildPlayerCareerRecords)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RecordsView, Contract, BuildManagerEmploymentRecords)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RankingPopup, Standings, OpenTeamRankingModal)->Apply(InKeptSeasons);
BENCHMARK_CAPTURE(RankingPopup, HittersByWar, OpenHittersByWar)->Apply(InKeptSeasons);
BENCHMARK(DraftRoom)->Apply(InKeptSeasons);

}  // namespace
}  // namespace FreshLobbyRuntime
