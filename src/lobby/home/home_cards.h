#pragma once

#include "data/records/player_data.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The first pitch as the game lists and the calendar announce it.
inline constexpr char kAnnouncedGameTime[] = "18:30";

// Each fills a card that the home page has placed.

void BuildSchedulePanel(ui::Node card);
void BuildNewsPanel(ui::Node card);
void BuildTeamRankingPanel(ui::Node card);
/// Both rank `leaguePlayers`, which a page takes once.
void BuildCombinedPlayerRankingPanel(ui::Node card, const RefList<PlayerData>& leaguePlayers);
void BuildTodayLeagueGamesPanel(ui::Node card);
void BuildHomeNewsTicker(ui::Node strip, const RefList<PlayerData>& leaguePlayers);

}  // namespace FreshLobbyRuntime
