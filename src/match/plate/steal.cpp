/*
 * Plays a steal attempt from the break to the tag and books its result. The outcome is rolled
 * before anything moves; a timeline is then fitted to it, and the frame loop reads the positions
 * of runner, trailer and ball from that timeline. Bases and statistics change only after the loop,
 * the lead runner first and then any trailer. The covering fielder is sent to the bag before the
 * race and walks back once everything is booked.
 */
#include "match/plate/steal.h"

#include "core/korean_particles.h"
#include "core/random.h"
#include "engine/ratings/normalized_rating.h"
#include "engine/rules/steal_success.h"
#include "match/field/defense/throws.h"
#include "match/field/metrics.h"
#include "match/field/running/player_ai.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"
#include "match/plate/engine_inputs.h"

#include <fmt/format.h>
#include <algorithm>

namespace {

constexpr float kStealMinimumMarginSeconds = 0.02f;
constexpr float kStealMaximumMarginSeconds = 0.3f;
constexpr float kStealRunnerMinimumSpeedRatio = 0.65f;
constexpr float kStealRunnerMaximumSpeedRatio = 1.35f;
constexpr float kStealMinimumThrowSeconds = 0.12f;

/// How far toward the next base a runner stands when he breaks with the pitch.
constexpr float kBreakingLead = 0.1f;
constexpr float kCoverReturnSeconds = 0.55f;

/// When things happen, in seconds from the start of the steal.
struct StealTimeline {
    float delivery = 0.0f;
    float catcherHasBall = 0.0f;
    float release = 0.0f;
    float throwArrives = 0.0f;
    float runnerBreaks = 0.0f;
    float runnerArrives = 0.0f;
};

/// One runner's dash for the next base.
struct Dash {
    // Must stay declared before start, which reads it: members are initialized in order of
    // declaration.
    Vec2 stance;
    Vec2 start;
    Vec2 bag;

    Dash(const Runner& runner, int fromBase, bool alreadyRunning)
        : stance(runner.position),
          start(alreadyRunning ? stance
                               : Lerp(GetBase(fromBase), GetBase(fromBase + 1), kBreakingLead)),
          bag(GetBase(fromBase + 1)) {}

    float Length() const { return Distance(start, bag); }

    // Eases from the stance to the starting point until the break, then runs at an even pace to
    // the bag. When breaks is 0, the first branch is not taken for times from 0 up, so its
    // division by zero can't happen.
    Vec2 PositionAt(float time, float breaks, float arrives) const {
        return time < breaks ? Lerp(stance, start, Smooth01(time / breaks))
                             : Lerp(start, bag, InverseLerp(breaks, arrives, time));
    }
};

StealTimeline TimePitch(const LiveGame& game, const PlayerRef& runner, bool alreadyDelivered) {
    StealTimeline times;
    // When the pitch is already in, delivery, catcherHasBall and runnerBreaks stay 0: the clock
    // starts with the ball at the catcher and the runner under way.
    if (!alreadyDelivered) {
        times.delivery = 1.52f -
                         0.34f * NormalizedRating(Stat(game.Pitcher(), &PlayerStats::pickoff)) +
                         Random::Range(-0.05f, 0.07f);
        times.catcherHasBall = times.delivery + BaseballFieldMetrics::PitchFlightSeconds(145);
        // With both ratings normalized to 0.5 and the random parts at 0, delivery is 1.35 and the
        // break comes at 0.378 + 0.4 - 0.15 = 0.628, well before the pitch leaves the mound.
        times.runnerBreaks = 0.28f * times.delivery + 0.4f -
                             0.3f * NormalizedRating(LivePlayerAIService::RunnerRead(runner)) +
                             Random::Range(0.0f, 0.12f);
    }
    times.release = times.catcherHasBall + BaseballFieldMetrics::ExchangeSeconds(game.Catcher());
    return times;
}

/// Fits the run and the throw to the outcome. The likelier that was, the wider its margin.
void TimeRace(StealTimeline& times, float runSeconds, float throwSeconds, bool safe,
              float likelihood) {
    const float margin =
        Random::Range(kStealMinimumMarginSeconds,
                      Lerp(kStealMinimumMarginSeconds, kStealMaximumMarginSeconds, likelihood));
    const float runnerLateBy = safe ? -margin : margin;
    const float earliestThrow = times.release + kStealMinimumThrowSeconds;
    // The runner is timed against the throw, within 0.65 to 1.35 times his normal speed. With
    // release at 2.0, a throw of 1.2 and a margin of 0.1, a safe runner arrives at 3.1 and one who
    // is out at 3.3, with the ball there at 3.2.
    times.runnerArrives =
        std::clamp(times.release + throwSeconds + runnerLateBy,
                   times.runnerBreaks + runSeconds / kStealRunnerMaximumSpeedRatio,
                   times.runnerBreaks + runSeconds / kStealRunnerMinimumSpeedRatio);
    // A runner who is out must still arrive a margin after the earliest possible throw, even if
    // that slows him below the speed limit above.
    if (!safe) {
        times.runnerArrives = std::max(times.runnerArrives, earliestThrow + margin);
    }
    // Derived from the runner's final time, so the margin survives the clamping. Raising it to the
    // earliest throw can only delay the ball, which keeps a safe runner safe.
    times.throwArrives = std::max(times.runnerArrives - runnerLateBy, earliestThrow);
}

BallMarker BallAt(float time, const StealTimeline& times, Vec2 bag) {
    if (time < times.catcherHasBall) {
        return {Lerp(FieldAnchors::kPitcherMound, FieldAnchors::kCatcher,
                     InverseLerp(times.delivery, times.catcherHasBall, time))};
    }
    const float progress = InverseLerp(times.release, times.throwArrives, time);
    // The arc grows with the distance and levels off at 26: a throw of 200 peaks at 18, and the
    // cap takes over from about 289.
    const float peak = std::min(0.09f * Distance(FieldAnchors::kCatcher, bag), 26.0f);
    return {Lerp(FieldAnchors::kCatcher, bag, progress), peak * Arc(progress)};
}

void BookStolenBase(LiveGame& game, int fromBase) {
    BaseRunners& bases = game.field.bases;
    ++game.box.LiveBatter(*bases[fromBase]->player).steals;
    // Overwrites whoever is on the next base, so on a double steal the lead runner has to be
    // booked before the trailer.
    bases[fromBase + 1] = std::exchange(bases[fromBase], std::nullopt);
}

void BookSteal(LiveGame& game, int fromBase, bool safe) {
    const PlayerRef runner = game.field.bases.PlayerOn(fromBase);
    // Read before the base is emptied, because both announcements use the name afterwards.
    const std::string name = NameOf(runner);
    const std::string_view base = BaseName(fromBase + 1);
    if (safe) {
        BookStolenBase(game, fromBase);
        game.Announce(
            FormatWithParticles("{}이(가) {}을(를) 훔칩니다. 빠른 스타트가 송구보다 앞섰습니다.",
                                name, base),
            fmt::format("{} 도루 성공.", name));
        return;
    }
    ++game.box.LiveBatter(*runner).caughtStealing;
    game.field.bases[fromBase].reset();
    RecordOut(game);
    game.Announce(FormatWithParticles(
                      "포수의 송구가 정확했습니다. {}이(가) {}에서 태그 아웃됩니다.", name, base),
                  fmt::format("{} 도루 실패.", name));
}

}  // namespace

Routine AttemptSteal(LiveGame& game, bool pitchAlreadyDelivered) {
    Field& field = game.field;
    const std::optional<int> candidate = field.bases.LeadStealCandidateBaseIndex();
    if (!candidate) {
        co_return;
    }
    const int fromBase = *candidate;
    // Refers into the base's own slot, which BookSteal empties, so it must not be used after that
    // call.
    Runner& runner = *field.bases[fromBase];
    const Dash dash(runner, fromBase, pitchAlreadyDelivered);

    const float chance = StealSuccessModel::SuccessChance(runner.player, game.Pitcher(),
                                                          LiveCatcherDefense(game), fromBase);
    const bool safe = Random::Chance(chance);
    StealTimeline times = TimePitch(game, runner.player, pitchAlreadyDelivered);
    // The likelihood passed is that of the outcome rolled. With a chance of 0.7, a safe runner's
    // margin can reach 0.216 seconds, while one who is out gets at most 0.104.
    TimeRace(times, dash.Length() / RunnerTopSpeed(runner.player),
             ThrowSeconds(game.Catcher(), FieldAnchors::kCatcher, dash.bag), safe,
             safe ? chance : 1.0f - chance);

    std::optional<Dash> trailingDash;
    float trailerArrives = 0.0f;
    // A runner on first joins in only when the steal starts from second. He breaks at the same
    // moment but runs at his own pace, since no throw is timed against him.
    if (const std::optional<Runner>& trailer = field.bases[Base::kFirst];
        trailer && fromBase == Base::kSecond) {
        trailingDash.emplace(*trailer, Base::kFirst, pitchAlreadyDelivered);
        trailerArrives =
            times.runnerBreaks + LiveBaserunningResolutionModel::PositiveTravelSeconds(
                                     trailingDash->Length(), RunnerTopSpeed(trailer->player));
    }

    FielderAgent& cover = CoverForBase(field.defense, fromBase + 1, nullptr);
    cover.target = dash.bag;
    game.ui.ShowComment(
        FormatWithParticles("{}이(가) 스타트를 끊습니다! 배터리가 {} 승부에 들어갑니다.",
                            NameOf(runner.player), BaseName(fromBase + 1)));
    // Holds the scene for 0.4 seconds after the last arrival.
    const float end = std::max({trailerArrives, times.throwArrives, times.runnerArrives}) + 0.4f;
    for (float time = kStepSeconds; time < end; time += kStepSeconds) {
        // The tag stops a runner who is out where he is.
        runner.position = dash.PositionAt(safe ? time : std::min(time, times.throwArrives),
                                          times.runnerBreaks, times.runnerArrives);
        if (trailingDash) {
            field.bases[Base::kFirst]->position =
                trailingDash->PositionAt(time, times.runnerBreaks, trailerArrives);
        }
        field.ball = BallAt(time, times, dash.bag);
        cover.Step(kStepSeconds);
        co_await NextFrame();
    }

    field.ball.reset();
    // Comes before the trailer's check: it clears second base for him, and an out on the lead
    // runner is recorded before the outs are read.
    BookSteal(game, fromBase, safe);
    if (LiveBaserunningResolutionModel::ShouldCreditTrailingSteal(game.board.outs,
                                                                  trailingDash.has_value())) {
        game.ui.AppendPlayLog(
            fmt::format("{}도 함께 2루에 진루합니다.", NameOf(field.bases.PlayerOn(Base::kFirst))));
        BookStolenBase(game, Base::kFirst);
    }
    game.ShowBases();

    cover.target = cover.home;
    // Runs for at least 0.55 seconds and until the fielder stands exactly at home, so Step must be
    // able to land on its target for the loop to end.
    for (float time = 0.0f; time < kCoverReturnSeconds || cover.position != cover.home;
         time += kStepSeconds) {
        cover.Step(kStepSeconds);
        co_await NextFrame();
    }
}
