#pragma once

#include "office/statistics/leader_boards.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The first pitch as the game lists and the calendar announce it.
inline constexpr char kAnnouncedGameTime[] = "18:30";

// Each fills a card that the home page has placed.

void BuildSchedulePanel(ui::Node card);
void BuildNewsPanel(ui::Node card);
void BuildTeamRankingPanel(ui::Node card);
/// Both rank `leaguePlayers`, whom a page takes once with their season lines.
void BuildCombinedPlayerRankingPanel(ui::Node card, const SeasonLines& leaguePlayers);
void BuildTodayLeagueGamesPanel(ui::Node card);
void BuildHomeNewsTicker(ui::Node strip, const SeasonLines& leaguePlayers);

}  // namespace FreshLobbyRuntime
