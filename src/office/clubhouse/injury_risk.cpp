/*
 * Scores the uninjured players of the first team for injury risk and translates a score into
 * bands, levels and Korean labels. AssessFirstTeamRisks makes the sorted list, which
 * MedicalRiskFilteredPlayers narrows to one band. The label tables are indexed by the value of
 * RiskBand or RiskLevel, so the order of an enum and of its tables must change together.
 */
#include "office/clubhouse/injury_risk.h"

#include <tuple>

#include "core/lists.h"
#include "core/numbers.h"
#include "season/health/availability.h"
#include "season/health/medical_feeds.h"
#include "season/health/pitcher_workload.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {

std::vector<PlayerRisk> AssessFirstTeamRisks() {
    std::vector<PlayerRisk> risks;
    for (const PlayerRef& player : GetFirstTeamPlayers()) {
        // Players with an active injury are the patients of the medical overview, so they get no
        // risk score here.
        if (SeasonSimulationStore::GetActiveInjury(player->id)) continue;
        risks.push_back({player, SeasonSimulationStore::MedicalRiskScoreForStore(*player)});
    }
    return SortedByDescending(risks, [](const PlayerRisk& assessed) {
        return std::tuple(assessed.risk, assessed.player->GetCurrentOverallRating());
    });
}

std::vector<PlayerRisk> MedicalRiskFilteredPlayers(RiskBand band) {
    return Filter(AssessFirstTeamRisks(), [band](const PlayerRisk& assessed) {
        return MedicalRiskBand(assessed.risk) == band;
    });
}

// A bound belongs to the band above it: 72 is High, 71.9 is Raised.
RiskBand MedicalRiskBand(float risk) {
    if (risk >= 85.0f) return RiskBand::VeryHigh;
    if (risk >= 72.0f) return RiskBand::High;
    if (risk >= 55.0f) return RiskBand::Raised;
    return risk >= 35.0f ? RiskBand::Normal : RiskBand::Low;
}

// The cuts differ from those of the bands, so the two scales do not always agree: a risk of 73
// lies in the High band but is of Medium level.
RiskLevel MedicalRiskLevel(float risk) {
    if (risk >= 75.0f) return RiskLevel::High;
    return risk >= 55.0f ? RiskLevel::Medium : RiskLevel::Low;
}

std::string_view MedicalRiskLabel(float risk) {
    constexpr std::string_view kByLevel[] = {"낮음", "중간", "높음"};
    return kByLevel[static_cast<int>(MedicalRiskLevel(risk))];
}

std::string_view TrainingLoadLabel(float risk) {
    // RiskBand starts with VeryHigh, so the entries run from the riskiest down. A risk of 60 is
    // Raised, index 2, and reads "적당함".
    constexpr std::string_view kByBand[] = {"낮춤", "낮춤", "적당함", "가벼움", "가벼움"};
    return kByBand[static_cast<int>(MedicalRiskBand(risk))];
}

std::string_view FragilityLabel(float risk) {
    constexpr std::string_view kByBand[] = {"높음", "높음", "평균 이상", "평균", "낮음"};
    return kByBand[static_cast<int>(MedicalRiskBand(risk))];
}

bool HasHeavyWorkload(const PlayerRisk& assessed) {
    if (!assessed.player->IsPitcher()) return assessed.risk > 60.0f;
    return SeasonSimulationStore::PitcherHealthPercent(*assessed.player) < 0.55f;
}

// Pitchers and batters share the word for a heavy load but not the other: a pitcher below it reads
// "적당함", a batter "가벼움".
std::string_view WorkloadLabel(const PlayerRisk& assessed) {
    if (HasHeavyWorkload(assessed)) return "많음";
    return assessed.player->IsPitcher() ? "적당함" : "가벼움";
}

Trend MedicalTrend(float value, float baseline) {
    constexpr float kNoticeable = 8.0f;
    if (value >= baseline + kNoticeable) return Trend::Up;
    return value <= baseline - kNoticeable ? Trend::Down : Trend::Level;
}

// The reverse of the risk, as a whole number: a risk of 37.4 gives 63.
int PlayingDecision(float risk) {
    return Clamp(RoundToInt(100.0f - risk), 0, 100);
}

}  // namespace FreshLobbyRuntime
