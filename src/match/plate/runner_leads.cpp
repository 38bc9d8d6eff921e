/*
 * Moves the runners on base between the bag and their leads, one step per frame. Ratings become a
 * share of the way to the next base, a walk object fixes each runner's start and target once, and
 * the two routines then drive its progress up to 1. Positions are written straight into the game's
 * own bases, so the runners must stay on the same bases until a routine ends.
 */
#include "match/plate/runner_leads.h"

#include "engine/ratings/normalized_rating.h"
#include "match/field/metrics.h"
#include "match/field/running/player_ai.h"
#include "match/live/live_game.h"

#include <algorithm>
#include <array>

namespace {

/// How far toward the next base a runner gets on a hit-and-run before the pitch arrives.
constexpr float kHitAndRunJump = 0.42f;

/// A lead as a share of the way to the next base.
struct LeadRule {
    float usual;
    float forRunningSkill;
    float againstPickoffMove;
    float longest;
};

constexpr std::array<LeadRule, 3> kLeadRules{{{0.085f, 0.045f, 0.015f, 0.19f},
                                              {0.105f, 0.055f, 0.012f, 0.22f},
                                              {0.05f, 0.035f, 0.01f, 0.19f}}};

float LeadShare(const PlayerRef& runner, const PlayerRef& pitcher, int base, Lead lead) {
    if (lead == Lead::OnBag) {
        return 0.0f;
    }
    const LeadRule& rule = kLeadRules[base];
    // From base index 0, with each rating normalized to 0.5, a primary lead is 0.085 + 0.0225 -
    // 0.0075 = 0.10. A secondary lead adds 0.035 + 0.0125, giving 0.1475, still under that base's
    // limit of 0.19.
    float share = rule.usual +
                  rule.forRunningSkill * NormalizedRating(LivePlayerAIService::RunnerRead(runner)) -
                  rule.againstPickoffMove * NormalizedRating(Stat(pitcher, &PlayerStats::pickoff));
    if (lead == Lead::Secondary) {
        share += 0.035f + 0.025f * NormalizedRating(Stat(runner, &PlayerStats::speed));
    }
    return std::clamp(share, 0.035f, rule.longest);
}

/// The runners on base on their way from where they stand to a lead.
class LeadWalk {
public:
    LeadWalk(LiveGame& game, Lead lead) : bases_(game.field.bases) {
        for (const int base : BaseRunners::kLeadFirst) {
            if (bases_[base]) {
                starts_[base] = bases_[base]->position;
                Aim(base, LeadShare(bases_[base]->player, game.Pitcher(), base, lead));
            }
        }
    }

    // Replaces the target set by the constructor, without the limits of LeadShare, so it must come
    // before the first Show.
    void Aim(int base, float share) {
        targets_[base] = Lerp(GetBase(base), GetBase(base + 1), share);
    }

    void Show(float progress) {
        for (const int base : BaseRunners::kLeadFirst) {
            if (bases_[base]) {
                // Works from the fixed start rather than the current position, so the easing
                // doesn't compound from frame to frame.
                bases_[base]->position = Lerp(starts_[base], targets_[base], Smooth01(progress));
            }
        }
    }

private:
    BaseRunners& bases_;
    std::array<Vec2, 3> starts_;
    std::array<Vec2, 3> targets_;
};

}  // namespace

Routine AnimateOccupiedRunnerLeads(LiveGame& game, Lead lead, float seconds) {
    LeadWalk walk(game, lead);
    for (float elapsed = kStepSeconds; elapsed < seconds; elapsed += kStepSeconds) {
        walk.Show(elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops short of the full time, so this puts the runners exactly on target. With zero
    // seconds the loop is skipped, nothing is divided by zero, and they get there at once.
    walk.Show(1.0f);
}

Routine MovePitchWithSecondaryLead(LiveGame& game, int velocityKmh, bool hitAndRun) {
    LeadWalk walk(game, Lead::Secondary);
    // Only the steal candidate sets off; the other runners keep their secondary leads.
    if (const auto base = game.field.bases.LeadStealCandidateBaseIndex(); base && hitAndRun) {
        walk.Aim(*base, kHitAndRunJump);
    }
    const float seconds = BaseballFieldMetrics::VisualSeconds(
        BaseballFieldMetrics::PitchFlightSeconds(velocityKmh), 1.0f);
    for (float elapsed = kStepSeconds; elapsed < seconds; elapsed += kStepSeconds) {
        walk.Show(elapsed / seconds);
        game.field.ball = BallMarker{.position = Lerp(FieldAnchors::kPitcherMound,
                                                      FieldAnchors::kCatcher, elapsed / seconds),
                                     .hasShadow = false};
        co_await NextFrame();
    }
    walk.Show(1.0f);
    game.field.ball.reset();
}
