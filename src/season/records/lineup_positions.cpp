#include "season/records/lineup_positions.h"

#include <algorithm>

namespace {

void Note(OrderedMap<int, std::string>& byPlayer, int playerId, std::string_view position) {
    if (playerId > 0 && !position.empty() && !byPlayer.contains(playerId))
        byPlayer[playerId] = position;
}

using Slots = std::vector<std::pair<int, int>>;

Slots::const_iterator FindSlot(const Slots& slots, int playerId) {
    return std::ranges::find_if(slots,
                                [playerId](const auto& entry) { return entry.first == playerId; });
}

/// Gives the player his slot, unless he already has one.
void NoteSlotOf(Slots& slots, int playerId, int slot) {
    if (playerId > 0 && slot > 0 && FindSlot(slots, playerId) == slots.end())
        slots.emplace_back(playerId, slot);
}

}  // namespace

void LineupPositions::NoteLineup(const RefList<PlayerData>& lineup) {
    for (int slot = 0; slot < static_cast<int>(lineup.size()); ++slot) {
        const PlayerRef& player = lineup[slot];
        Note(byPlayer, player->id, player->position);
        NoteSlotOf(slots, player->id, slot + 1);
    }
}

void LineupPositions::NoteSubstitute(int outgoingId, int newcomerId) {
    Note(byPlayer, newcomerId, Current(outgoingId));
    NoteSlot(outgoingId, newcomerId);
}

void LineupPositions::NoteSlot(int outgoingId, int newcomerId) {
    NoteSlotOf(slots, newcomerId, SlotOf(outgoingId));
}

int LineupPositions::SlotOf(int playerId) const {
    const auto noted = FindSlot(slots, playerId);
    return noted == slots.end() ? 0 : noted->second;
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
