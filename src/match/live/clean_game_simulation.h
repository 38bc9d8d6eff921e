#pragma once

#include "core/ref.h"
#include "core/routine.h"
#include "match/field/field_view.h"
#include "match/live/manager_controls.h"
#include "match/live/match_display.h"
#include "match/live/match_setup.h"

#include <memory>
#include <optional>
#include <string_view>

struct LiveGame;

/// One watched game, from the first pitch to its entry in the season.
///
/// It keeps its own clock and plays in fixed steps of game time, so the same seed gives the same
/// game at any speed and frame rate. A screen calls `Update` and draws `CurrentField` every frame.
class CleanGameSimulation {
public:
    /// Loads both clubs. The display hears nothing before the first step, and must outlive the
    /// game.
    explicit CleanGameSimulation(MatchDisplay& display, const MatchSetup& setup = TodaysMatch());
    ~CleanGameSimulation();

    /// Plays as many steps as fit into a frame of this length at the playback speed.
    void Update(float realSeconds);

    /// Plays one step of `kStepSeconds`, even while paused.
    void Step();

    /// The field at this very frame, which mostly falls between two steps.
    FieldView CurrentField() const;

    /// 0 pauses; other speeds are kept from 1 to 4. A time-out holds the game whatever the speed.
    void SetPlaybackSpeed(float speed);

    /// Finishes the play in progress at once, and then has the rest of the game simulated.
    void SkipToResult();

    ManagerControls& Manager() { return manager_; }

    /// Whether the game has been recorded or abandoned.
    bool IsFinished() const;

    const LiveGame& State() const { return *game_; }

private:
    Routine RunGame();
    void SimulateRest();
    void FinishGame();
    void AbortGameAndReturnToLobby(std::string_view message);

    std::unique_ptr<LiveGame> game_;
    ManagerControls manager_;
    float playbackSpeed_ = 1.0f;
    float unplayedSteps_ = 0.0f;  ///< The part of a step that the last frame left over.
    FieldView fieldBeforeStep_;
    std::optional<float> secondsUntilLobby_;
    Scheduler clock_;
};

/// Plays the user's game of today to its end without a screen, with the computer managing both
/// clubs, and records it like any watched game. Null when a club cannot field nine batters.
Ref<GameResultRecord> PlayTodaysGameWithoutScreen();
