/*
 * Plays a throw to the lead runner's base, from the decision to the return of the ball. The
 * outcome is settled before the ball leaves the mound, and ThrowOver only times the movements to
 * match it. After an out the runner is removed and booked before the ball goes back. The caller
 * has to check whether that out ended the half-inning.
 */
#include "match/plate/pickoff.h"

#include "core/korean_particles.h"
#include "engine/ratings/normalized_rating.h"
#include "engine/rules/special_rules.h"
#include "match/field/defense/throws.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"

#include <fmt/format.h>
#include <algorithm>

namespace {

/// Times the runner's dive back so that he is just late, or just in time.
Routine ThrowOver(LiveGame& game, Runner& runner, FielderAgent& receiver, Vec2 bag, bool out) {
    const float throwSeconds =
        0.52f - 0.22f * NormalizedRating(Stat(game.Pitcher(), &PlayerStats::pickoff));
    // The tag needs both the ball and the receiver at the bag, so the later of the two counts.
    const float possession = std::max(FielderSeconds(receiver, bag), throwSeconds);
    // With possession at 0.41 s, a runner who is to be out would need 0.73 s and is judged at 0.65
    // s, still short of the bag. One who is to be safe needs 0.33 s and is back before the ball.
    const float returnSeconds = out ? possession + 0.32f : std::max(possession - 0.08f, 0.12f);
    const float verdict = out ? possession + 0.24f : possession;
    const Vec2 lead = runner.position;
    receiver.target = bag;
    for (float time = kStepSeconds; time < verdict; time += kStepSeconds) {
        game.field.ShowBall(Lerp(FieldAnchors::kPitcherMound, bag, time / throwSeconds));
        runner.position = Lerp(lead, bag, Smooth01(time / returnSeconds));
        receiver.Step(kStepSeconds);
        co_await NextFrame();
    }
}

Routine ReturnBallAndWalkBack(LiveGame& game, FielderAgent& receiver, Vec2 bag) {
    const float seconds = ThrowSeconds(receiver.player, bag, FieldAnchors::kPitcherMound);
    for (float time = kStepSeconds; time < seconds; time += kStepSeconds) {
        game.field.ShowBall(Lerp(bag, FieldAnchors::kPitcherMound, time / seconds),
                            12.0f * Arc(time / seconds));
        co_await NextFrame();
    }
    game.field.ball.reset();

    receiver.target = receiver.home;
    // Ends only on exact equality, so Step has to land right on the target.
    while (receiver.position != receiver.home) {
        receiver.Step(kStepSeconds);
        co_await NextFrame();
    }
}

}  // namespace

RoutineOf<bool> TryPickoffPlay(LiveGame& game, bool forcedByManager) {
    const std::optional<int> base = game.field.bases.LeadOccupiedBaseIndex();
    if (!base) {
        co_return false;
    }
    std::optional<Runner>& runner = game.field.bases[*base];
    const PlayerRef pitcher = game.Pitcher();
    const Vec2 bag = GetBase(*base);
    // The share of the way to the next base that he has already taken: 3 out of 27 is about 0.11.
    const float leadFraction = Distance(bag, runner->position) / Distance(bag, GetBase(*base + 1));
    if (!forcedByManager &&
        !BaseballSpecialRules::ShouldAttemptPickoff(pitcher, runner->player, leadFraction)) {
        co_return false;
    }

    FielderAgent& receiver = CoverForBase(game.field.defense, *base, nullptr);
    const bool out = BaseballSpecialRules::PickoffSucceeds(pitcher, runner->player, leadFraction);
    game.ui.ShowComment(
        FormatWithParticles("{}이(가) 주자를 묶기 위해 견제구를 던집니다.", NameOf(pitcher)));
    co_await ThrowOver(game, *runner, receiver, bag, out);
    if (out) {
        ++game.box.LivePitcher(*pitcher).pickoffs;
        // Emptied only now, because ThrowOver moves the runner through a reference into this slot.
        runner.reset();
        RecordOut(game);
        game.ShowBases();
        game.ui.ShowComment(
            fmt::format("{}에서 견제 아웃입니다. 주자가 돌아오지 못했습니다.", BaseName(*base)));
    } else {
        // Puts him exactly on the bag, wherever the last frame left him.
        runner->position = bag;
        game.ui.ShowComment("주자가 재빨리 귀루합니다.");
    }
    co_await ReturnBallAndWalkBack(game, receiver, bag);
    co_return true;
}
