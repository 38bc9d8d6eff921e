/*
 * Applies the physical cost of a game: worn pitching arms, a short log of outings, and injuries.
 * Pitcher health and the log are written first, then `EvaluateTeamInjuries` turns health,
 * condition, age and the player's ratings into a chance and rolls it. The medical snapshot comes
 * last and counts the squad as the rolls have left it.
 */
#include "career/games/game_toll.h"

#include <algorithm>
#include <utility>

#include "core/date_time.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "engine/rules/injuries.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/health/medical_decisions.h"
#include "season/health/medical_feeds.h"
#include "season/health/pitcher_workload.h"
#include "season/records/health_records.h"
#include "season/season_state.h"
#include "season/staff/training_state.h"

namespace SeasonSimulationStore {
namespace {

Ref<PitcherUsageRecord> GetPitcherUsage(int playerId) {
    // Creates an empty record on a pitcher's first outing, so the caller can use the result
    // without a null check.
    if (auto usage = FindPitcherUsage(playerId)) return usage;
    return State().pitcherUsage.emplace_back(MakeRef(PitcherUsageRecord{.playerId = playerId}));
}

/// Moves the older appearances down a slot and opens an empty one for today.
void BeginAppearanceDay(PitcherUsageRecord& usage) {
    // Must be read before `latestDateKey` is replaced below. A pitcher on 2 consecutive days who
    // also threw yesterday goes to 3; after a day's rest he starts again at 1.
    const bool pitchedYesterday = DateTime::FromKey(usage.latestDateKey) == Today().AddDays(-1);
    usage.consecutiveDays = pitchedYesterday ? std::max(usage.consecutiveDays + 1, 1) : 1;
    // `std::exchange` returns the old value, so the inner call hands latest to previous and the
    // outer hands previous to third; the old third is dropped. The other fields shift in the same
    // way, which keeps each slot's date, outs and runs together.
    usage.thirdDateKey =
        std::exchange(usage.previousDateKey, std::exchange(usage.latestDateKey, TodayKey()));
    usage.thirdOuts = std::exchange(usage.previousOuts, std::exchange(usage.latestOuts, 0));
    usage.thirdEarnedRuns =
        std::exchange(usage.previousEarnedRuns, std::exchange(usage.latestEarnedRuns, 0));
    usage.thirdHasResult =
        std::exchange(usage.previousHasResult, std::exchange(usage.latestHasResult, false));
}

}  // namespace

void DrainPitcherHealthByOuts(PlayerSeasonRecord& record, int outs) {
    if (outs <= 0) return;
    // A game of the regular season is counted before it tires him.
    if (IsPitcherHealthUnset(record, 1)) record.pitcherHealth = 1.0f;
    // One out would cost 0.0885 and is raised to 0.1; 18 outs cost 0.403; from 26 outs on the cost
    // stays at 0.55. Health itself never falls below 0.
    record.pitcherHealth =
        Clamp01(record.pitcherHealth - Clamp(0.07f + 0.0185f * outs, 0.1f, 0.55f));
    record.pitcherHealthWorn = true;
}

void RecordPitcherAppearance(int playerId, int outs, int earnedRuns) {
    if (playerId <= 0) return;
    PitcherUsageRecord& usage = *GetPitcherUsage(playerId);
    // The slots shift only on the first outing of a day. A second one on the same day adds to the
    // open slot.
    if (usage.latestDateKey != TodayKey()) BeginAppearanceDay(usage);
    usage.latestOuts += outs;
    // The outs are already counted by now, so an outing with unknown runs still weighs on the
    // workload.
    if (earnedRuns < 0) return;
    usage.latestEarnedRuns += earnedRuns;
    usage.latestHasResult = true;
}

// Adds up separate risks. Injury frequency 50, condition 35, age 35, health 0.6 and flexibility 45
// give 0.0025 + 0.016 + 0.014 + 0.0044 + 0.018 = 0.0549. Age counts from 34 and reaches its cap at
// 42; flexibility lowers the risk only above 45. The sum is clamped before the medical service
// applies the staff factor.
float InjuryChanceForGame(float staffFactor, const PlayerData& player) {
    const float health = PitcherHealthPercent(player);
    const float proneness = 0.00032f * Clamp(player.stats.injuryFrequency, 1, 100);
    const float poorCondition = 0.028f * Clamp01((70 - EffectiveCondition(player)) / 70.0f);
    const float age = Clamp((player.age - 33) * 0.0022f, 0.0f, 0.018f);
    const float tiredArm = 0.045f * (1.0f - health);
    const float suppleness = 0.012f * Clamp01((player.stats.flexibility - 45) / 55.0f);
    const float chance =
        Clamp(0.0025f + proneness + poorCondition + age + tiredArm - suppleness, 0.001f, 0.095f);
    return MedicalAIService::GameInjuryChance(staffFactor, player, chance, health);
}

void EvaluateTeamInjuries(int teamId, const RefList<PlayerData>& players) {
    // Nobody joins or leaves the staff while the injuries of a game are rolled.
    const float staffFactor = MedicalAIService::StaffInjuryFactor(teamId);
    for (const PlayerRef& player : players) {
        // A player who is already injured is not rolled again, so he gets no second injury on top.
        if (player->id <= 0 || GetActiveInjury(player->id)) continue;
        if (Random::Chance(InjuryChanceForGame(staffFactor, *player)))
            CreateInjury(teamId, *player);
    }
}

void RecordMedicalSnapshotForTeam(int teamId) {
    // Read in place: nobody changes club while the squad is counted.
    MedicalCount count;
    const TodaysInjuries injuries;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        // Players in military service count neither as injured nor as fit.
        if (IsInMilitaryService(*player)) continue;
        if (injuries.Of(player->id)) {
            count.AddInjured(player);
        } else {
            count.AddFit(*player, TrainingFatiguePercent(*player));
        }
    }
    count.Record(teamId);
}

}  // namespace SeasonSimulationStore
