#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ref.h"
#include "season/records/postseason_records.h"

namespace SeasonSimulationStore {

/// Games that a series takes at most when none is drawn.
int RegulationGames(std::string_view seriesKey);

/// The series' state, or null before its first game.
Ref<PostseasonSeriesState> GetPostseasonSeriesState(std::string_view seriesKey);

/// Counts a finished game of any series from its score, unless the series has counted that game.
void RecordPostseasonScore(const LivePostseasonGame& game, int homeScore, int awayScore);

/// Counts a decisive game of a series that the first club with `winsNeeded` wins takes.
void RecordPostseasonGameResult(std::string_view seriesKey, bool higherSeedWon,
                                int higherSeedTeamId, int lowerSeedTeamId, int winsNeeded);

/// Counts a decisive wild card game: the fourth seed needs one win, the fifth seed two.
void RecordWildCardGameResult(bool fourthSeedWon, int fourthSeedTeamId, int fifthSeedTeamId);

/// Counts a drawn game. In the wild card series it sends the higher seed through.
void RecordPostseasonDrawResult(std::string_view seriesKey, int higherSeedTeamId);

/// Sets a series' game count and whether it is over, leaving its wins and winner alone.
void RecordPostseasonSeriesState(std::string_view seriesKey, int completedGames,
                                 bool winnerDecided);

/// Games that draws have added to a series so far.
int PostseasonExtraGamesPlayed(std::string_view seriesKey);

/// Whether a series is still open after its regulation games.
bool PostseasonSeriesNeedsExtraGame(std::string_view seriesKey);

/// Days by which extra games, played or due, lengthen this postseason.
int PostseasonScheduleExtensionDays();

/// Whether the series was decided before that game.
bool IsPostseasonGameSkipped(std::string_view seriesKey, int gameNumber);

bool KoreanSeriesChampionDecided();

/// The postseason game that the live match is about to play. No load or new career keeps it.
std::optional<LivePostseasonGame> PendingLivePostseasonGame();
void SetPendingLivePostseasonGame(LivePostseasonGame game);
void ClearPendingLivePostseasonGame();

}  // namespace SeasonSimulationStore
