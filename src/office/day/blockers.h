#pragma once

#include <string>
#include <vector>

#include "data/records/player_data.h"

/// The team management page on which the manager mends what keeps his game from starting.
enum class LineupFix { None, Batters, Pitchers };

/// Why his lineup cannot play today, and where he puts it right.
struct LineupBlock {
    std::string message;  ///< Empty when the lineup can play.
    LineupFix page = LineupFix::None;
    /// A place that nobody fills and that one of the club's fit players could: a vacancy in the
    /// nine or in today's turn of the rotation, rather than a player who is there but may not play
    /// today, or a club too short of fit players to field a side at all.
    bool hole = false;
};

// What the manager has to see to before the calendar moves on.
namespace FreshLobbyRuntime {

/// Places left on his first team before it reaches its limit.
int FreeFirstTeamPlaces();

/// One line for each trade and posting that waits for his answer.
std::vector<std::string> PendingScheduleResponseReasons();
bool HasPendingScheduleResponse();
std::string PendingScheduleResponseNotice(const std::vector<std::string>& reasons);

/// Today's turn in his rotation, from 0. It repairs the rotation first, which must not then be
/// empty.
int TodaysRotationSlot();

/// The injured among his nine, in batting order, and then today's starter.
RefList<PlayerData> CurrentUserLineupInjuredPlayers();

/// The first thing that keeps his lineup from playing today.
LineupBlock CurrentUserLineupBlock();
/// Its message alone; empty when the lineup can play.
std::string CurrentUserLineupBlockMessage();

/// "팀관리 → 투수", translated: the words that send him to the page.
std::string LineupFixPageName(LineupFix page);

}  // namespace FreshLobbyRuntime
