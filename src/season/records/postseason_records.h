#pragma once

#include <string>

#include <boost/describe/class.hpp>

/// The four series, in the order they are played. Every league uses the Korean names.
namespace series_key {
inline constexpr char kWildCard[] = "WC";
inline constexpr char kSemiPlayoff[] = "준PO";
inline constexpr char kPlayoff[] = "PO";
inline constexpr char kKoreanSeries[] = "KS";
}  // namespace series_key

/// Where a postseason series stands.
struct PostseasonSeriesState {
    std::string seriesKey;
    int completedGames = 0;  ///< Draws included.
    int higherSeedWins = 0;
    int lowerSeedWins = 0;
    int winnerTeamId = 0;
    bool winnerDecided = false;
};
BOOST_DESCRIBE_STRUCT(PostseasonSeriesState, (),
                      (seriesKey, completedGames, higherSeedWins, lowerSeedWins, winnerTeamId,
                       winnerDecided))

/// A postseason game as it is handed to the live match.
struct LivePostseasonGame {
    std::string seriesKey;
    std::string label;
    int gameNumber = 0;
    int homeTeamId = 0;
    int awayTeamId = 0;
    int higherSeedTeamId = 0;
    int lowerSeedTeamId = 0;
};
