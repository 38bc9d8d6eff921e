#pragma once

#include <string>
#include <vector>

#include "season/records/history_records.h"

/// A player in a club's record book.
struct RecordBookEntry {
    int playerId = 0;
    std::string name;
    std::string position;
    bool known = false;  ///< False once only the archive remembers him.
};

namespace FreshLobbyRuntime {

/// The club's players and those whose latest archived season was with it: by name, with those
/// whom only the archive remembers last.
std::vector<RecordBookEntry> RecordBookPlayers(int teamId);

/// His seasons, newest first, with the running one if he is still playing.
std::vector<PlayerSeasonArchiveRecord> PlayerSeasonLines(int playerId);

}  // namespace FreshLobbyRuntime
