/*
 * Translates the live game into the inputs of the outcome engine and of the computer manager's
 * decisions. BuildGameSituation is the common source for the plate plan, the pitch and the batted
 * ball that is drawn without a plan. Two of the calls also change the pitcher's outing: planning
 * counts a batter faced, and drawing a pitch uses up a cold pitch. Calling either again just to
 * look at its result would therefore distort later ones.
 */
#include "match/plate/engine_inputs.h"

#include "core/lists.h"
#include "engine/manager/game_management.h"
#include "engine/outcome/outcome_engine.h"
#include "match/live/live_game.h"

namespace {

namespace Engine = SituationBasedSimulationEngine;

GameSituation BuildGameSituation(const LiveGame& game, ManagerCommand command) {
    const Scoreboard& board = game.board;
    const PitchingStaff& staff = game.Fielding().pitching;
    GameSituation situation{
        .inning = board.inning,
        .topHalf = board.top,
        .outs = board.outs,
        .balls = board.balls,
        .strikes = board.strikes,
        .battingScore = board.BattingScore(),
        .fieldingScore = board.FieldingScore(),
        .bases = game.field.bases.Occupied(),
        .battingTactics = game.Batting().Tactics(),
        .fieldingTactics = game.Fielding().Tactics(),
        .pitcherColdness = staff.outing.Coldness(),
        .pitcherFatigue = Engine::PitcherFatigueSeverity(staff.PitcherEnergyRatio()),
    };
    // An order works by overriding the club's tactics in this one situation, so the next one built
    // starts from the club's own tactics again. A steal changes nothing here.
    if (command == ManagerCommand::Aggressive || command == ManagerCommand::HitAndRun) {
        situation.battingTactics.attackMentality = AttackMentality::VeryAggressive;
    } else if (command == ManagerCommand::Bunt) {
        situation.battingTactics.buntFrequency = 100;
    }
    return situation;
}

// Averages a weighted rating over the fielders. The weights add up to 1, which keeps the score on
// the rating scale: defense 80, reflexes 60, throwing 70 and catching 40 give 36 + 12 + 14 + 6 =
// 68. The roster must not be empty, as the sum is divided by its size.
float LiveDefenseScore(const LiveClub& club) {
    const RefList<PlayerData> roster = club.ActiveFieldingRoster();
    const float total = Sum(roster, [](const PlayerRef& player) {
        const PlayerStats& stats = player->stats;
        return 0.45f * stats.defense + 0.2f * stats.reflexes + 0.2f * stats.throwing +
               0.15f * stats.catching;
    });
    return total / Count(roster);
}

}  // namespace

UnifiedPlateAppearanceResult ResolveLivePlatePlan(LiveGame& game, ManagerCommand command) {
    GameSituation situation = BuildGameSituation(game, command);
    // The situation gets the count from before this batter: the first man meets a pitcher who has
    // faced 0.
    situation.pitcherBattersFaced = game.Fielding().pitching.outing.battersFaced++;
    return Engine::ResolvePlateAppearance(game.field.batter->player, game.Pitcher(), situation,
                                          LiveDefenseScore(game.Fielding()));
}

PitchDecision ResolvePitchDecision(LiveGame& game, ManagerCommand command) {
    const PitchDecision pitch = Engine::ResolvePitch(game.field.batter->player, game.Pitcher(),
                                                     BuildGameSituation(game, command));
    // Lowered only after the draw, so this pitch still went by the old count.
    int& coldPitchesLeft = game.Fielding().pitching.outing.coldPitchesLeft;
    coldPitchesLeft = std::max(coldPitchesLeft - 1, 0);
    return pitch;
}

BattedBallState HitBall(const LiveGame& game, ManagerCommand command,
                        const std::optional<UnifiedPlateAppearanceResult>& plan) {
    // A plan that holds no batted ball falls through to the free draw.
    if (plan && plan->battedBall) {
        return CreateBattedBall(*plan->battedBall, plan->result);
    }
    // Here aggression counts through the bonus alone, because the situation is built without the
    // order.
    const float qualityBonus = command == ManagerCommand::Aggressive ? 0.1f : 0.0f;
    const GameSituation situation = BuildGameSituation(game, ManagerCommand::None);
    return CreateBattedBall(Engine::ResolveBattedBall(game.field.batter->player, game.Pitcher(),
                                                      situation, qualityBonus),
                            std::nullopt);
}

bool CoachCallsBunt(const LiveGame& game) {
    const BaseRunners& bases = game.field.bases;
    return GameManagementAIService::ShouldAttemptBunt(
        game.Batting().dugout, game.field.batter->player, bases.PlayerOn(Base::kFirst),
        bases.PlayerOn(Base::kSecond), bases.PlayerOn(Base::kThird), game.board.inning,
        game.board.outs, game.board.BattingLead());
}

bool CoachCallsSteal(const LiveGame& game, int fromBase) {
    return GameManagementAIService::ShouldAttemptSteal(
        game.Batting().dugout, game.field.bases.PlayerOn(fromBase), game.Pitcher(),
        LiveCatcherDefense(game), game.board.inning, game.board.outs, game.board.BattingLead(),
        fromBase);
}

float LiveCatcherDefense(const LiveGame& game) {
    // Catching 70 and throwing 60 give 38.5 + 27 = 65.5.
    return 0.55f * Stat(game.Catcher(), &PlayerStats::catching) +
           0.45f * Stat(game.Catcher(), &PlayerStats::throwing);
}
