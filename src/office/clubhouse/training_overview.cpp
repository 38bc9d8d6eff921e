/*
 * Sums up how the first team's training is going and ranks its players. ReviewTraining observes
 * each player once, taking progress and fatigue from the season store and the growth score from
 * TrainingGrowthScore, and draws its list and its counts from those observations.
 * IndividualTrainingPlayers stands apart and sorts the team by rating.
 */
#include "office/clubhouse/training_overview.h"

#include <tuple>

#include "career/training/training_status.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "season/lookups/player_lookups.h"
#include "season/staff/training_state.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kNotableTrainees = 3;

float YouthBonus(int age) {
    if (age <= 21) return 32.0f;
    if (age <= 24) return 24.0f;
    if (age <= 27) return 14.0f;
    return age <= 30 ? 6.0f : 0.0f;
}

Trainee Observe(const PlayerRef& player) {
    return {player, SeasonSimulationStore::TrainingProgressPercent(*player),
            SeasonSimulationStore::TrainingFatiguePercent(*player), TrainingGrowthScore(*player)};
}

// Either figure is enough: progress of 20 with a growth score of 60 counts.
bool IsImproving(const Trainee& trainee) {
    return trainee.progress >= 45.0f || trainee.growthScore >= 58.0f;
}

bool IsTired(const Trainee& trainee) {
    return trainee.fatigue >= 62.0f;
}

}  // namespace

float TrainingGrowthScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    // A player rated above his potential gets 0 here instead of losing points.
    const float headroom =
        Clamp(player.GetPotential() - player.GetCurrentOverallRating(), 0.0f, 35.0f);
    // A condition of 50 is neutral and each 10 points shift the score by 1. Zero or less counts as
    // a flat 2.5, the same as a condition of 75, where the formula would take off 5 or more.
    const float condition = player.condition <= 0 ? 2.5f : (player.condition - 50) * 0.1f;
    // At 23 with headroom 15, professionalism 60, consistency 50, adaptability 50 and condition 80
    // this is 24 + 15 + 10.8 + 6 + 5 + 3 = 63.8, enough for IsImproving.
    const float score = YouthBonus(player.age) + headroom + 0.18f * stats.professionalism +
                        0.12f * stats.consistency + 0.1f * stats.adaptability + condition;
    return Clamp(score, 0.0f, 100.0f);
}

TrainingOverview ReviewTraining() {
    const RefList<PlayerData> firstTeam = GetFirstTeamPlayers();
    const std::vector<Trainee> trainees = Map(firstTeam, Observe);
    // Progress decides; the growth score matters only between players with equal progress.
    const auto nearestToGain = SortedByDescending(trainees, [](const Trainee& trainee) {
        return std::tuple(trainee.progress, trainee.growthScore);
    });
    const int pitchers = CountIf(firstTeam, &PlayerData::IsPitcher);
    // Improving and tired are counted apart, so one player can be in both. Hitters are whoever is
    // not a pitcher, so those two counts add up to the whole team.
    return {.notableGrowth = Take(nearestToGain, kNotableTrainees),
            .improving = CountIf(trainees, IsImproving),
            .tired = CountIf(trainees, IsTired),
            .hitters = Count(firstTeam) - pitchers,
            .pitchers = pitchers};
}

// Equal ratings are ordered by position.
RefList<PlayerData> IndividualTrainingPlayers() {
    return SortedBy(GetFirstTeamPlayers(), [](const PlayerRef& player) {
        return std::tuple(Descending(player->GetCurrentOverallRating()), player->position);
    });
}

}  // namespace FreshLobbyRuntime
