/*
 * Decides and plays out pickoffs, bunts and steals, and decides on intentional walks, all against
 * one HalfInning that the caller passes in. A play first has to pass a test of the situation or of
 * the manager's or rules' judgement, and then a random roll settles it. Pickoffs, bunts and steals
 * write their result straight into the bases, outs and stat lines, so each sees what the one
 * before it left. The intentional walk changes nothing: its result is a decision for the caller to
 * carry out.
 */
#include "engine/game/tactical_plays.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/numbers.h"
#include "core/random.h"
#include "engine/game/base_running.h"
#include "engine/manager/game_management.h"
#include "engine/ratings/normalized_rating.h"
#include "engine/ratings/player_scores.h"
#include "engine/rules/special_rules.h"
#include "engine/rules/steal_success.h"

namespace SeasonSimulationStore {
namespace {

float LeadFraction(const PlayerData& runner) {
    const float daring = runner.stats.speed * 0.55f + runner.stats.judgement * 0.45f;
    return 0.075f + 0.085f * NormalizedRating(daring);
}

// An overall of zero or less counts as unset, and the rating is then worked out from the pitcher's
// position defense.
float PitcherFielding(const PlayerRef& pitcher) {
    if (!pitcher) return kMissingRating;
    return pitcher->fielding_ovr > 0 ? pitcher->fielding_ovr : PositionDefenseScore(*pitcher);
}

// Bunt 75 and speed 75 against a fielding rating of 55 give 0.05 + 0.036 + 0.024 = 0.11.
float BuntHitChance(const PlayerData& batter, const PlayerRef& pitcher) {
    const float chance = 0.05f + (batter.stats.bunt - 55) * 0.0018f +
                         (batter.stats.speed - 55) * 0.0012f -
                         (PitcherFielding(pitcher) - 55.0f) * 0.001f;
    return Clamp(chance, 0.025f, 0.18f);
}

/// The base (1 to 3) of the one runner who may steal now.
std::optional<int> StealingBase(const HalfInning& half) {
    const Bases& bases = half.bases;
    if (bases.third && half.inning >= 7 && std::abs(half.BattingTeamScoreDiff()) < 2) return 3;
    // With second and third both taken nobody goes, not even a man on first, since the base ahead
    // of him is full.
    if (bases.second) return bases.third ? std::nullopt : std::optional(2);
    return bases.first ? std::optional(1) : std::nullopt;
}

// The chance is 0.002 up to speed 78, 0.0185 at 88 and 0.035 from 98 on.
bool DaresToStealHome(const PlayerData& runner) {
    return Random::Chance(0.002f + 0.033f * Clamp01((runner.stats.speed - 78) / 20.0f));
}

}  // namespace

bool TryPickoffInBackground(HalfInning& half) {
    Bases& bases = half.bases;
    // A reference to the base itself, so that clearing it below takes the runner off.
    PlayerRef& runner = bases.first ? bases.first : bases.second ? bases.second : bases.third;
    const PlayerRef& pitcher = half.Pitcher();
    if (!runner || !pitcher) return false;
    const float lead = LeadFraction(*runner);
    if (!BaseballSpecialRules::ShouldAttemptPickoff(pitcher, runner, lead) ||
        !BaseballSpecialRules::PickoffSucceeds(pitcher, runner, lead))
        return false;
    runner = nullptr;
    half.RecordOuts(1);
    ++half.PitcherLine().pickoffs;
    return true;
}

bool TryBunt(HalfInning& half, const PlayerRef& batter) {
    const Bases& bases = half.bases;
    if (!GameManagementAIService::ShouldAttemptBunt(half.batting.dugout, batter, bases.first,
                                                    bases.second, bases.third, half.inning,
                                                    half.outs, half.BattingTeamScoreDiff()))
        return false;
    // Runners move up whether or not the bunt is a hit, and before the batter is put on first.
    AdvanceAllRunnersOneBase(half);
    BattingLine& line = half.LineOf(batter);
    if (Random::Chance(BuntHitChance(*batter, half.Pitcher()))) {
        ++line.atBats;
        ++line.hits;
        ++half.PitcherLine().hitsAllowed;
        AwardFirstBase(half, batter, nullptr);
    } else {
        ++line.sacrificeHits;
        half.RecordOuts(1);
    }
    return true;
}

bool ShouldIssueIntentionalWalk(const HalfInning& half, const PlayerData& batter) {
    if (half.inning < 7 || half.bases.first) return false;
    // With the bases empty, he is walked only in a game within one run.
    if (half.bases.Runners() == 0 && std::abs(half.BattingTeamScoreDiff()) > 1) return false;
    // Power 90 and clutch 85 give 0.005 + 0.036 + 0.012 = 0.053.
    const float chance = 0.005f + std::max(0, batter.stats.power - 72) * 0.002f +
                         std::max(0, batter.stats.clutch - 75) * 0.0012f;
    return Random::Chance(std::min(chance, 0.16f));
}

void TrySteal(HalfInning& half) {
    const std::optional<int> base = StealingBase(half);
    if (!base) return;
    // A copy, because the base is cleared before the runner is credited or moved.
    const PlayerRef runner = half.bases.At(*base);
    // Bases count from 1 here but from 0 in the steal rules: a man on first is passed as 0.
    const int fromBase = *base - 1;
    const bool forHome = fromBase == StealSuccessModel::kHomeStealFromBase;
    if (!GameManagementAIService::ShouldAttemptSteal(half.batting.dugout, runner, half.Pitcher(),
                                                     half.catcherDefense, half.inning, half.outs,
                                                     half.BattingTeamScoreDiff(), fromBase))
        return;
    if (forHome && !DaresToStealHome(*runner)) return;

    half.bases.At(*base) = nullptr;
    if (!Random::Chance(StealSuccessModel::SuccessChance(runner, half.Pitcher(),
                                                         half.catcherDefense, fromBase))) {
        ++half.LineOf(runner).caughtStealing;
        return half.RecordOuts(1);
    }
    ++half.LineOf(runner).steals;
    if (forHome) return ScoreRun(half, runner, nullptr);
    // StealingBase picks a man on first or second only when the next base is empty, so nobody is
    // overwritten.
    half.bases.At(*base + 1) = runner;
}

}  // namespace SeasonSimulationStore
