/*
 * Runs one batter's turn as a loop of pauses and turns until the field has no batter, the half
 * ends or a skip is requested. Each pause closes the last play and lets orders come in; each turn
 * then carries them out and mostly throws a pitch. A plan for the whole appearance is drawn once,
 * and every later pitch is bent toward it, so the count and the result agree. Outs, awards and
 * contact go to routines shared with the rest of the game, after which the loop looks at the field
 * again.
 */
#include "match/plate/plate_appearance.h"

#include "core/korean_particles.h"
#include "core/random.h"
#include "engine/ratings/normalized_rating.h"
#include "engine/rules/special_rules.h"
#include "match/field/play/ball_in_play.h"
#include "match/field/play/foul_ball.h"
#include "match/field/play/settling.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"
#include "match/live/substitutions.h"
#include "match/plate/awards.h"
#include "match/plate/commentary.h"
#include "match/plate/engine_inputs.h"
#include "match/plate/pickoff.h"
#include "match/plate/plate_plan.h"
#include "match/plate/runner_leads.h"
#include "match/plate/steal.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

namespace Commentary = MatchCommentaryDirector;

// The lead-off and lead-return values are lengths of runner animations; the others are plain
// waits.
constexpr float kLeadOffSeconds = 0.26f;
constexpr float kPrePitchPauseSeconds = 0.94f;
constexpr float kPitchingChangeSeconds = 0.55f;
constexpr float kSignSeconds = 0.35f;
constexpr float kChangeSeconds = 1.2f;
constexpr float kLeadReturnSeconds = 0.48f;
constexpr float kBetweenPitchesSeconds = 0.9f;
constexpr float kStrikeoutSeconds = 0.7f;

/// One batter's turn. It is over when he has left the plate, or the half-inning is.
class PlateAppearance {
public:
    explicit PlateAppearance(LiveGame& game)
        : game_(game), board_(game.board), orders_(game.orders) {}

    // Clears the last batter's order and count, then loops. Nothing here counts outs: the routines
    // called from PlayTurn change the field and the board, and the loop reacts to what they leave.
    RoutineOf<PlateAppearanceEnd> Play(PlayerRef batter) {
        orders_.batting = ManagerCommand::None;
        game_.ResetCount();
        StepIn(std::move(batter));
        while (game_.field.batter) {
            // A pickoff or a caught stealing can end the half while the batter still stands at the
            // plate, so he is taken away here and his turn has no result.
            if (board_.HalfIsOver()) {
                game_.field.batter.reset();
                co_return PlateAppearanceEnd::CutShort;
            }
            co_await PauseBeforePitch();
            // A skip is looked at only between the pause and the turn, so it never breaks off a
            // play. The batter stays on the field in that case.
            if (game_.skipRequested) {
                co_return PlateAppearanceEnd::Skipped;
            }
            co_await PlayTurn();
        }
        co_return PlateAppearanceEnd::Completed;
    }

private:
    std::string BatterName() const { return NameOf(batter_); }
    std::string PitcherName() const { return NameOf(game_.Pitcher()); }

    // Also used for a pinch hitter in the middle of a turn. The count is left alone, so he takes
    // over at 1-2 if that is where it stood.
    void StepIn(PlayerRef batter) {
        batter_ = std::move(batter);
        // PlayTurn passes this same reference by value, so clearing it here does not lose the new
        // batter.
        orders_.pendingManualBatter = nullptr;
        game_.box.LiveBatter(*batter_);
        game_.box.LivePitcher(*game_.Pitcher());
        game_.field.PlaceBatter(batter_, game_.Pitcher()->id);
        ShowMatchup();
    }

    void ShowMatchup() {
        const PitchingStaff& staff = game_.Fielding().pitching;
        game_.ui.UpdateTeamInfoUI(game_.Pitcher(), batter_, staff.outing.pitches,
                                  staff.StarterIsPitching());
        game_.UpdatePitcherMarker();
    }

    Routine PauseBeforePitch() {
        // Comes first, so that changes which waited for a dead ball are made before the matchup is
        // shown.
        EndLivePlay(game_);
        game_.phase = GamePhase::BeforePitch;
        ShowMatchup();
        game_.RefreshManagerActionState();
        // The list is emptied before the first wait. Each change is told once, and one that
        // arrives during the waits is kept for the next pause.
        for (const std::string& change : std::exchange(game_.changesToTell, {})) {
            game_.ui.ShowComment(change);
            co_await Wait(kChangeSeconds);
        }
        if (const std::string advice = std::exchange(game_.advice.pending, {}); !advice.empty()) {
            game_.Announce(advice, advice);
        } else {
            game_.ui.ShowComment(Commentary::BeforePitch(PitcherName(), BatterName(), board_,
                                                         game_.field.bases.Occupied()));
        }
        co_await AnimateOccupiedRunnerLeads(game_, Lead::Primary, kLeadOffSeconds);
        co_await Wait(kPrePitchPauseSeconds);
        // The window for changes closes here, just before the turn. Clearing the places starts a
        // new count of field moves for the fielding club, since a pitch now separates them from
        // the earlier ones.
        game_.phase = GamePhase::BallLive;
        game_.timeoutOpen = false;
        game_.Fielding().placesAtLastPitch.clear();
        game_.RefreshManagerActionState();
    }

    /// From the end of one pause to the start of the next: the orders, and mostly a pitch.
    Routine PlayTurn() {
        // The pinch hitter steps in before anything else, so an intentional walk or a pitch in
        // this turn already concerns him.
        if (orders_.pendingManualBatter) {
            StepIn(orders_.pendingManualBatter);
        }
        // Taken and cleared at once, so the order lasts for one turn even if it cannot be carried
        // out, such as a pickoff with the bases empty.
        const FieldingCommand fieldingCommand =
            std::exchange(orders_.fielding, FieldingCommand::None);
        if (fieldingCommand == FieldingCommand::IntentionalWalk) {
            game_.Announce(
                FormatWithParticles("{}과(와) 승부하지 않습니다. 고의4구로 1루를 채웁니다.",
                                    BatterName()),
                fmt::format("{} 고의4구.", BatterName()));
            co_await AwardFirstBase(game_, PlateLabel::IntentionalWalk);
            co_return;
        }
        const bool pickoffOrdered = fieldingCommand == FieldingCommand::Pickoff;
        // A computer pitcher may throw over on any turn, the user's only when ordered. A throw
        // uses up the turn: no pitch is counted, and the loop goes back to the pause.
        if ((pickoffOrdered || !game_.PlayerIsPitching()) &&
            co_await TryPickoffPlay(game_, pickoffOrdered)) {
            co_return;
        }
        if (orders_.pendingManualPitcher && game_.PlayerIsPitching()) {
            co_await ChangePitcher();
        }
        if (StealIsOn()) {
            co_await AttemptSteal(game_, /*pitchAlreadyDelivered=*/false);
            game_.RefreshManagerActionState();
            // If the steal did not end the half, the pitch still follows in this same turn.
            if (board_.SideIsOut()) {
                co_return;
            }
        }

        const ManagerCommand command = CommandForPitch();
        // Drawn at the first turn without a bunt and kept from then on, so the command of that
        // moment shapes the whole plan.
        if (!plan_ && command != ManagerCommand::Bunt) {
            plan_ = ResolveLivePlatePlan(game_, command);
        }
        // A wild pitch, passed ball or balk takes the place of the pitch, so neither the count nor
        // the pitch total moves.
        if (!co_await TryBatteryEvent(game_)) {
            co_await PlayPitch(command);
        }
    }

    Routine ChangePitcher() {
        ApplyManualPitcherChange(game_, orders_.pendingManualPitcher);
        ShowMatchup();
        game_.RefreshManagerActionState();
        co_await Wait(kPitchingChangeSeconds);
    }

    // Asking has effects: it uses up the user's order, or the computer's single chance for this
    // batter. Call it once per turn.
    bool StealIsOn() {
        if (orders_.batting == ManagerCommand::Steal) {
            orders_.batting = ManagerCommand::None;
            game_.ui.ShowComment(Commentary::ManagerCall(ManagerCommand::Steal, BatterName()));
            return true;
        }
        // The computer makes up its mind once for each batter.
        const std::optional<int> base = game_.field.bases.LeadStealCandidateBaseIndex();
        // The order of the tests matters. The flag is set only once there is a runner who could go
        // and the computer is batting, so an empty base does not waste the chance.
        return base && !game_.PlayerIsBatting() && !std::exchange(stealConsidered_, true) &&
               CoachCallsSteal(game_, *base);
    }

    ManagerCommand CommandForPitch() const {
        if (game_.PlayerIsBatting()) {
            // A steal that was ordered too late for this pitch waits for the next.
            return orders_.batting == ManagerCommand::Steal ? ManagerCommand::None
                                                            : orders_.batting;
        }
        // Asked anew for every pitch, so the computer can drop the bunt when the outs or the
        // runners change.
        return CoachCallsBunt(game_) ? ManagerCommand::Bunt : ManagerCommand::None;
    }

    // Counts the pitch, draws it, bends it toward the plan, shows it and then acts on it. The
    // pitch may be altered only before it is shown.
    Routine PlayPitch(ManagerCommand command) {
        CountPitch();
        if (command != ManagerCommand::None) {
            game_.ui.ShowComment(Commentary::ManagerCall(command, BatterName()));
            co_await Wait(kSignSeconds);
        }

        PitchDecision pitch = ResolvePitchDecision(game_, command);
        const std::optional<UnifiedPlateResult> due = BendTowardPlan(pitch);
        // A check swing could turn the ball into a strike and undo a planned walk or hit batter,
        // so it is not rolled for those.
        const bool mustStayBall =
            due == UnifiedPlateResult::Walk || due == UnifiedPlateResult::HitByPitch;
        if (pitch.pitchResult == PitchResult::Ball && !mustStayBall) {
            RollCheckSwing(pitch);
        }
        game_.ui.UpdatePitchInfo(pitch);
        game_.ui.UpdatePitchLocation(pitch);
        co_await MovePitchWithSecondaryLead(game_, pitch.velocity,
                                            command == ManagerCommand::HitAndRun);

        // Returns without using up the order, which does not outlive the turn, because Play clears
        // it for the next batter.
        if (due == UnifiedPlateResult::HitByPitch) {
            game_.Announce(
                FormatWithParticles("{}이(가) 몸에 맞는 공으로 출루합니다.", BatterName()),
                fmt::format("{} 몸에 맞는 공.", BatterName()));
            co_await AwardFirstBase(game_, PlateLabel::HitByPitch);
            co_return;
        }
        UseUpOrder(command, pitch);
        // On a hit-and-run without contact the runner is already on his way, so it becomes a
        // steal. If he makes the last out, the pitch is not called.
        if (command == ManagerCommand::HitAndRun && pitch.pitchResult != PitchResult::Contact) {
            co_await AttemptSteal(game_, /*pitchAlreadyDelivered=*/true);
            if (board_.SideIsOut()) {
                co_return;
            }
        }

        // A bunt that misses falls through to the ball or strike call below.
        if (command == ManagerCommand::Bunt && GetsBuntDown(pitch)) {
            co_await PlayBunt();
        } else if (pitch.pitchResult == PitchResult::Contact) {
            co_await PlayContact(command, /*planned=*/due.has_value());
        } else {
            co_await AnimateOccupiedRunnerLeads(game_, Lead::OnBag, kLeadReturnSeconds);
            co_await (pitch.pitchResult == PitchResult::Ball ? CallBall() : CallStrike(pitch));
        }
    }

    void CountPitch() {
        ++pitches_;
        ++game_.Fielding().pitching.outing.pitches;
        ShowMatchup();
        // Each pitch thrown also moves the bullpen's warm-up along.
        if (!game_.warmup.WarmingPitchers().empty()) {
            game_.warmup.AdvanceBullpenWarmup();
            game_.ShowWarmup();
        }
    }

    /// Returns the planned result if this pitch is to bring it.
    std::optional<UnifiedPlateResult> BendTowardPlan(PitchDecision& pitch) const {
        if (!plan_) {
            return std::nullopt;
        }
        // The pitch number includes this pitch, but balls and strikes do not yet: the third pitch
        // at 1-1 is {3, 1, 1}.
        const PitchInCount count{pitches_, board_.balls, board_.strikes};
        ApplyLivePlatePlanToPitch(pitch, *plan_, count);
        return IsLivePlatePlanFinal(*plan_, count) ? std::optional(plan_->result) : std::nullopt;
    }

    void RollCheckSwing(PitchDecision& pitch) {
        // With a normalized eye of 0.5 the chance of a check swing is 0.19 - 0.06 = 13%.
        if (Random::Value() >= 0.19f - 0.12f * NormalizedRating(batter_->stats.eye)) {
            return;
        }
        if (BaseballSpecialRules::CheckSwingHolds(batter_, game_.Pitcher(),
                                                  /*pitchWasBall=*/true)) {
            game_.ui.ShowComment("배트가 나오다 멈춥니다. 체크스윙, 볼입니다.");
            return;
        }
        game_.ui.ShowComment("배트가 멈추지 못했습니다. 체크스윙 스트라이크입니다.");
        // From here on it is an ordinary swinging strike, for the display as well as for
        // CallStrike.
        pitch.pitchResult = PitchResult::Strike;
        pitch.batterSwung = true;
    }

    /// An order lasts for one pitch, except that a bunt is still on after a ball.
    void UseUpOrder(ManagerCommand command, const PitchDecision& pitch) {
        const bool stillOn =
            command == ManagerCommand::Bunt && pitch.pitchResult == PitchResult::Ball;
        // The comparison protects an order that the user changed during the pitch, and it keeps
        // the computer's own commands from touching the user's orders.
        if (command != ManagerCommand::None && command == orders_.batting && !stillOn) {
            orders_.batting = ManagerCommand::None;
            game_.RefreshManagerActionState();
        }
    }

    // A ball is never bunted, and contact always is. A strike leaves it to chance: bunt 80 against
    // control 60 gives 0.58 + 0.08 = 66%, held within 38% and 84%.
    bool GetsBuntDown(const PitchDecision& pitch) const {
        if (pitch.pitchResult != PitchResult::Strike) {
            return pitch.pitchResult == PitchResult::Contact;
        }
        const int edge = batter_->stats.bunt - game_.Pitcher()->stats.control;
        return Random::Chance(std::clamp(0.58f + 0.004f * edge, 0.38f, 0.84f));
    }

    Routine PlayBunt() {
        // The rest is foul: with a normalized bunt rating of 0.5, 17% of the bunts.
        if (Random::Value() >= 0.24f - 0.14f * NormalizedRating(batter_->stats.bunt)) {
            co_await ResolveLiveContact(game_, CreateBuntBall(batter_));
            co_return;
        }
        // Read before the foul is played, because the rule goes by the count before it: an
        // uncaught bunt foul with two strikes is a strikeout.
        const bool twoStrikes = board_.strikes >= 2;
        if (co_await PlayFoulBall(game_)) {
            co_await ResetAfterDeadBall(game_);
        } else if (twoStrikes) {
            StrikeOut(fmt::format("{} 번트 파울 삼진.", BatterName()));
            co_await ResetAfterDeadBall(game_);
        }
    }

    Routine PlayContact(ManagerCommand command, bool planned) {
        const int edge = game_.Pitcher()->stats.stuff - batter_->stats.contact;
        // Contact that the plan calls for goes into play without a roll. Otherwise stuff 80
        // against contact 50 gives 0.36 + 0.06 = 42% fouls, held within 24% and 48%.
        if (planned || Random::Value() >= std::clamp(0.36f + 0.002f * edge, 0.24f, 0.48f)) {
            co_await ResolveLiveContact(game_, HitBall(game_, command, plan_));
            co_return;
        }
        const bool caught = co_await PlayFoulBall(game_);
        co_await AnimateOccupiedRunnerLeads(game_, Lead::OnBag, kLeadReturnSeconds);
        // An uncaught foul leaves the batter at the plate, and the loop goes on.
        if (caught) {
            co_await ResetAfterDeadBall(game_);
        }
    }

    Routine AwaitNextPitch() {
        EndLivePlay(game_);
        co_await Wait(kBetweenPitchesSeconds);
    }

    Routine CallBall() {
        ++board_.balls;
        game_.ShowCount();
        game_.ui.ShowComment(Commentary::Ball(PitcherName(), board_.balls, board_.strikes));
        if (board_.balls < 4) {
            co_await AwaitNextPitch();
            co_return;
        }
        // Four balls on four pitches means that he saw no strike or foul.
        const std::string call = Commentary::Walk(BatterName(), /*fourPitch=*/pitches_ == 4);
        game_.Announce(call, call);
        co_await AwardFirstBase(game_, PlateLabel::Walk);
    }

    // The pitch is taken by value, so the routine holds its own copy while it waits.
    Routine CallStrike(PitchDecision pitch) {
        ++board_.strikes;
        game_.ShowCount();
        const std::string call =
            Commentary::Strike(PitcherName(), BatterName(), board_.strikes, pitch.batterSwung,
                               PitchTypeName(pitch.pitchType));
        game_.ui.ShowComment(call);
        if (board_.strikes < 3) {
            // No out is recorded on this path; AwardFirstBase books how he got on.
            co_await AwaitNextPitch();
        } else if (BeatsDroppedThirdStrike()) {
            co_await AwardFirstBase(game_, PlateLabel::DroppedThirdStrike);
            game_.ui.AppendPlayLog(fmt::format("{} 낫아웃 출루.", BatterName()));
        } else {
            StrikeOut(call);
            co_await Wait(kStrikeoutSeconds);
            co_await ResetAfterDeadBall(game_);
        }
    }

    // Returns false both when the catcher holds the ball and when he drops it but throws the
    // batter out. Either way the caller books the strikeout.
    bool BeatsDroppedThirdStrike() {
        // The batter may run only with first base empty or two out.
        const bool mayRun = board_.outs == 2 || !game_.field.bases[Base::kFirst];
        const float block = 0.65f * Stat(game_.Catcher(), &PlayerStats::catching) +
                            0.35f * Stat(game_.Catcher(), &PlayerStats::focus);
        // A normalized block of 0.5 leaves a chance of about 1.9% that the ball gets away.
        if (!mayRun || Random::Value() >= 0.032f - 0.027f * NormalizedRating(block)) {
            return false;
        }
        game_.ui.ShowComment(
            "세 번째 스트라이크를 포수가 뒤로 빠뜨렸습니다. 타자가 1루로 달립니다.");
        // Speed 80 against a block of 60 gives 0.34 + 0.10 = 44%, held within 12% and 62%.
        if (Random::Chance(
                std::clamp(0.34f + 0.005f * (batter_->stats.speed - block), 0.12f, 0.62f))) {
            return true;
        }
        game_.ui.ShowComment("포수가 공을 찾아 1루로 송구합니다. 낫아웃 상황을 마무리합니다.");
        return false;
    }

    // Books the out and the result but does not clear the plate; both callers follow it with
    // ResetAfterDeadBall.
    void StrikeOut(std::string_view logLine) {
        RecordOut(game_);
        RecordLiveBatterResult(game_, batter_, PlateLabel::Strikeout);
        game_.ui.AppendPlayLog(logLine);
    }

    LiveGame& game_;
    // This and orders_ refer to parts of game_, so changes made by the called routines show here
    // at once.
    Scoreboard& board_;
    ManagerOrders& orders_;
    // Kept apart from the field's batter, so his name is still at hand after he has left the
    // plate.
    PlayerRef batter_;
    std::optional<UnifiedPlateAppearanceResult> plan_;  ///< Not made as long as he only bunts.
    // Pitches of this turn alone; the pitcher's total is kept in his outing.
    int pitches_ = 0;
    bool stealConsidered_ = false;
};

}  // namespace

RoutineOf<PlateAppearanceEnd> PlayPlateAppearance(LiveGame& game, PlayerRef batter) {
    // Lives in this coroutine's frame, so it stays valid while Play is suspended.
    PlateAppearance appearance(game);
    co_return co_await appearance.Play(std::move(batter));
}
