/*
 * Keeps two flat lists for one game, places as text and batting slots as numbers, both searched by
 * player id. The first note of a player wins, so a lineup or substitution never overwrites him;
 * only `NoteMove`, `Restore` and `Place` change his text, and his slot stays fixed. A substitute
 * copies from the man he replaces, who must therefore be noted first.
 */
#include "season/records/lineup_positions.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

/// The value noted for the player, or null.
template <typename Value>
const Value* Noted(const std::vector<std::pair<int, Value>>& entries, int playerId) {
    const auto noted = std::ranges::find(entries, playerId, &std::pair<int, Value>::first);
    return noted == entries.end() ? nullptr : &noted->second;
}
template <typename Value>
Value* Noted(std::vector<std::pair<int, Value>>& entries, int playerId) {
    // `std::as_const` picks the overload above instead of recursing, and the cast is valid because
    // `entries` itself is not const here.
    return const_cast<Value*>(Noted(std::as_const(entries), playerId));
}

/// Room for a nine more and as many again who come in for them, unless there is room already.
template <typename Entries>
void MakeRoom(Entries& entries, std::size_t nine) {
    // An empty list given a nine of 9 reserves 18, so the second lineup's 9 + 9 fits without
    // another allocation.
    if (entries.capacity() < entries.size() + nine) entries.reserve(entries.size() + 2 * nine);
}

void Note(std::vector<std::pair<int, std::string>>& byPlayer, int playerId,
          std::string_view position) {
    if (playerId > 0 && !position.empty() && !Noted(byPlayer, playerId))
        byPlayer.emplace_back(playerId, position);
}

using Slots = std::vector<std::pair<int, int>>;

/// Gives the player his slot, unless he already has one.
void NoteSlotOf(Slots& slots, int playerId, int slot) {
    if (playerId > 0 && slot > 0 && !Noted(slots, playerId)) slots.emplace_back(playerId, slot);
}

}  // namespace

void LineupPositions::NoteLineup(const RefList<PlayerData>& lineup) {
    MakeRoom(byPlayer, lineup.size());
    MakeRoom(slots, lineup.size());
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
    // An unknown outgoing player yields slot 0, which `NoteSlotOf` ignores.
    NoteSlotOf(slots, newcomerId, SlotOf(outgoingId));
}

int LineupPositions::SlotOf(int playerId) const {
    const int* slot = Noted(slots, playerId);
    return slot ? *slot : 0;
}

void LineupPositions::NoteMove(int playerId, std::string_view place) {
    std::string* places = Noted(byPlayer, playerId);
    if (!places) return Note(byPlayer, playerId, place);
    // Only the last place is compared: "1B" moved to "C" becomes "1B-C", and a return to first
    // makes "1B-C-1B".
    if (Current(playerId) != place) *places += "-" + std::string(place);
}

void LineupPositions::Restore(int playerId, std::string_view places) {
    if (std::string* noted = Noted(byPlayer, playerId)) *noted = places;
}

void LineupPositions::Place(int playerId, std::string_view places) {
    if (std::string* noted = Noted(byPlayer, playerId))
        *noted = places;
    else
        byPlayer.emplace_back(playerId, places);
}

std::string_view LineupPositions::Of(int playerId) const {
    const std::string* position = Noted(byPlayer, playerId);
    return position ? std::string_view(*position) : std::string_view();
}

std::string_view LineupPositions::Current(int playerId) const {
    const std::string_view places = Of(playerId);
    // Without a dash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is
    // returned.
    return places.substr(places.rfind('-') + 1);
}
