/*
 * Plays one half inning batter by batter on the shared HalfInning, which carries outs, runners and
 * both sides from step to step. Each turn settles the pitcher and a possible pickoff, then brings
 * up the next batter and plays his appearance, from a battery event through the bunt or plate
 * result to the moves on the bases. Runs and outs can come at several of these points, so the end
 * of the half is checked again between them.
 */
#include "engine/game/half_inning.h"

#include "core/lists.h"
#include "engine/game/base_running.h"
#include "engine/game/pitching_changes.h"
#include "engine/game/substitutions.h"
#include "engine/game/tactical_plays.h"
#include "engine/outcome/outcome_engine.h"
#include "engine/rules/special_rules.h"
#include "season/records/game_box_score.h"

namespace SeasonSimulationStore {
namespace {

/// A safety stop, not a rule of the game.
constexpr int kMaximumBattersPerHalf = 24;

/// Lists the batter among those who appeared, unless he is the man the slot last listed.
void NoteAppeared(HalfInning& half, int slot, const PlayerData& batter) {
    // A slot past the end of the array has no memory, and its batter is searched for in the list
    // each time.
    int* listed = slot < kLineupSlots ? &half.batting.listedOf[slot] : nullptr;
    if (listed && *listed == batter.id) return;
    AddUnique(half.box.appearedBatters, batter.id);
    if (listed) *listed = batter.id;
}

PlayerRef NextBatter(HalfInning& half) {
    // The index counts on without wrapping: with nine men, 9 is slot 0 again and 13 is slot 4. The
    // lineup must not be empty, as its size is the divisor.
    const int slot = half.batting.batterIndex++ % Count(half.batting.lineup);
    // Asked before anything is noted, so that the appearance goes to the man who really bats.
    PlayerRef batter = MaybeUsePinchHitter(half, slot);
    NoteAppeared(half, slot, *batter);
    half.LineOf(batter).games = 1;
    half.PitcherLine().games = 1;
    return batter;
}

/// Rolled once for each batter, since the simulation throws no single pitches.
void PlayBatteryEvent(HalfInning& half) {
    if (half.bases.Runners() == 0) return;
    const BatteryEvent event =
        BaseballSpecialRules::RollRunnerAdvanceEvent(half.Pitcher(), half.catcher);
    if (event == BatteryEvent::None) return;
    // This can bring the man home from third and so end the game before the batter has done
    // anything.
    AdvanceAllRunnersOneBase(half);
    if (event == BatteryEvent::WildPitch) ++half.PitcherLine().wildPitches;
    if (event == BatteryEvent::Balk) ++half.PitcherLine().balks;
    if (event == BatteryEvent::PassedBall && half.catcher)
        ++half.box.passedBallsByCatcher[half.catcher->id];
}

GameSituation SituationOf(const HalfInning& half) {
    const GameBoxScore& box = half.box;
    return {
        .inning = half.inning,
        .topHalf = !half.bottom,
        .outs = half.outs,
        .battingScore = half.bottom ? box.homeScore : box.awayScore,
        .fieldingScore = half.bottom ? box.awayScore : box.homeScore,
        .bases = {half.bases.first != nullptr, half.bases.second != nullptr,
                  half.bases.third != nullptr},
        .battingTactics = half.batting.dugout.tactics,
        .fieldingTactics = half.fielding.dugout.tactics,
        .pitcherFatigue = BackgroundPitcherFatigue(half.fielding.mound),
        .pitcherBattersFaced = half.fielding.mound.battersFaced,
    };
}

UnifiedPlateAppearanceResult SimulatePlateAppearance(const HalfInning& half,
                                                     const PlayerRef& batter) {
    // An intentional walk is settled here and never reaches the outcome engine.
    if (ShouldIssueIntentionalWalk(half, *batter))
        return {.result = UnifiedPlateResult::IntentionalWalk};
    return SituationBasedSimulationEngine::ResolvePlateAppearance(
        batter, half.Pitcher(), SituationOf(half), half.defenseScore);
}

void PlayBatter(HalfInning& half, const PlayerRef& batter) {
    PlayBatteryEvent(half);
    // When the bunt is played it replaces the rest of the appearance, and none of the steps below
    // run.
    if (half.IsOver() || TryBunt(half, batter)) return;
    ApplyPlateResult(half, batter, SimulatePlateAppearance(half, batter));
    // Raised after the result, so the situation given to the engine counts only the earlier
    // batters.
    ++half.fielding.mound.battersFaced;
    if (!half.IsOver()) {
        // The pinch runner comes before the steal, so that an attempt is made with him already on
        // base.
        MaybeUsePinchRunner(half, *batter);
        TrySteal(half);
    }
    // Outside the check above, so injuries are also considered after the play that ends the half.
    MaybeHandleBackgroundInjuries(half, batter);
}

}  // namespace

void SimulateHalfInning(HalfInning& half) {
    MaybeApplyDefensiveSubstitutions(half);
    for (int batters = 0; batters < kMaximumBattersPerHalf && !half.IsOver();) {
        MaybeChangePitcher(half);
        // No batter has been taken yet, so the same slot is still due up. The loop checks the outs
        // again and does not count this turn towards its limit.
        if (TryPickoffInBackground(half)) continue;
        PlayBatter(half, NextBatter(half));
        ++batters;
    }
}

}  // namespace SeasonSimulationStore
