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
    Note(byPlayer, newcomerId, Current(outgoingId));
}

void LineupPositions::NoteMove(int playerId, std::string_view place) {
    std::string* places = byPlayer.Find(playerId);
    if (!places) return Note(byPlayer, playerId, place);
    if (Current(playerId) != place) *places += "-" + std::string(place);
}

void LineupPositions::Restore(int playerId, std::string_view places) {
    if (std::string* noted = byPlayer.Find(playerId)) *noted = places;
}

std::string_view LineupPositions::Of(int playerId) const {
    const std::string* position = byPlayer.Find(playerId);
    return position ? std::string_view(*position) : std::string_view();
}

std::string_view LineupPositions::Current(int playerId) const {
    const std::string_view places = Of(playerId);
    return places.substr(places.rfind('-') + 1);
}
