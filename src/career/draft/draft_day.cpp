/*
 * Takes a year's draft from opening to close, with its progress kept as lists of years in the
 * saved season. OpenDraftDayIfDue moves the calendar to draft day once the regular season is over,
 * has the pool generated and then calls ExecuteDraft. That order matters, since ExecuteDraft
 * weighs the pool against the picks still to be made. CompleteDraftIfFinished puts the year on the
 * completed list, which ends the waiting that holds the calendar.
 */
#include "career/draft/draft_day.h"

#include "career/day/day_cycle.h"
#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/prospects/prospect_pool.h"
#include "core/lists.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/season_state.h"

#include <vector>

namespace SeasonSimulationStore {
namespace {

constexpr int kLongestLookAheadDays = 430;
constexpr int kRebuiltPoolLeadDays = 14;

/// Takes the prospects who have been picked off a pool that was made anew.
void SynchronizeDraftedProspects(int year) {
    const std::vector<int> pickedIds = Map(DraftPicksForYear(year), &DraftPickRecord::playerId);
    for (const Ref<DraftProspectRecord>& prospect : UndraftedProspects(year)) {
        prospect->drafted = Contains(pickedIds, prospect->player->id);
    }
}

bool IsPoolLargeEnough(int year) {
    // With 100 picks in the draft and 37 made, at least 63 undrafted prospects are needed.
    return Count(UndraftedProspects(year)) >= DraftPickCount() - DraftPicksMade(year);
}

bool IsDraftNextToCome(int year) {
    return !IsDraftCompleted(year) && AllTeamsRegularSeasonComplete();
}

}  // namespace

void ExecuteDraft(int year, DateTime draftDate) {
    if (IsDraftCompleted(year)) return;
    // Reopening the same year finds it already listed, so the starting news appears once.
    const bool firstOpening = AddUnique(State().processedDraftYears, year);

    SynchronizeDraftedProspects(year);
    if (!IsPoolLargeEnough(year)) {
        std::erase(State().processedDraftPoolYears, year);
        GenerateDraftPool(year, draftDate.AddDays(-kRebuiltPoolLeadDays));
        // The new pool may hold players who were already picked, so their flags are set again.
        SynchronizeDraftedProspects(year);
    }
    if (firstOpening) AddDraftBroadcastStartNews(year, draftDate);
}

void CompleteDraftIfFinished(int year, DateTime draftDate) {
    // The count is tested first because AddUnique changes the list: at 99 of 100 picks the year
    // must stay unmarked.
    if (DraftPicksMade(year) < DraftPickCount() || !AddUnique(State().completedDraftYears, year))
        return;
    for (const Ref<DraftPendingPickRecord>& pending : State().draftPendingPicks) {
        if (pending->year == year) pending->completed = true;
    }
    AddDraftSummaryNews(year, draftDate);
}

bool OpenDraftDayIfDue() {
    const int year = Today().Year();
    if (!IsDraftNextToCome(year)) return false;

    const DateTime draftDate = DraftDate(year);
    if (Today() < draftDate) {
        // An earlier stop on the calendar comes first; only a stop on or after draft day allows
        // the jump.
        if (NextAutomaticAdvanceDate() < draftDate) return false;
        JumpCalendarTo(draftDate);
    }
    GenerateDraftPool(year, DraftPoolDate(year));
    ExecuteDraft(year, draftDate);
    EnsureDraftDecisionNewsVisible();
    Save();
    return true;
}

bool IsDraftAwaitingDecision() {
    const int year = Today().Year();
    return Today() >= DraftDate(year) && IsDraftNextToCome(year);
}

bool HasDraftDecisionBlockingAdvance() {
    return OpenDraftDayIfDue() || IsDraftAwaitingDecision();
}

void EnsureDraftDecisionNewsVisible() {
    if (IsDraftAwaitingDecision() && CurrentDate().Hour() < kDraftPendingNewsHour) {
        SetCurrentTime(kDraftPendingNewsHour, 0);
    }
}

DateTime NextAutomaticAdvanceDate() {
    DateTime date = Today();
    for (int step = 0; step < kLongestLookAheadDays; ++step) {
        date = date.AddDays(1);
        // The search starts with tomorrow and uses the end of the season in that date's own year.
        // If the season ends on 31 October, a search from 5 November gives 6 November.
        if (IsRegularSeasonGameDate(date) || date > SeasonEndDate(date.Year())) break;
    }
    return date;
}

}  // namespace SeasonSimulationStore
