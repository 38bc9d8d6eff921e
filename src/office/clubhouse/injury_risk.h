#pragma once

#include <string_view>
#include <vector>

#include "data/records/player_data.h"

/// A fit player with his risk of injury, from 0 to 100.
struct PlayerRisk {
    PlayerRef player;
    float risk = 0.0f;
};

enum class RiskBand { VeryHigh, High, Raised, Normal, Low };

/// The coarser scale of the badges and their colours.
enum class RiskLevel { Low, Medium, High };

enum class Trend { Down, Level, Up };

namespace FreshLobbyRuntime {

/// The fit players of the user's first team: the riskiest first, and among equals the best.
std::vector<PlayerRisk> AssessFirstTeamRisks();

/// Those of them who are in one band.
std::vector<PlayerRisk> MedicalRiskFilteredPlayers(RiskBand band);

RiskBand MedicalRiskBand(float risk);
RiskLevel MedicalRiskLevel(float risk);
std::string_view MedicalRiskLabel(float risk);

/// How hard the staff would let him train.
std::string_view TrainingLoadLabel(float risk);
std::string_view FragilityLabel(float risk);

/// A pitcher is judged by his arm, anybody else by his risk.
bool HasHeavyWorkload(const PlayerRisk& assessed);
std::string_view WorkloadLabel(const PlayerRisk& assessed);

/// Level unless the value is eight or more away from the baseline.
Trend MedicalTrend(float value, float baseline);

/// How sure the staff are that he can play, from 0 to 100.
int PlayingDecision(float risk);

}  // namespace FreshLobbyRuntime
