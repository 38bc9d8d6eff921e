#pragma once

#include "data/records/player_data.h"

namespace FreshLobbyRuntime {

void ShowRoster();
/// Nothing happens without a player.
void ShowPlayerDetail(const PlayerRef& player);
/// Another club's sheet; the user's own club opens team management instead.
void ShowReadOnlyTeam(int teamId);

void ShowTeamManagement();
void ShowTeamBatters();
void ShowTeamPitchers();
void ShowTeamTactics();

void ShowTraining();
void ShowIndividualTraining();
void ShowMedicalCenter();
void ShowMedicalRiskAssessment();

}  // namespace FreshLobbyRuntime
