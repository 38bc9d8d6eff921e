#pragma once

#include <optional>

#include "core/date_time.h"
#include "core/ref.h"
#include "data/schedule/pairing.h"
#include "season/records/game_records.h"
#include "season/records/postseason_records.h"

struct UpcomingGame {
    DateTime date;
    int opponentId = 0;
    bool home = false;
};

// Which games a day still holds, and playing them unwatched.
namespace FreshLobbyRuntime {

/// Longer than any off-season.
inline constexpr int kLongestSearchDays = 430;

/// The date's postseason game, played or not, once its two clubs are known.
std::optional<LivePostseasonGame> PostseasonGameOn(DateTime date);
/// The club's game of that date, in either part of the season, unless it has been played.
std::optional<GamePairing> UnplayedGameOn(int teamId, DateTime date);

/// The club's first unplayed game from today on; none while it waits to learn its postseason
/// opponent.
std::optional<UpcomingGame> NextUnplayedGame(int teamId);

bool HasPendingRegularGameToday(int teamId);
/// Of any two clubs.
bool HasPendingPostseasonGameToday();
bool HasPendingSelectedTeamGameToday();

/// Plays today's postseason game of any two clubs, counts it and writes its article. Null when
/// there is none left to play.
Ref<GameResultRecord> SimulateCurrentPostseasonGame();

/// Plays whatever today still holds, the user's game included, and leaves the clock at night.
/// The result is that of the user's game or the postseason game; null when nothing was played.
Ref<GameResultRecord> SimulateTodaysGames();

}  // namespace FreshLobbyRuntime
