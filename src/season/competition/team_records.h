#pragma once

#include <string>

#include "core/ref.h"
#include "season/records/season_records.h"

namespace SeasonSimulationStore {

/// A club's record, made when missing. A club outside the league gets one that is not stored.
Ref<TeamSeasonRecord> GetTeamRecord(int teamId);

/// One record for each club of the league.
RefList<TeamSeasonRecord> TeamRecords();

/// Leaves exactly one record for each club, the fullest of any duplicates. Tells whether that
/// changed anything; the caller saves.
bool NormalizeLeagueTeamRecords();

/// Regular-season games that the club has played.
int TeamGames(int teamId);

bool AllTeamsRegularSeasonComplete();

/// Counts one game into a club's stored record. The caller saves.
void ApplyTeamResult(int teamId, int scored, int allowed);

/// Counts one game into any record.
void ApplySnapshotResult(TeamSeasonRecord& record, int scored, int allowed);

/// Wins over wins and losses; draws do not count. The table is ordered by it and its ties share
/// a rank, so every text of it goes through `WinPctText`.
float WinningPercentage(int wins, int losses);
float WinningPercentage(const TeamSeasonRecord& record);
/// The same percentage as every table and article writes it: ".592", cut off and never rounded up,
/// and "1.000" for a club that has lost none.
std::string WinPctText(int wins, int losses);
std::string WinPctText(const TeamSeasonRecord& record);

/// The records in table order: percentage, wins, run difference, then the lower id.
RefList<TeamSeasonRecord> InTableOrder(const RefList<TeamSeasonRecord>& records);

}  // namespace SeasonSimulationStore
