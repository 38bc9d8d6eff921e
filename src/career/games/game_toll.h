#pragma once

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/season_records.h"

// What a game takes out of those who played it.
namespace SeasonSimulationStore {

/// Tires the pitcher's arm by the length of his outing.
void DrainPitcherHealthByOuts(PlayerSeasonRecord& record, int outs);
/// Logs today's outing among the pitcher's last three. Negative earned runs mean "not known".
void RecordPitcherAppearance(int playerId, int outs, int earnedRuns);

/// The chance that the player comes out of one game injured, under his club's
/// `MedicalAIService::StaffInjuryFactor`.
float InjuryChanceForGame(float staffFactor, const PlayerData& player);
/// Rolls that chance for each of the players who is not injured yet.
void EvaluateTeamInjuries(int teamId, const RefList<PlayerData>& players);
/// Counts the club's injured and high-risk players for today, and has its medical staff report.
void RecordMedicalSnapshotForTeam(int teamId);

}  // namespace SeasonSimulationStore
