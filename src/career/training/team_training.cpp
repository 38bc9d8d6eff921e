/*
 * Keeps each club's training balance and intensity as steps in the season state and turns them
 * into the texts and multipliers that training uses. Step and SetStep do the work for both dials,
 * told apart by a pointer to member, and both go through GetTeamTrainingSetting, which may add a
 * setting to the state. Reading a dial does not save such an addition; setting one does.
 */
#include "career/training/team_training.h"

#include "core/lists.h"
#include "core/numbers.h"
#include "season/season_state.h"

#include <array>
#include <cstdlib>

namespace SeasonSimulationStore {
namespace {

constexpr int kMiddleStep = 2;
constexpr int kLastStep = 4;

// This table and the two below are indexed by a step that Step has clamped to 0 to 4, so a further
// step needs an entry in all three.
constexpr std::array<std::string_view, kLastStep + 1> kBalanceTexts = {
    "수비 집중", "수비 우선", "균형", "공격 우선", "공격 집중"};
constexpr std::array<std::string_view, kLastStep + 1> kIntensityTexts = {
    "매우 낮음", "낮음", "보통", "높음", "매우 높음"};
constexpr std::array<float, kLastStep + 1> kIntensityMultipliers = {0.6f, 0.8f, 1.0f, 1.2f, 1.4f};

constexpr std::array<std::string_view, 4> kOffenceStats = {"contact", "power", "eye", "speed"};
constexpr std::array<std::string_view, 5> kDefenceStats = {"defense", "throwing", "agility",
                                                           "stamina", "focus"};

int Step(int teamId, int TeamTrainingSetting::*dial) {
    const Ref<TeamTrainingSetting> setting = GetTeamTrainingSetting(teamId);
    // A stored value outside the scale is pulled onto it, and an id without a setting reads as the
    // middle.
    return setting ? Clamp((*setting).*dial, 0, kLastStep) : kMiddleStep;
}

void SetStep(int teamId, int TeamTrainingSetting::*dial, int step) {
    const Ref<TeamTrainingSetting> setting = GetTeamTrainingSetting(teamId);
    if (!setting) return;
    (*setting).*dial = Clamp(step, 0, kLastStep);
    Save();
}

}  // namespace

Ref<TeamTrainingSetting> GetTeamTrainingSetting(int teamId) {
    if (teamId <= 0) return nullptr;
    RefList<TeamTrainingSetting>& settings = State().teamTrainingSettings;
    const auto found =
        FirstWhere(settings, [teamId](const auto& setting) { return setting->teamId == teamId; });
    return found ? found : settings.emplace_back(MakeRef(TeamTrainingSetting{.teamId = teamId}));
}

int TeamTrainingBalanceIndex(int teamId) {
    return Step(teamId, &TeamTrainingSetting::balanceIndex);
}

void SetTeamTrainingBalanceIndex(int teamId, int index) {
    SetStep(teamId, &TeamTrainingSetting::balanceIndex, index);
}

std::string TeamTrainingBalanceText(int teamId) {
    return std::string(kBalanceTexts[TeamTrainingBalanceIndex(teamId)]);
}

int TeamTrainingIntensityIndex(int teamId) {
    return Step(teamId, &TeamTrainingSetting::intensityIndex);
}

void SetTeamTrainingIntensityIndex(int teamId, int index) {
    SetStep(teamId, &TeamTrainingSetting::intensityIndex, index);
}

std::string TeamTrainingIntensityText(int teamId) {
    return std::string(kIntensityTexts[TeamTrainingIntensityIndex(teamId)]);
}

float TeamTrainingIntensityMultiplier(int teamId) {
    return kIntensityMultipliers[TeamTrainingIntensityIndex(teamId)];
}

float TrainingBalanceMultiplier(int balanceIndex, std::string_view statKey) {
    if (balanceIndex == kMiddleStep) return 1.0f;
    const bool towardOffence = balanceIndex > kMiddleStep;
    const bool offence = Contains(kOffenceStats, statKey);
    // An attribute on neither list is left alone at every balance.
    if (!offence && !Contains(kDefenceStats, statKey)) return 1.0f;

    // Index 3 leans by 0.5, which gives 1.09 to an offence attribute and 0.96 to a defence one.
    // Index 0 leans fully the other way and gives 0.92 and 1.18.
    const float lean = std::abs(balanceIndex - kMiddleStep) / 2.0f;
    return offence == towardOffence ? 1.0f + 0.18f * lean : 1.0f - 0.08f * lean;
}

}  // namespace SeasonSimulationStore
