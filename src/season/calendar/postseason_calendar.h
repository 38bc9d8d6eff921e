#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"

/// One game of a postseason series.
struct PostseasonGame {
    std::string seriesKey;
    int gameNumber = 0;  ///< From 1.

    bool operator==(const PostseasonGame&) const = default;
};

/// A day of the postseason as the calendar shows it. A rest day has no key and game number 0.
struct PostseasonGameSlot {
    std::string seriesKey;
    std::string label;
    int gameNumber = 0;
    bool rest = false;
};

/// The two clubs of a series.
struct PostseasonSeeds {
    int highSeedTeamId = 0;
    int lowSeedTeamId = 0;
};

namespace FreshLobbyRuntime {

/// Days from the start of the date's postseason; negative before it.
int PostseasonOffset(DateTime date);

/// Whether the date lies in its season's postseason window, even with games still to play before.
bool IsPostseasonCalendarPreviewDate(DateTime date);

/// Whether the date lies in the window and every club has finished its regular season.
bool IsPostseasonDate(DateTime date);

/// The game that the calendar puts on a date, whether or not its series still needs it.
std::optional<PostseasonGame> PostseasonSeriesForDate(DateTime date);

/// The date's game, once the regular season is over and unless its series ended before it.
std::optional<PostseasonGame> VisiblePostseasonGame(DateTime date);
bool IsVisiblePostseasonGameDate(DateTime date);

/// Whether the date lies in the window and is a rest day or has a game that is still needed.
bool IsVisiblePostseasonCalendarDate(DateTime date);

/// Whether that year's regular season has reached its last day and been played out.
bool IsPostseasonScheduleReleased(int year);

/// The day as the calendar shows it; nothing outside the window or for a game no longer needed.
std::optional<PostseasonGameSlot> PostseasonSlot(DateTime date);

/// The clubs of a series of the current season, once the series before it is decided.
std::optional<PostseasonSeeds> PostseasonMatchup(std::string_view seriesKey);

/// Whether the club is seeded into the series but its opponent is still being played for.
bool AwaitsPostseasonOpponent(int teamId, std::string_view seriesKey);

/// Whether the better-seeded club hosts that game.
bool PostseasonHighSeedHome(std::string_view seriesKey, int gameNumber);

/// The club whose postseason games are the user's.
int ManagedPostseasonTeamId();

/// The series' name in the language of the screens.
std::string PostseasonSeriesDisplayName(std::string_view seriesKey);

/// "준플레이오프 3차전" or "휴식일"; empty where `PostseasonSlot` gives nothing.
std::string PostseasonCalendarLabel(DateTime date);

/// "Visitors vs hosts" for the date's game; empty while they are not known.
std::string PostseasonMatchupText(DateTime date);

}  // namespace FreshLobbyRuntime
