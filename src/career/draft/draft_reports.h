#pragma once

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/draft_records.h"

/// The feed of draft news, and the reports written into it. The callers save.
namespace SeasonSimulationStore {

// In a report of round 0, these pick numbers say what kind of report it is.
inline constexpr int kDraftWaitingReportPick = 97;
inline constexpr int kDraftSummaryReportPick = 99;

/// Gives the report its id, date and category and puts it at the front of the feed.
void AddDraftReport(DraftReportRecord report, DateTime date);

/// The newest reports, at least one asked for; within a day the summary, then the latest pick.
RefList<DraftReportRecord> RecentDraftReports(int count);

/// The scouts' preview for the user's club, and their three recommendations.
void AddDraftScoutPreviewReports(int year, const RefList<DraftProspectRecord>& board,
                                 DateTime poolDate);

/// The press's announcement of the pool.
void AddDraftPoolNews(int year, const RefList<DraftProspectRecord>& board, DateTime poolDate);

void AddDraftBroadcastStartNews(int year, DateTime draftDate);

/// Tells the user which of his picks are on hold, if any.
void AddPendingDraftParticipationNews(int year, DateTime draftDate);

void AddDraftPickNews(const DraftPickRecord& pick, DateTime date);

/// Notes that the user has made the last of his waiting picks.
void AddUserPicksCompletedNews(const DraftPickRecord& lastPick, DateTime date);

/// Lists the picks, at least one, that a club's coaches made in the manager's stead.
void AddDraftDelegationNews(const RefList<DraftPickRecord>& picks, DateTime date);

void AddDraftSummaryNews(int year, DateTime draftDate);

}  // namespace SeasonSimulationStore
