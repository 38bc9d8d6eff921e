#include "season/records/lineup_positions.h"

namespace {

void Note(OrderedMap<int, std::string>& byPlayer, int playerId, std::string_view position) {
    if (playerId > 0 && !position.empty() && !byPlayer.contains(playerId))
        byPlayer[playerId] = position;
}

}  // namespace

void LineupPositions::NoteLineup(const RefList<PlayerData>& lineup) {
    for (const PlayerRef& player : lineup) Note(byPlayer, player->id, player->position);
}

void LineupPositions::NoteSubstitute(int outgoingId, int newcomerId) {
    Note(byPlayer, newcomerId, Of(outgoingId));
}

std::string_view LineupPositions::Of(int playerId) const {
    const std::string* position = byPlayer.Find(playerId);
    return position ? std::string_view(*position) : std::string_view();
}
