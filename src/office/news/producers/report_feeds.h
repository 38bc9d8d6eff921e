#pragma once

namespace FreshLobbyRuntime {

/// The season's training, medical, retirement and draft reports that the archive lacks.
void QueueReportFeedNews();

void QueueScoutReportNews();

/// The note on a pick that waits for the user or, on the day of the pool, on the coming draft.
void AddDraftStatusNews();

/// Titles, won series and the board's decisions, with the press on each title.
void QueueSeasonMilestoneNews();

}  // namespace FreshLobbyRuntime
