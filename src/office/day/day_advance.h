#pragma once

#include <string>

#include "office/day/blockers.h"

/// What the advance button would do if it were pressed now.
enum class AdvanceButtonState {
    ResponseNeeded,
    InjuriesToResolve,
    BattersToFix,
    PitchersToFix,
    GameTime,
    Ready
};

/// What came of one press. Unless the match opens, the home page follows, with the notice if any,
/// or the page where the lineup is put right.
struct AdvanceOutcome {
    bool opensMatch = false;
    std::string notice;
    LineupFix fix = LineupFix::None;
};

namespace FreshLobbyRuntime {

/// May itself open draft day, when that is due.
AdvanceButtonState CurrentAdvanceButtonState();
/// "응답필요", "부상 해결", the page that mends the lineup, "경기 시작" or "일정 진행",
/// translated.
std::string AdvanceButtonLabel(AdvanceButtonState state);

/// One press: stops at what the manager must see to, else takes today one step further, else moves
/// on to the next day that needs him, at most a week ahead.
AdvanceOutcome ExecuteScheduledGame();

}  // namespace FreshLobbyRuntime
