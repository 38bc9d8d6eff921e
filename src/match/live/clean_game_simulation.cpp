/*
 * Carries one game from loading to its final record. Update turns frame time into fixed steps,
 * each step ticks the scheduler, and that moves the RunGame coroutine on through the half innings.
 * RunGame ends by recording a played-out game, by having a skipped one completed, or by aborting.
 * All three ways shut the controls down and mark the shared LiveGame as finished.
 */
#include "match/live/clean_game_simulation.h"

#include "career/games/live_games.h"
#include "core/log.h"
#include "match/live/innings.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"
#include "office/news/producers/game_results.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/postseason.h"

#include <algorithm>

namespace {

constexpr float kFastestPlayback = 4.0f;
constexpr float kAbortNoticeSeconds = 2.0f;

/// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr float kLongestFrameSeconds = 0.25f;

// Takes a snapshot that CurrentField can blend with a later one. Men on the field come from three
// places: those standing on bases, those running in a play, and the batter.
FieldView CaptureField(const LiveGame& game) {
    const Field& field = game.field;
    FieldView view{
        .ball = field.ball,
        .fieldingStyle = {game.Fielding().color, game.Fielding().isHome},
        .battingStyle = {game.Batting().color, game.Batting().isHome},
        .pitcherEnergy = field.pitcherEnergy,
    };
    // Between half innings the fielders are not placed, and the list stays empty.
    if (field.fieldersPlaced) {
        for (const FielderAgent& fielder : field.defense.fielders) {
            view.fielders.push_back({fielder.key, fielder.player, fielder.position});
        }
    }
    const auto show = [&](const Runner& runner) {
        view.runners.push_back(
            {runner.markerId, runner.player, runner.position, runner.reachedBase});
    };
    for (const int base : BaseRunners::kLeadFirst) {
        if (field.bases[base]) {
            show(*field.bases[base]);
        }
    }
    for (const RunnerAgent& runner : field.runners) {
        // A runner who has reached home is no longer drawn, though he stays in the list for the
        // play.
        if (!runner.IsHome()) {
            show(runner);
        }
    }
    if (field.batter) {
        show(*field.batter);
    }
    return view;
}

void ShutDownControls(LiveGame& game) {
    game.phase = GamePhase::Finished;
    game.timeoutOpen = false;
    game.ui.SetPlaybackSpeedState(1.0f);
    game.ui.SetDefensiveTimeoutState(false, InfieldDepth::Normal, OutfieldDepth::Normal);
    game.ui.SetManagerActionState({});
    game.ui.HidePitcherChangePopup();
    game.ui.UpdateBullpenWarmupSlots({});
}

}  // namespace

CleanGameSimulation::CleanGameSimulation(MatchDisplay& display, const MatchSetup& setup)
    : game_(std::make_unique<LiveGame>(display, setup)), manager_(*game_) {
    Log::Info("[CleanGameSimulation] Start");
    Log::Info("[CleanGameSimulation] Teams loaded / home={} lineup={} away={} lineup={}",
              game_->home.name, game_->home.lineup.size(), game_->away.name,
              game_->away.lineup.size());
    // RunGame waits for a frame before it touches the display, so nothing is shown from inside the
    // constructor.
    clock_.Start(RunGame());
}

// Defined here because deleting a LiveGame needs its full type. Members are destroyed in reverse
// order, so the clock goes before the game that its routine refers to.
CleanGameSimulation::~CleanGameSimulation() = default;

void CleanGameSimulation::Update(float realSeconds) {
    // After an abort only this countdown runs. It uses real seconds, so playback speed does not
    // change it.
    if (secondsUntilLobby_) {
        *secondsUntilLobby_ -= realSeconds;
        if (*secondsUntilLobby_ <= 0.0f) {
            secondsUntilLobby_.reset();
            game_->ui.ReturnToLobby();
        }
        return;
    }
    if (game_->timeoutOpen) {
        return;
    }
    // The cap applies before the speed: a stall of 3 s at speed 4 adds 0.25 * 4 = 1 s of game
    // time.
    unplayedSteps_ += std::min(realSeconds, kLongestFrameSeconds) * playbackSpeed_ / kStepSeconds;
    for (; unplayedSteps_ >= 1.0f; unplayedSteps_ -= 1.0f) {
        // Only the last step of a frame needs the field before it. From 3.4 the loop plays at 3.4,
        // 2.4 and 1.4, captures at 1.4 alone, and leaves 0.4 over.
        if (unplayedSteps_ < 2.0f) {
            fieldBeforeStep_ = CaptureField(*game_);
        }
        Step();
    }
}

void CleanGameSimulation::Step() {
    clock_.Tick(kStepSeconds);
}

FieldView CleanGameSimulation::CurrentField() const {
    // With 0.4 of a step left over, the picture is 0.4 of the way from the field before the last
    // step to the present one. It thus trails the game by up to one step.
    return Interpolate(fieldBeforeStep_, CaptureField(*game_), unplayedSteps_);
}

void CleanGameSimulation::SetPlaybackSpeed(float speed) {
    if (!IsFinished()) {
        // A speed of 0.5 becomes 1 and 6 becomes 4; only 0.01 or less pauses.
        playbackSpeed_ = speed <= 0.01f ? 0.0f : std::clamp(speed, 1.0f, kFastestPlayback);
        game_->ui.SetPlaybackSpeedState(playbackSpeed_);
    }
}

void CleanGameSimulation::SkipToResult() {
    game_->skipRequested = true;
    // Steps are played directly rather than through Update, so neither a pause nor an open
    // time-out can hold up the skip.
    while (!IsFinished()) {
        Step();
    }
}

bool CleanGameSimulation::IsFinished() const {
    return game_->IsFinished();
}

Routine CleanGameSimulation::RunGame() {
    co_await NextFrame();
    LiveGame& game = *game_;
    // Substitutions keep a batting order complete, so once is enough to ask.
    if (!game.home.HasCompleteLineup() || !game.away.HasCompleteLineup()) {
        AbortGameAndReturnToLobby(
            "출전 가능한 타자가 9명보다 적어 경기를 시작할 수 없습니다. 로스터와 선발 라인업을 "
            "확인해 주세요.");
        co_return;
    }
    Log::Info("[CleanGameSimulation] RunGame");
    game.ui.ToggleInGameUI(true);
    game.ui.SetPlaybackSpeedState(playbackSpeed_);
    game.ui.SetMatchTeamContext(game.home.teamId, game.away.teamId, game.userTeamId.value_or(0));
    game.ShowScore();

    for (int inning = 1;; ++inning) {
        for (const bool top : {true, false}) {
            // False means that a skip cut the half short, with bases and outs left as they were.
            if (!co_await PlayHalfInning(game, inning, top)) {
                SimulateRest();
                co_return;
            }
            // Asked after every half, so a game may end without a bottom half. There is no last
            // inning number; a tie can go on.
            if (game.board.GameIsOver()) {
                // Recorded before FinishGame, which adds the news about this result.
                SeasonSimulationStore::RecordLiveGame(BuildLiveGameStats(game));
                FinishGame();
                co_return;
            }
        }
    }
}

void CleanGameSimulation::SimulateRest() {
    LiveGame& game = *game_;
    // The simulation picks up from the current inning and half, with the statistics so far and the
    // men now in the game.
    const Ref<GameResultRecord> record = SeasonSimulationStore::CompleteAndRecordLiveGame(
        BuildLiveGameStats(game), game.board.inning, game.board.top, game.home.StandingLineup(),
        game.away.StandingLineup(), game.home.pitching.Current(), game.away.pitching.Current());
    if (!record) {
        AbortGameAndReturnToLobby("출전 가능한 타자가 부족해 경기 스킵을 안전하게 중단했습니다.");
        return;
    }
    // The board still shows the score at the skip. It must take the final one before FinishGame
    // builds the result card from the game.
    game.board.homeScore = record->homeScore;
    game.board.awayScore = record->awayScore;
    game.ShowScore();
    FinishGame();
}

void CleanGameSimulation::FinishGame() {
    LiveGame& game = *game_;
    ShutDownControls(game);
    game.ui.ToggleInGameUI(false);

    SeasonSimulationStore::SetCurrentTime(SeasonSimulationStore::kAfterGameHour, 0);
    FreshLobbyRuntime::AddCurrentGameResultNews(game.home.teamId, game.away.teamId);
    SeasonSimulationStore::ClearPendingLivePostseasonGame();

    game.ui.ShowComment(game.skipRequested ? "경기 스킵 완료" : "경기 종료");
    game.ui.ShowGameResult(BuildGameResultCard(game));
}

void CleanGameSimulation::AbortGameAndReturnToLobby(std::string_view message) {
    ShutDownControls(*game_);
    Log::Error("[CleanGameSimulation] {}", message);
    game_->ui.ShowComment(fmt::format("{} 잠시 후 로비로 돌아갑니다.", message));
    // Update does the counting, so a caller who only uses Step never gets sent to the lobby.
    secondsUntilLobby_ = kAbortNoticeSeconds;
}

Ref<GameResultRecord> PlayTodaysGameWithoutScreen() {
    MatchSetup setup = TodaysMatch();
    // Without a user's club neither side waits for a human manager.
    setup.userTeamId.reset();
    // Declared before the game so that it outlives it.
    SilentMatchDisplay display;
    CleanGameSimulation game(display, setup);
    while (!game.IsFinished()) {
        game.Step();
    }
    return SeasonSimulationStore::GetGameResult(setup.homeTeamId, setup.awayTeamId,
                                                SeasonSimulationStore::CurrentDate());
}
