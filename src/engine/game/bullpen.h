#pragma once

#include <optional>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"

// Who can relieve and who should, in watched and simulated games alike. A `lead` is the pitching
// club's runs minus the batting club's.
namespace SeasonSimulationStore {

/// The club's fit first-team relievers other than today's starter, the freshest first.
RefList<PlayerData> BullpenForGame(int teamId, const PlayerRef& starter);
/// How ready the pitcher is to come in, whatever the situation; lowest for a position player.
float PitcherReliefReadinessScore(const PlayerData& pitcher);
/// His readiness plus how well his role suits this inning and lead.
float PitcherReliefSelectionScore(const PlayerData& pitcher, int inning, int lead);
/// The computer manager's choice among these relievers; null when there are none.
PlayerRef ChooseReliever(const RefList<PlayerData>& bullpen, int inning, int lead);

/// A reliever of a simulated game who has not pitched yet. Whether he is rested enough to relieve
/// and how ready he is are read when the manager first weighs him: nothing in the game changes
/// them, and he is weighed before many a batter.
struct Reliever {
    PlayerRef pitcher;
    bool read = false;
    std::optional<float> readiness;  ///< `PitcherReliefReadinessScore`; none unless rested.
};
/// The same choice among a simulated game's relievers.
PlayerRef ChooseReliever(std::vector<Reliever>& bullpen, int inning, int lead);

/// Whether the tying run is on base, at bat or on deck.
constexpr bool IsTyingRunThreatAtEntry(int lead, int runnersOnBase) {
    return lead > 0 && lead <= runnersOnBase + 2;
}
/// Whether a pitcher who comes in now can earn a save or a hold.
constexpr bool IsSaveSituationAtEntry(int lead, int runnersOnBase) {
    return (lead >= 1 && lead <= 3) || IsTyingRunThreatAtEntry(lead, runnersOnBase);
}

}  // namespace SeasonSimulationStore
