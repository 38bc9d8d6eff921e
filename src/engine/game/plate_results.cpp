/*
 * Turns one plate appearance result into changes to the half inning: the batter's and pitcher's
 * lines, the outs and the bases. ApplyPlateResult picks the branch; walks and hit batters go
 * straight to AwardFirstBase, while strikeouts, outs in play and hits go through helpers that may
 * roll chances of their own. Those rolls read the outs and bases as they stood before the play, so
 * the helpers record outs last.
 */
#include "engine/game/half_inning.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/game/base_running.h"
#include "engine/ratings/normalized_rating.h"
#include "engine/rules/special_rules.h"

namespace SeasonSimulationStore {
namespace {

constexpr float kSacrificeFlyMeters = 58.0f;
constexpr float kInsideParkMeters = 104.0f;

// With first base occupied the batter can reach only when there are two outs. Otherwise two rolls
// must both succeed: the catcher drops the ball, then the batter beats the throw. A speed 10
// points above the catcher's defence gives 0.04 + 0.4 = 0.44 for the second roll.
bool ReachesOnDroppedThirdStrike(const HalfInning& half, const PlayerData& batter) {
    if (half.outs < 2 && half.bases.first) return false;
    const float hands = half.catcher ? half.catcher->stats.catching : half.catcherDefense;
    const float dropChance = 0.03f - 0.024f * NormalizedRating(hands);
    const float reachChance =
        Clamp((batter.stats.speed - half.catcherDefense) * 0.004f + 0.4f, 0.18f, 0.66f);
    return Random::Chance(dropChance) && Random::Chance(reachChance);
}

void ApplyStrikeout(HalfInning& half, const PlayerRef& batter) {
    ++half.LineOf(batter).atBats;
    ++half.PitcherLine().strikeouts;
    // The strikeout stays in both lines even when the batter reaches; only the out is skipped.
    if (ReachesOnDroppedThirdStrike(half, *batter)) return AwardFirstBase(half, batter, nullptr);
    half.RecordOuts(1);
}

int RollGroundBallOuts(const HalfInning& half) {
    // A defence score of 80 gives 8 * 0.00045 = 0.0036 here and 10 * 0.004 + 0.34 = 0.38 for the
    // double play.
    const float triplePlayChance = Clamp((half.defenseScore - 72.0f) * 0.00045f, 0.0002f, 0.006f);
    const float doublePlayChance = Clamp((half.defenseScore - 70.0f) * 0.004f + 0.34f, 0.2f, 0.56f);
    // A failed triple play roll still leaves the double play roll below.
    if (half.outs == 0 && half.bases.Runners() == 3 && Random::Chance(triplePlayChance)) return 3;
    if (half.outs < 2 && half.bases.first && Random::Chance(doublePlayChance)) return 2;
    return 1;
}

/// Runners who are not put out hold their bases, except the one who tags up from third.
void ApplyOutInPlay(HalfInning& half, const PlayerRef& batter,
                    const SharedBattedBallProfile& ball) {
    BattingLine& line = half.LineOf(batter);
    const bool deepFly =
        ball.kind == SharedBattedBallKind::FlyBall && ball.carryMeters >= kSacrificeFlyMeters;
    // Returning before the at-bat is counted keeps a sacrifice fly out of the at-bats. With two
    // outs the catch ends the half, so nobody scores.
    if (deepFly && half.bases.third && half.outs < 2) {
        ++line.sacrificeFlies;
        ScoreExistingRunner(half, half.bases.third, batter);
        return half.RecordOuts(1);
    }
    ++line.atBats;
    const int outs = ball.kind == SharedBattedBallKind::GroundBall ? RollGroundBallOuts(half) : 1;
    if (outs >= 2) {
        ++line.groundedIntoDoublePlays;
        // The runner on first is the second man out. The batter is never put on base, and runners
        // on second and third stay.
        half.bases.first = nullptr;
    }
    if (outs == 3) half.bases = {};
    half.RecordOuts(outs);
}

/// A long hit may bounce out of play or, for a fast batter, stay in long enough to go all the way.
int FinalBases(const PlayerRef& batter, int bases, const SharedBattedBallProfile& ball) {
    constexpr float kRetrieveSeconds = 12.5f;
    constexpr float kRelaySeconds = 2.6f;
    // This can also cut a planned triple to two bases; a planned home run is left alone.
    if (bases < 4 && BaseballSpecialRules::IsAutomaticDouble(true, false, false, ball.carryMeters))
        bases = 2;
    const bool rattlesAround =
        bases >= 2 && ball.carryMeters >= kInsideParkMeters && Random::Chance(0.004f);
    return rattlesAround && BaseballSpecialRules::ShouldAttemptInsideParkHomeRun(
                                batter, kRetrieveSeconds, kRelaySeconds)
               ? 4
               : bases;
}

void ApplyHit(HalfInning& half, const PlayerRef& batter, int plannedBases,
              const SharedBattedBallProfile& ball) {
    // Everything below counts the final bases, so a double stretched to four is a home run in both
    // lines and not a double.
    const int bases = FinalBases(batter, plannedBases, ball);
    BattingLine& line = half.LineOf(batter);
    ++line.atBats;
    ++line.hits;
    ++half.PitcherLine().hitsAllowed;
    if (bases == 2) ++line.doubles;
    if (bases == 3) ++line.triples;
    if (bases == 4) {
        ++line.homeRuns;
        ++half.PitcherLine().homeRunsAllowed;
    }
    AdvanceRunners(half, batter, bases);
}

}  // namespace

void ApplyPlateResult(HalfInning& half, const PlayerRef& batter,
                      const UnifiedPlateAppearanceResult& plate) {
    using enum UnifiedPlateResult;
    switch (plate.result) {
        // An intentional walk counts twice for the batter, in its own total and among his walks,
        // but once for the pitcher.
        case IntentionalWalk:
            ++half.LineOf(batter).intentionalWalks;
            [[fallthrough]];
        case Walk:
            ++half.LineOf(batter).walks;
            ++half.PitcherLine().walks;
            return AwardFirstBase(half, batter, batter);
        case HitByPitch:
            ++half.LineOf(batter).hitByPitch;
            ++half.PitcherLine().hitByPitch;
            return AwardFirstBase(half, batter, batter);
        case Strikeout:
            return ApplyStrikeout(half, batter);
        case BallInPlayOut:
            return ApplyOutInPlay(half, batter, plate.battedBall.value());
        case Single:
            return ApplyHit(half, batter, 1, plate.battedBall.value());
        case Double:
            return ApplyHit(half, batter, 2, plate.battedBall.value());
        case Triple:
            return ApplyHit(half, batter, 3, plate.battedBall.value());
        case HomeRun:
            return ApplyHit(half, batter, 4, plate.battedBall.value());
    }
}

}  // namespace SeasonSimulationStore
