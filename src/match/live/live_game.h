#pragma once

#include "match/field/field.h"
#include "match/live/bullpen_warmup.h"
#include "match/live/live_box_score.h"
#include "match/live/live_club.h"
#include "match/live/manager_orders.h"
#include "match/live/match_display.h"
#include "match/live/match_setup.h"
#include "match/live/scoreboard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// When the user's pitching coach last spoke up, and what he is waiting to say.
struct PitchingAdvice {
    PlayerRef lastPitcher;
    int nextPitchCount = 0;
    std::string pending;
};

enum class GamePhase {
    BetweenPlays,
    BeforePitch,  ///< The pause in which the user may call time.
    BallLive,     ///< Substitutions wait for the end of the play.
    Finished,     ///< Played to the end, skipped or abandoned.
};

/// The whole state of a watched game. It outlives every routine that plays the game, which is why
/// they may take it by reference.
struct LiveGame {
    LiveGame(MatchDisplay& display, const MatchSetup& setup);
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    MatchDisplay& ui;
    std::optional<int> userTeamId;
    LiveClub home;
    LiveClub away;

    Scoreboard board;
    Field field;
    LiveBoxScore box;

    ManagerOrders orders;
    BullpenWarmup warmup;
    PitchingAdvice advice;
    /// What the managers changed on their own since the last pitch, told one by one in the pause
    /// before the next: else the pitch's own line would take its place before a frame showed it.
    std::vector<std::string> changesToTell;

    GamePhase phase = GamePhase::BetweenPlays;
    bool timeoutOpen = false;
    bool skipRequested = false;  ///< Play stops before the next pitch.

    const LiveClub& Club(bool isHome) const { return isHome ? home : away; }
    LiveClub& Batting() { return board.top ? away : home; }
    LiveClub& Fielding() { return board.top ? home : away; }
    const LiveClub& Batting() const { return Club(!board.top); }
    const LiveClub& Fielding() const { return Club(board.top); }

    /// The user's club, or null when the computer runs both.
    LiveClub* UserClub() {
        return userTeamId == home.teamId ? &home : userTeamId == away.teamId ? &away : nullptr;
    }
    bool PlayerIsBatting() const { return userTeamId == Batting().teamId; }
    bool PlayerIsPitching() const { return userTeamId == Fielding().teamId; }
    bool IsFinished() const { return phase == GamePhase::Finished; }

    const PlayerRef& Pitcher() const { return Fielding().pitching.Current(); }
    const PlayerRef& Catcher() const { return field.defense[FieldPosition::Catcher].player; }

    /// A player of either club or, failing that, of the league; null for an id of 0 or less.
    PlayerRef GamePlayerById(int playerId) const;

    /// Puts the fielding club's nine on their spots.
    void SpawnFielders();
    void ResetCount();

    /// Says one line in the commentary and adds another to the play log.
    void Announce(std::string_view comment, std::string_view logLine);

    void ShowScore();
    void ShowCount();
    void ShowBases();
    void ShowLineScore();
    void ShowWarmup();
    void UpdatePitcherMarker();
    void RefreshBattingLineupPanel();
    void RefreshManagerActionState();
};
