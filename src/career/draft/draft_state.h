#pragma once

#include "core/ref.h"
#include "season/records/draft_records.h"

/// Where each year's draft stands. These only read the saved season.
namespace SeasonSimulationStore {

/// The active league's rounds, at least 1.
int DraftRoundCount();

/// The picks of one draft: a round has one for each club.
int DraftPickCount();

/// The nearest number that is a round of the draft.
int ClampToDraftRound(int round);

/// The round in which an overall pick number, counted from 1, falls.
int DraftRoundOfPick(int pickNumber);

bool IsDraftCompleted(int year);

/// The latest year whose draft has been opened and is not finished; 0 when there is none.
int ActiveDraftYear();

/// The year's pool: the undrafted first, then by projected round, potential and overall.
RefList<DraftProspectRecord> DraftProspectsForYear(int year);

/// The year's prospects who are still to be had, in the order they were generated.
RefList<DraftProspectRecord> UndraftedProspects(int year);

/// The year's picks so far, first pick first.
RefList<DraftPickRecord> DraftPicksForYear(int year);

int DraftPicksMade(int year);

/// The club's picks that wait for the user, earliest first.
RefList<DraftPendingPickRecord> PendingUserDraftPicks(int teamId);

bool HasPendingUserDraft(int teamId);

}  // namespace SeasonSimulationStore
