#pragma once

#include "core/ref.h"
#include "season/records/draft_records.h"

/// The three ways in which picks are made. Each saves; a null result means that nothing changed.
namespace SeasonSimulationStore {

/// Makes the pick that is on the clock, unless it is the user's to make.
Ref<DraftPickRecord> CompleteNextAiDraftPick(int selectedTeamId);

/// Spends the club's earliest waiting pick on an undrafted prospect.
Ref<DraftPickRecord> CompleteUserDraftPick(int teamId, int prospectPlayerId);

/// Has the staff of every club make all remaining picks, and returns those of the user's club.
RefList<DraftPickRecord> DelegateDraftToCoaches(int selectedTeamId);

}  // namespace SeasonSimulationStore
