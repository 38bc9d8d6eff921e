/*
 * Decides when the pitcher leaves, brings in the next one and estimates how tired the man on the
 * mound is. Everything turns on the fielding side's PitcherRuntime, which holds his outs, runs,
 * health and target of outs. MaybeChangePitcher weighs these against the manager's tactics, and
 * BringInReliever replaces the whole runtime, so that a newcomer's counts start afresh.
 */
#include "engine/game/pitching_changes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "engine/game/bullpen.h"
#include "engine/manager/game_management.h"
#include "engine/outcome/outcome_engine.h"
#include "season/health/pitcher_workload.h"

namespace SeasonSimulationStore {
namespace {

int StarterTargetOuts(const PlayerData& pitcher, float health) {
    // Stamina 35 gives 15 outs and 100 gives 22. With stamina 61 and health 0.6 it is 17.8 *
    // 0.958, or 17 outs; tired starters with little stamina are still held to 15.
    const float outs = 15.0f + 7.0f * Clamp01((pitcher.stats.stamina - 35) / 65.0f);
    const float freshness = 0.82f + 0.23f * health;
    return Clamp(RoundToInt(outs * freshness), 15, 24);
}

int PlannedOuts(const GameSide& side) {
    int outs = side.mound.targetOuts;
    if (side.dugout.tactics.pitcherHook == PitcherHookMentality::Quick) outs -= kOutsPerInning;
    if (side.dugout.tactics.pitcherHook == PitcherHookMentality::Late) outs += kOutsPerInning;
    // A target of 17 becomes 14 with a quick hook and 20 with a late one. A reliever's target of 2
    // is still planned as a full inning of 3.
    return std::max(outs, kOutsPerInning);
}

bool ShouldChangePitcher(HalfInning& half) {
    const PitcherRuntime& mound = half.fielding.mound;
    // An empty mound always asks for a pitcher, and the outing below needs one.
    if (!mound.pitcher) return true;
    const GameManagementAIService::Outing outing{
        .outs = mound.outs,
        .targetOuts = PlannedOuts(half.fielding),
        .runsAllowed = mound.runs,
        .pitches = EstimatePitchCount(mound.outs, half.PitcherLine()),
        .health = mound.health,
    };
    return GameManagementAIService::ShouldChangePitcher(half.fielding.dugout, mound.pitcher, outing,
                                                        half.outs, half.inning,
                                                        half.PitchingTeamScoreDiff());
}

void RecordPitcherEntry(HalfInning& half) {
    GameBoxScore& box = half.box;
    PitcherRuntime& mound = half.fielding.mound;
    const int id = mound.pitcher->id;
    const int lead = half.PitchingTeamScoreDiff();
    const int runners = half.bases.Runners();
    // The lead is stored only when the pitcher is first listed, so a later call cannot change it.
    if (AddUnique(box.reliefEntryOrder, id)) box.entryLeadByPitcher[id] = lead;
    // A lead of 4 with two men on counts, as 4 is no more than 2 + 2. A lead of 3 with the bases
    // empty also counts, but not as a tying-run threat.
    mound.enteredInSaveSituation = IsSaveSituationAtEntry(lead, runners);
    if (mound.enteredInSaveSituation) AddUnique(box.saveSituationPitchers, id);
    if (IsTyingRunThreatAtEntry(lead, runners)) AddUnique(box.tyingRunSaveSituationPitchers, id);
}

}  // namespace

PitcherRuntime NewPitcherRuntime(const PlayerRef& pitcher, bool starter) {
    if (!pitcher) return {};
    // Asked before every batter, and the same all game.
    const float health = PitcherHealthPercent(*pitcher);
    return {.pitcher = pitcher,
            .teamId = pitcher->team_id,
            .targetOuts = starter ? StarterTargetOuts(*pitcher, health) : Random::Range(2, 6),
            .health = health};
}

void RestorePitcherRuntime(const GameBoxScore& box, PitcherRuntime& runtime) {
    // A pitcher without a line keeps the runtime's own counts. A missing pitcher has id 0, which
    // finds none, since the shared line is kept under -1.
    if (const PitchingLine* line = box.pitching.Find(PlayerIdOf(runtime.pitcher))) {
        runtime.outs = std::max(line->outs, 0);
        runtime.runs = std::max(line->earnedRuns, 0);
    }
}

int EstimatePitchCount(int outs, const PitchingLine& line) {
    // For 12 outs, 2 walks, 4 hits and 5 strikeouts this gives 51 + 10 + 12 + 10 = 83 pitches.
    return RoundToInt(outs * 4.25f) + 5 * line.walks + 3 * line.hitsAllowed + 2 * line.strikeouts;
}

float BackgroundPitcherFatigue(const PitcherRuntime& runtime) {
    if (!runtime.pitcher) return 0.0f;
    // The floor of 1 keeps a target of 0 from dividing by zero, and work stops at 1 once the
    // target is reached.
    const float work = Clamp01(static_cast<float>(runtime.outs) / std::max(1, runtime.targetOuts));
    // Runs stop adding to fatigue at the sixth, where 6 * 0.035 reaches 0.21.
    const float battering = std::min(0.21f, 0.035f * runtime.runs);
    // At full health, with the target reached and 3 runs in, 1 - 0.82 - 0.105 leaves 0.075. The
    // exponent makes early outs cost less than late ones.
    const float energy = runtime.health - 0.82f * std::pow(work, 1.25f) - battering;
    return SituationBasedSimulationEngine::PitcherFatigueSeverity(energy);
}

bool BringInReliever(HalfInning& half) {
    GameSide& side = half.fielding;
    const PlayerRef reliever =
        ChooseReliever(side.bullpen, half.inning, half.PitchingTeamScoreDiff());
    if (!reliever) return false;
    // Taken off the list so that he cannot be chosen again. The local reference still holds him
    // for the new runtime.
    std::erase_if(side.bullpen, [&](const Reliever& man) { return man.pitcher == reliever; });
    side.mound = NewPitcherRuntime(reliever, false);
    return true;
}

void MaybeChangePitcher(HalfInning& half) {
    if (!ShouldChangePitcher(half)) return;
    // This refers to the side's mound itself, so after a change it shows the newcomer.
    PitcherRuntime& mound = half.fielding.mound;
    if (!BringInReliever(half))
        mound.targetOuts = std::max(mound.targetOuts, mound.outs + kOutsPerInning);
    if (mound.pitcher) RecordPitcherEntry(half);
}

}  // namespace SeasonSimulationStore
