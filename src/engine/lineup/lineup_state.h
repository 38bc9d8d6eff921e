#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "data/records/player_data.h"

/// How the user has set up his club. Every other club's nine and rotation are chosen afresh for
/// each game. Throughout, an id of 0 is a vacancy.
struct UserLineupState {
    /// Who fields where. The repair fills a position that is missing, but never one left vacant.
    OrderedMap<std::string, int> batterPositions;
    /// The nine in batting order, then the bench.
    std::vector<int> battingOrder;
    /// The five-man rotation.
    std::vector<int> starterPitchers;

    /// The first position that the player holds; empty when he has none.
    std::string PositionOf(int playerId) const;
    /// Who holds the position; 0 when it is vacant or missing.
    int HolderOf(std::string_view position) const;
    /// Adds vacancies until there are nine batting slots.
    void PadBattingOrder();
    /// Adds vacancies until there are five rotation slots.
    void PadRotation();
    /// Takes the player off the bench part of the order.
    void RemoveBatterFromReserveList(int playerId);
    /// Vacates the batter's slot and positions and takes him off the bench.
    void RemoveBatterFromStartingLineup(int playerId);
};

/// Whether the manager is away, and has left the lineups to his head coach.
struct VacationLineupState {
    bool vacationInProgress = false;
    bool vacationUseAutoLineup = true;
};

namespace FreshLobbyRuntime {

/// The live state, as it stands: call the repairs below before relying on it.
UserLineupState& UserLineup();
VacationLineupState& VacationLineup();
/// Forgets both, for a new career or before a load.
void ResetLineupState();

/// Drops whoever is no longer on the first team, fills missing positions, and benches newcomers.
void EnsureLineupState();
/// Fills an empty rotation with the best arms; otherwise vacates the slots of those who are gone.
void EnsurePitcherState();

/// Clears players who leave the club out of the positions, the order, the bench and the rotation.
void RemovePlayersFromLineupState(const std::vector<int>& playerIds);
/// Where the player fields in the user's lineup, else his own position; "-" for nobody.
std::string CurrentPosition(const PlayerRef& player);

}  // namespace FreshLobbyRuntime
