#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/routine.h"
#include "match/live/clean_game_simulation.h"
#include "match/live/live_game.h"
#include "tests/engine/support/game_fixture.h"

/// Remembers what a screen would have shown.
struct RecordingDisplay : SilentMatchDisplay {
    std::string comment;
    std::vector<std::string> playLog;
    std::vector<std::string> plateLabels;
    ManagerActionState actions;
    RefList<PlayerData> battingOrder;  ///< The last one shown.
    std::vector<GameResultCard> cards;
    int lobbyReturns = 0;

    void ShowComment(std::string_view text) override { comment = text; }
    void AppendPlayLog(std::string_view text) override { playLog.emplace_back(text); }
    void RecordBatterPlateResult(const PlayerRef&, std::string_view label) override {
        plateLabels.emplace_back(label);
    }
    void SetManagerActionState(const ManagerActionState& state) override { actions = state; }
    void UpdateBattingLineupPanel(std::string_view, const RefList<PlayerData>& lineup, int,
                                  const LiveBattingLines&) override {
        battingOrder = lineup;
    }
    void ShowGameResult(const GameResultCard& card) override { cards.push_back(card); }
    void ReturnToLobby() override { ++lobbyReturns; }
};

/// Steps the game until the condition holds; false if the game ends first, or never does.
bool StepUntil(CleanGameSimulation& game, const std::function<bool()>& condition);

void PlayToEnd(CleanGameSimulation& game);

/// Single plays between two clubs of equal players, with the visitors at bat.
class PlayTest : public TwoClubsTest {
protected:
    /// Starts over with so many outs, runners at their leads off these bases and a batter up.
    LiveGame& SetUpPlay(int outs, const std::vector<int>& occupiedBases);

    /// Plays a routine to its end, calling `afterStep` as it goes.
    void Play(Routine routine, const std::function<void()>& afterStep = {});

    RecordingDisplay display;
    std::optional<LiveGame> game;
};
