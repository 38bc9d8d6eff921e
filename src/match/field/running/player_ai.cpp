/*
 * Turns ratings, timings and the game situation into decisions for runners and fielders. To take
 * an extra base, a runner adds a margin of caution to his time and goes only if the sum still
 * beats the defense; a throw is rated by the gap between runner and ball, plus bonuses for base
 * and situation. The race rules at the end turn distances and speeds into arrival times and outs.
 * Nothing here keeps state between calls.
 */
#include "match/field/running/player_ai.h"

#include "core/numbers.h"
#include "match/field/geometry.h"

#include <algorithm>
#include <cstdlib>

namespace LivePlayerAIService {
namespace {

// A read of 35 or less counts as 0, 60 as 0.5, and 85 or more as 1.
float RunningSkill(const PlayerRef& runner) {
    return Clamp01((RunnerRead(runner) - 35.0f) / 50.0f);
}

bool NeedsRunLate(const LiveRunnerDecision& decision) {
    return decision.inning >= 8 && (decision.scoreDiff == -1 || decision.scoreDiff == 0);
}

bool IsLopsided(int scoreDiff) {
    return std::abs(scoreDiff) >= 4;
}

bool IsSingleAtBest(LiveBallRead read) {
    return read == LiveBallRead::Infield || read == LiveBallRead::ControlledOutfieldSingle;
}

}  // namespace

float RunnerRead(const PlayerRef& player) {
    return 0.48f * Stat(player, &PlayerStats::speed) +
           0.34f * Stat(player, &PlayerStats::judgement) +
           0.18f * Stat(player, &PlayerStats::aggression);
}

LiveBallRead ReadBall(bool clearsFence, bool hitFence, bool outfielderResponsible,
                      float landingDepth, float outfielderDepth) {
    // The first match wins, so a ball off the fence is a fence ball whoever was responsible for
    // it.
    if (clearsFence) {
        return LiveBallRead::HomeRun;
    }
    if (hitFence) {
        return LiveBallRead::FenceBall;
    }
    if (!outfielderResponsible) {
        return LiveBallRead::Infield;
    }
    return landingDepth <= outfielderDepth + 12.0f ? LiveBallRead::ControlledOutfieldSingle
                                                   : LiveBallRead::OutfieldGap;
}

int BatterTarget(const LiveBatterRunDecision& decision) {
    if (decision.ballRead == LiveBallRead::HomeRun) {
        return Base::kHome;
    }
    const bool playedOffFenceInTime =
        decision.ballRead == LiveBallRead::FenceBall &&
        decision.secondDefenseSeconds <= decision.toSecondSeconds + 0.18f;
    if (IsSingleAtBest(decision.ballRead) || !decision.deepOutfield || playedOffFenceInTime) {
        return Base::kFirst;
    }
    const bool thirdIsOn =
        decision.tripleGap && decision.thirdDefenseSeconds > decision.toThirdSeconds + 0.32f;
    return thirdIsOn ? Base::kThird : Base::kSecond;
}

int InitialRunnerTarget(const LiveContactRead& read) {
    if (read.homeRun) {
        return Base::kHome;
    }
    const int stay = read.currentBase;
    const int advance = std::min(read.currentBase + 1, Base::kHome);
    // With fewer than two outs a catch could double him off, so he stays on a fly or on a liner
    // not yet through. With two outs both fall through to the next test, which sends him on.
    if (read.outs <= 1 && (read.ordinaryFly || (read.lineDrive && !read.throughInfield))) {
        return stay;
    }
    if (!read.grounder || read.forced || read.throughInfield) {
        return advance;
    }
    // Only an unforced runner on a grounder still in the infield gets this far, so staying put is
    // open to him.
    switch (read.currentBase) {
        case Base::kThird:
            return read.outs >= 2 ? advance : stay;
        case Base::kSecond:
            return read.toRightSide ? advance : stay;
        default:
            return advance;
    }
}

int TagUpTarget(const PlayerRef& runner, int startBase, float depthRatio, float catcherArm) {
    // An arm of 65 gives 0.5. Going to third then needs a depth ratio above 1.575, and going home
    // needs 1.07, less up to 0.1 for a skilled runner.
    const float arm = Clamp01((catcherArm - 40.0f) / 50.0f);
    if (startBase == Base::kSecond && depthRatio > 1.45f + 0.25f * arm &&
        RunnerRead(runner) >= 54.0f) {
        return Base::kThird;
    }
    if (startBase == Base::kThird &&
        depthRatio >= 0.92f + 0.3f * arm - 0.1f * RunningSkill(runner)) {
        return Base::kHome;
    }
    return startBase;
}

float MentalityBuffer(RunningMentality mentality) {
    switch (mentality) {
        case RunningMentality::VeryConservative:
            return 0.14f;
        case RunningMentality::Conservative:
            return 0.07f;
        case RunningMentality::Aggressive:
            return -0.07f;
        case RunningMentality::VeryAggressive:
            return -0.14f;
        default:
            return 0.0f;
    }
}

bool ShouldAdvance(const LiveRunnerDecision& decision) {
    if (decision.batterRunner && decision.nextBase == Base::kSecond &&
        IsSingleAtBest(decision.ballRead)) {
        return false;
    }
    // With skill 0.5 and nothing else to weigh, caution is 0.20, so a run of 3.0 s needs a defense
    // slower than 3.2 s. Two outs bring it down to 0. Below 0, he also gambles on races he is due
    // to lose narrowly.
    float caution = 0.48f - 0.56f * RunningSkill(decision.runner);
    caution -= decision.outs >= 2 ? 0.2f : 0.0f;
    caution -= decision.forced ? 0.1f : 0.0f;
    caution += MentalityBuffer(decision.mentality);
    caution -= NeedsRunLate(decision) ? 0.06f : 0.0f;
    caution += IsLopsided(decision.scoreDiff) ? 0.07f : 0.0f;
    return caution + decision.runnerSeconds < decision.defenseSeconds;
}

bool ShouldTakeThirdOnControlledSingle(const LiveRunnerDecision& decision, float fieldSide) {
    // With skill 0.5 this starts at about 0.56 s for a ball to right field, 0.74 s to center and
    // 0.92 s to left.
    float caution =
        0.92f - 0.37f * RunningSkill(decision.runner) - 0.18f * std::clamp(fieldSide, -1.0f, 1.0f);
    caution -= decision.outs >= 2 ? 0.08f : 0.0f;
    caution += 0.75f * MentalityBuffer(decision.mentality);
    caution -= NeedsRunLate(decision) ? 0.04f : 0.0f;
    caution += IsLopsided(decision.scoreDiff) ? 0.08f : 0.0f;
    return caution + decision.runnerSeconds < decision.defenseSeconds;
}

float ThrowPriority(const LiveThrowDecision& decision) {
    // The bonuses can carry a throw that would lose the race. At home in the eighth, one run
    // apart, a throw 0.2 s late scores -0.2 + 0.08 + 0.1 = -0.02, still above the -0.28 that
    // ShouldAttemptOut asks for.
    float priority = decision.runnerSeconds - decision.throwSeconds;
    if (decision.targetBase == Base::kFirst && decision.batterRunner) {
        priority += 0.24f;
    } else if (decision.targetBase == Base::kSecond) {
        priority += 0.12f;
    } else if (decision.targetBase == Base::kHome) {
        priority += 0.08f;
        priority += decision.inning >= 7 && std::abs(decision.scoreDiff) <= 1 ? 0.1f : 0.0f;
        priority -= IsLopsided(decision.scoreDiff) ? 0.12f : 0.0f;
    }
    priority += decision.forcePlay ? 0.1f : 0.0f;
    priority += decision.outs == 2 ? 0.06f : 0.0f;
    return priority;
}

bool ShouldAttemptOut(float priority) {
    return priority > -0.28f;
}

bool ShouldUseRelay(float distanceMeters, float directSeconds, float relaySeconds, int targetBase) {
    const float allowance = targetBase == Base::kSecond ? 0.12f : 0.2f;
    return relaySeconds <= directSeconds + allowance && distanceMeters > kRelayMeters;
}

int SafeHoldBase(int startBase, int currentBase, bool forced) {
    // A forced runner still at his starting base can't keep it, so from first he may stop no
    // sooner than second. The clamp keeps a batter from stopping short of first.
    const int base = forced && currentBase <= startBase ? startBase + 1 : currentBase;
    return std::clamp(base, Base::kFirst, Base::kHome);
}

bool BaseClearedByLeadRunner(int nextBase, int leadCurrentBase, int leadTargetBase,
                             bool leadStillNearBag) {
    if (nextBase == Base::kHome) {
        return leadTargetBase == Base::kHome;
    }
    return nextBase != leadTargetBase && !(nextBase == leadCurrentBase && leadStillNearBag);
}

int TrailingRunnerLimitBase(int leadTargetBase) {
    return leadTargetBase < Base::kHome ? leadTargetBase - 1 : Base::kHome;
}

bool RunnerStaysOnBagAgainstThrow(bool forcePlay, bool stillOnBag) {
    return stillOnBag && !forcePlay;
}

}  // namespace LivePlayerAIService

namespace LiveBaserunningResolutionModel {

float PositiveTravelSeconds(float distance, float speed) {
    // The floors rule out a negative time and a division by zero.
    return std::max(distance, 0.0f) / std::max(speed, 0.01f);
}

float DefenseArrivalSeconds(float exchangeSeconds, float throwSeconds, float coverSeconds,
                            bool forcePlay) {
    // Ball and cover must both be there, so the later one counts. With 0.8 + 1.5 = 2.3 s for the
    // ball and 2.6 s for the cover, a force takes 2.6 s and a tag 2.84 s.
    return std::max(exchangeSeconds + throwSeconds, coverSeconds) +
           (forcePlay ? 0.0f : kTagAllowanceSeconds);
}

bool CanCompleteForcePlay(float fielderToBase, float runnerToBase, float reach) {
    return runnerToBase > reach && fielderToBase <= reach;
}

bool DefenseWinsRace(float defenseSeconds, float runnerSeconds) {
    // A tie goes to the runner.
    return defenseSeconds < runnerSeconds;
}

bool CanApplyTag(bool runnerReachedBase, float fielderToRunner, float tagRadius) {
    return !runnerReachedBase && fielderToRunner <= tagRadius;
}

bool ShouldCreditTrailingSteal(int outsAfterPlay, bool reachedBase) {
    return reachedBase && outsAfterPlay < 3;
}

}  // namespace LiveBaserunningResolutionModel
