/*
 * Keeps the scorebook by beginning a player's line when he is first asked for and by collecting
 * ids for errors and saves. Relievers are judged as they enter, and a lead lost later counts
 * against those listed then.
 */
#include "match/live/live_box_score.h"

#include "core/lists.h"
#include "engine/game/bullpen.h"

namespace {

template <typename Line>
Line& LineOf(OrderedMap<int, Line>& lines, const PlayerData& player) {
    Line& line = lines[player.id];
    line.playerId = player.id;
    line.teamId = player.team_id;
    return line;
}

}  // namespace

LiveBattingStat& LiveBoxScore::LiveBatter(const PlayerData& player) {
    return LineOf(batting, player);
}

LivePitchingStat& LiveBoxScore::LivePitcher(const PlayerData& player) {
    return LineOf(pitching, player);
}

void LiveBoxScore::ChargeError(const PlayerRef& fielder) {
    // An unknown fielder is charged nothing; repeated errors by one man stay as separate entries.
    if (fielder) {
        errorFielders.push_back(fielder->id);
    }
}

void LiveBoxScore::TrackReliefEntry(const PlayerData& pitcher, int lead, int runnersOnBase) {
    // Called for its effect: he gets a line even if he records nothing.
    LivePitcher(pitcher);
    if (SeasonSimulationStore::IsSaveSituationAtEntry(lead, runnersOnBase)) {
        AddUnique(saveSituationPitchers, pitcher.id);
    }
    if (SeasonSimulationStore::IsTyingRunThreatAtEntry(lead, runnersOnBase)) {
        AddUnique(tyingRunSaveSituationPitchers, pitcher.id);
    }
}

void LiveBoxScore::TrackLostLead(const PlayerData& pitcher) {
    if (Contains(saveSituationPitchers, pitcher.id)) {
        AddUnique(blownSavePitchers, pitcher.id);
    }
}
