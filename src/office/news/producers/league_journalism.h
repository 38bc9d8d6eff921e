#pragma once

namespace FreshLobbyRuntime {

/// The papers on the whole league: remarkable games, streaks, season marks and trade rumours.
/// Nothing is random, so a day always yields the same articles.
void QueueLeagueJournalismNews();

}  // namespace FreshLobbyRuntime
