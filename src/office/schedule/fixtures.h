#pragma once

#include <optional>
#include <vector>

#include "core/date_time.h"
#include "data/schedule/pairing.h"
#include "season/clock.h"

/// Who plays when, as the manager's calendar shows it.
namespace FreshLobbyRuntime {

/// The hosts and visitors of a date's postseason game, once they are known.
std::optional<GamePairing> VisiblePostseasonPairing(DateTime date);

/// The first day from `start` on with a game of the club still to play, or any postseason game.
DateTime NextVisibleScheduleDate(int teamId, DateTime start = SeasonSimulationStore::Today());

/// All the league's games of a day: the club's first, then by host.
std::vector<GamePairing> LeagueGamesOn(DateTime date, int teamId);

}  // namespace FreshLobbyRuntime
