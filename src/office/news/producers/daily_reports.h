#pragma once

#include <string>

#include "data/records/player_data.h"
#include "office/day/todays_games.h"
#include "office/news/news_item.h"

namespace FreshLobbyRuntime {

// On the day before a game of the user's club. Each run rewrites them, to follow the roster.

/// The coaches' roster check, the analysts' short preview and the analyst's full report.
void QueueTomorrowsGameReports();
/// The analyst's full report alone.
void QueueCurrentOpponentAnalysisNews();

/// That report on any coming game, as of now and not archived.
NewsItem OpponentAnalysisFor(const UpcomingGame& game);

/// A player's season in one line; "-" for nobody.
std::string OpponentStarterSummary(const PlayerRef& player);
std::string OpponentHitterSummary(const PlayerRef& player);
bool HasHitterSeasonSample(const PlayerRef& player);

}  // namespace FreshLobbyRuntime
