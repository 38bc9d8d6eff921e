/*
 * Decides whether a pitcher stays in, through a ladder of tests that runs from compelling reasons
 * to matters of judgement. The tactics select a Hook, and Assess combines its pitch limits with
 * the outing into the Assessment that the later tests read. Some states end the outing at once;
 * after that, a call in mid-inning has a short list of reasons of its own, while one between
 * innings goes on down the ladder. Only a pitcher who has reached his target outs is weighed by
 * urgency. No step rolls.
 */
#include "engine/manager/game_management.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"
#include "data/records/positions.h"
#include "season/health/pitcher_workload.h"

namespace GameManagementAIService {
namespace {

/// Past the soft limit any further reason takes the pitcher out; the hard limit needs none.
struct PitchLimits {
    int soft;
    int hard;
};

// The bias is added to the urgency and the sum is held against the threshold, so a higher bias and
// a lower threshold both bring the change sooner. When a late lead is protected, a fixed threshold
// replaces this one but the bias still counts.
struct Hook {
    PitchLimits starter;
    PitchLimits reliever;
    float bias;
    float threshold;
};

constexpr Hook HookFor(PitcherHookMentality mentality) {
    switch (mentality) {
        case PitcherHookMentality::Quick:
            return {{87, 103}, {24, 37}, 0.14f, 0.24f};
        case PitcherHookMentality::Late:
            return {{97, 113}, {29, 42}, -0.14f, 0.44f};
        default:
            return {{92, 108}, {27, 40}, 0.0f, 0.34f};
    }
}

/// An outing as the dugout sees it.
struct Assessment : Outing {
    bool starter;
    float health;
    bool atSoftLimit;
    bool atHardLimit;
};

Assessment Assess(const PlayerRef& pitcher, const Outing& outing, const Hook& hook) {
    const bool starter = pitcher->position == Positions::kStarter;
    const PitchLimits limits = starter ? hook.starter : hook.reliever;
    // Without a count, 18 outs and 3 runs are taken as 99 pitches, which is past a starter's
    // default soft limit of 92 but short of the hard 108.
    const int pitches =
        outing.pitches.value_or(5 * std::max(outing.outs, 0) + 3 * std::max(outing.runsAllowed, 0));
    const float health =
        outing.health ? *outing.health : SeasonSimulationStore::PitcherHealthPercent(*pitcher);
    return {outing, starter, health, pitches >= limits.soft, pitches >= limits.hard};
}

bool MustLeaveAtOnce(const Assessment& day) {
    const bool spent = day.health <= 0.32f && day.outs >= (day.starter ? 6 : 1);
    return day.atHardLimit || spent || day.runsAllowed >= (day.starter ? 6 : 4);
}

bool MustLeaveMidInning(const Assessment& day) {
    // For a starter with a target of 18 outs, five runs are enough from the 14th out on; with a
    // target of 12, the floor of 9 outs applies.
    if (day.runsAllowed == 5 && day.outs >= std::max(day.targetOuts - 4, day.starter ? 9 : 1))
        return true;
    return day.atSoftLimit && (day.runsAllowed > 3 || day.health <= 0.55f);
}

bool MustLeaveBetweenInnings(const Assessment& day) {
    if (day.runsAllowed == 5 && day.outs >= std::max(day.targetOuts - 4, 9)) return true;
    if (day.runsAllowed >= 4 && day.outs >= std::max(day.targetOuts - 2, 12)) return true;
    if (day.outs >= 9 && day.health <= 0.38f) return true;
    // Near means within one inning of the target for a starter, but within a single out for a
    // reliever.
    const bool nearTarget = day.outs >= day.targetOuts - (day.starter ? 3 : 1);
    return day.atSoftLimit && (day.runsAllowed > 2 || nearTarget || day.health <= 0.68f);
}

bool MayChaseCompleteGame(const Assessment& day, const Dugout& dugout) {
    return day.runsAllowed == 0 && day.health >= 0.86f &&
           dugout.tactics.pitcherHook == PitcherHookMentality::Late && dugout.pitchingAbility > 71;
}

/// How badly the dugout wants a fresh arm in place of a pitcher who has reached his target.
float Urgency(const Assessment& day, const Dugout& dugout, int inning, int scoreDiff) {
    // The caller removes anyone three outs past his target before asking, so this term sees two
    // extra outs at most, worth 0.14.
    const float overwork = 0.42f * Clamp01((day.outs - day.targetOuts) / 6.0f);
    const float damage = 0.38f * Clamp01((day.runsAllowed - 2) * 0.25f);
    const float lateAndClose = inning >= 7 && std::abs(scoreDiff) < 4 ? 0.2f : 0.0f;
    const float skill = Clamp01((dugout.pitchingAbility - 50) / 32.0f);
    return overwork + damage + 0.28f * (1.0f - day.health) + lateAndClose + 0.08f - 0.18f * skill;
}

}  // namespace

bool ShouldChangePitcher(const Dugout& dugout, const PlayerRef& pitcher, const Outing& outing,
                         int inningOuts, int inning, int scoreDiff) {
    if (!pitcher) return true;
    const Hook hook = HookFor(dugout.tactics.pitcherHook);
    const Assessment day = Assess(pitcher, outing, hook);
    if (MustLeaveAtOnce(day)) return true;
    // Returning here keeps the target outs and the urgency from ending an outing in mid-inning.
    if (inningOuts != 0) return MustLeaveMidInning(day);
    if (MustLeaveBetweenInnings(day)) return true;
    if (day.outs < day.targetOuts) return false;
    if (day.outs >= day.targetOuts + 3) return true;
    if (day.outs >= 24 && inning >= 9 && !MayChaseCompleteGame(day, dugout)) return true;
    const bool protectingLead = inning >= 8 && scoreDiff >= 1;
    // A starter exactly at his target, below the soft limit, with two runs allowed and health 0.8,
    // in a tied seventh with a pitching ability of 50, has an urgency of 0.336. The default hook
    // keeps him, at 0.34; the quick one removes him, with 0.476 against 0.24.
    return Urgency(day, dugout, inning, scoreDiff) + hook.bias >=
           (protectingLead ? 0.28f : hook.threshold);
}

}  // namespace GameManagementAIService
