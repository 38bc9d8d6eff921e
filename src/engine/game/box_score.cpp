/*
 * Finds or makes the lines of a game's box score and derives the score difference and the list of
 * participants from it.
 */
#include "engine/game/box_score.h"

#include "core/lists.h"

namespace SeasonSimulationStore {
namespace {

int LineKey(int playerId) {
    // Every id of 0 or less becomes -1, the key of the shared line.
    return playerId > 0 ? playerId : -1;
}

}  // namespace

BattingLine& Batting(GameBoxScore& box, int playerId) {
    return box.batting[LineKey(playerId)];
}

PitchingLine& Pitching(GameBoxScore& box, int playerId) {
    PitchingLine& line = box.pitching[LineKey(playerId)];
    // Set rather than added to, so repeated lookups still leave one game.
    line.games = 1;
    return line;
}

int ScoreDiff(const GameBoxScore& box, int teamId) {
    const int homeLead = box.homeScore - box.awayScore;
    return teamId == box.homeTeamId ? homeLead : -homeLead;
}

std::vector<int> ParticipantIds(const GameBoxScore& box) {
    std::vector<int> ids = box.appearedBatters;
    for (const auto& [id, line] : box.pitching) AddUnique(ids, id);
    // Drops the shared line's key of -1, which stands for no particular player.
    std::erase_if(ids, [](int id) { return id <= 0; });
    return ids;
}

}  // namespace SeasonSimulationStore
