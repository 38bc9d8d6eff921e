#pragma once

#include "core/date_time.h"

/// Opens and closes a year's draft, and holds the calendar in between.
namespace SeasonSimulationStore {

/// Opens the year's draft unless it is finished. Makes no pick; the caller saves.
void ExecuteDraft(int year, DateTime draftDate);

/// Closes the year's draft once every pick is made. The caller saves.
void CompleteDraftIfFinished(int year, DateTime draftDate);

/// Once the regular season is over and the draft is not, jumps to draft day and opens the draft.
bool OpenDraftDayIfDue();

/// Whether draft day has come and picks remain, whoever is on the clock.
bool IsDraftAwaitingDecision();

/// Opens the draft when it is due, and tells whether it keeps the calendar from advancing.
bool HasDraftDecisionBlockingAdvance();

/// While the draft waits, moves the clock on to the hour at which its news is out.
void EnsureDraftDecisionNewsVisible();

/// The next regular-season game date, or the first day after the season's end.
DateTime NextAutomaticAdvanceDate();

}  // namespace SeasonSimulationStore
