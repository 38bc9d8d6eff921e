#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/lists.h"
#include "core/ref.h"
#include "season/list_index.h"
#include "season/records/game_records.h"

namespace FreshLobbyRuntime {

/// Each club's games of the running season, oldest first, in the order of
/// `SeasonSimulationStore::TeamGameResultsForSeason`. It takes in the results recorded since the
/// last look, so a day costs its own games rather than the whole season's sort.
class ClubSeasons {
public:
    /// Brings every club of the league up to date with the recorded results.
    void CatchUp();

    bool Knows(int teamId) const { return teamId >= 1 && teamId < Count(games_); }

    /// The club's games, for a club of the league; valid until the next `CatchUp`.
    const RefList<GameResultRecord>& Games(int teamId) const { return games_[teamId]; }

    /// Counts one for every time a club's list was built afresh rather than extended, so that
    /// a reader of it knows to read it from the start.
    std::uint64_t Rebuilds(int teamId) const { return rebuilds_[teamId]; }

private:
    void Rebuild(int teamId);

    ListWatch<Ref<GameResultRecord>> watch_;
    int year_ = 0;
    std::vector<RefList<GameResultRecord>> games_;  ///< By club id; 0 stays empty.
    std::vector<std::uint64_t> rebuilds_;
};

/// The office's own, brought up to date with the recorded results.
const ClubSeasons& RunningClubSeasons();

/// What `SeasonSimulationStore::TeamGameResultsForSeason` gives for the running season, for any
/// club; valid until the next call.
const RefList<GameResultRecord>& RunningSeasonGames(int teamId);

}  // namespace FreshLobbyRuntime
