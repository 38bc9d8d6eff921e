/*
 * Edits the user's batting order, fielding places, starter rotation and roster levels in answer to
 * picks and drags. The state is shared through `UserLineup()`: the first nine entries of
 * `battingOrder` start and the rest are the bench, while `batterPositions` maps a place to its
 * holder's id, so a change of starter has to touch both. Drops are sorted by where the two men
 * stand now and passed to the smaller moves. A returned string is a notice for the user, empty
 * when the edit went through or there was nothing to do.
 */
#include "engine/lineup/lineup_editing.h"

#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/game_state_changes.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

using GameSaveService::NotifyGameStateChanged;

// The number is written out here, while `IsFirstTeamFull` tests `kFirstTeamEntryLimit`: change the
// two together.
constexpr char kFirstTeamFullNotice[] = "1군 엔트리가 28명으로 가득 찼습니다.";

// Null for a pitcher as well as for an unknown id, which is how the edits below turn pitchers
// away.
PlayerRef BatterById(int playerId) {
    const PlayerRef player = PlayerById(playerId);
    return player && !player->IsPitcher() ? player : nullptr;
}

/// The first of the nine slots that holds the id, or -1.
int StartingSlotOf(int playerId) {
    // A missing id gives -1, which is below nine and passes straight through; a bench index such
    // as 9 becomes -1.
    const int index = IndexOf(UserLineup().battingOrder, playerId);
    return index < kLineupSlots ? index : -1;
}

/// Exchanges two entries of the order. The bench has no vacancies, so one that lands there goes.
void SwapOrderEntries(int first, int second) {
    UserLineupState& lineup = UserLineup();
    std::swap(lineup.battingOrder[first], lineup.battingOrder[second]);
    lineup.RemoveBatterFromReserveList(0);
}

// Puts the newcomer into the outgoing man's batting slot and leaves the fielding places to the
// caller. Nothing happens if the outgoing id is not among the nine.
void SubstituteBatterFromPositionBoard(int outgoingPlayerId, int incomingPlayerId) {
    UserLineupState& lineup = UserLineup();
    lineup.PadBattingOrder();
    const int slot = StartingSlotOf(outgoingPlayerId);
    if (slot < 0) return;
    // Appended first if he is missing, so that the lookup below finds an index to swap with.
    AddUnique(lineup.battingOrder, incomingPlayerId);
    SwapOrderEntries(slot, IndexOf(lineup.battingOrder, incomingPlayerId));
}

void AssignBatterToBestVacantPosition(int playerId) {
    const PlayerRef batter = BatterById(playerId);
    if (!batter) return;
    auto& positions = UserLineup().batterPositions;
    // A place is vacant when its id finds no player, so a leftover id counts as well as an empty
    // entry.
    const auto vacancies =
        Filter(positions, [](const auto& entry) { return !PlayerById(entry.second); });
    if (vacancies.empty()) return;
    const auto best =
        MaxBy(vacancies, [&](const auto& entry) { return PositionStanding(*batter, entry.first); });
    // `best` is a copy of the entry, so the holder is written back through its key.
    positions[best.first] = playerId;
}

// Hands the outgoing man's fielding place to the newcomer. If the newcomer held one too, they
// trade; if the outgoing man held none, the newcomer gets the vacancy that suits him best.
void TransferBatterPositionOnSubstitution(int outgoingPlayerId, int incomingPlayerId) {
    int* outgoingPlace = nullptr;
    int* incomingPlace = nullptr;
    for (auto& [position, holder] : UserLineup().batterPositions) {
        if (holder == outgoingPlayerId) {
            outgoingPlace = &holder;
        } else if (holder == incomingPlayerId) {
            incomingPlace = &holder;
        }
    }
    // Both holders are found before either is changed, so the loop cannot take a freshly written
    // id for an old one.
    if (!outgoingPlace) return AssignBatterToBestVacantPosition(incomingPlayerId);
    *outgoingPlace = incomingPlayerId;
    if (incomingPlace) *incomingPlace = outgoingPlayerId;
}

/// One goes down as the other comes up, so the first team needs no room.
void ExchangeLevels(PlayerData& demoted, PlayerData& promoted) {
    demoted.roster_level = RosterLevels::kSecondTeam;
    promoted.roster_level = RosterLevels::kFirstTeam;
    UserLineup().RemoveBatterFromReserveList(demoted.id);
    UserLineup().RemoveBatterFromReserveList(promoted.id);
}

// The promoted man takes over the starter's level, fielding place and batting slot together, so no
// step has to ask for room on the first team.
void CallUpInPlaceOf(PlayerData& starter, PlayerData& promoted, int slot) {
    ExchangeLevels(starter, promoted);
    TransferBatterPositionOnSubstitution(starter.id, promoted.id);
    UserLineup().battingOrder[Clamp(slot, 0, kLineupSlots - 1)] = promoted.id;
    NotifyGameStateChanged();
}

std::string DropOnBench(PlayerData& dragged, const PlayerRef& target) {
    const int slot = StartingSlotOf(dragged.id);
    // A starter dropped on a first-team man gives him his batting slot. This is tested first,
    // since the next case is for a dragged man from the second team.
    if (IsFirstTeamPlayer(target) && slot >= 0) {
        MoveBattingOrder(target->id, slot);
    } else if (IsFirstTeamPlayer(target) && !IsFirstTeamPlayer(dragged)) {
        SwapFirstAndSecondTeamPlayers(*target, dragged);
    } else {
        return MoveBatterToRoster(dragged.id, BatterList::Bench);
    }
    return {};
}

void DropOnSecondTeam(PlayerData& dragged, const PlayerRef& target) {
    if (!target || IsFirstTeamPlayer(target)) {
        // The result can be dropped: the notice comes up only for moves to the bench.
        MoveBatterToRoster(dragged.id, BatterList::SecondTeam);
    } else if (const int slot = StartingSlotOf(dragged.id); slot >= 0) {
        // A starter's slot must be filled at once by the man he was dropped on; a bench player
        // below merely trades levels. Two second-team men change nothing.
        CallUpInPlaceOf(dragged, *target, slot);
    } else if (IsFirstTeamPlayer(dragged)) {
        SwapFirstAndSecondTeamPlayers(dragged, *target);
    }
}

}  // namespace

bool IsFirstTeamFull() {
    // Pitchers count towards the limit too.
    const int entries =
        CountIf(GetPlayers(), [](const PlayerRef& player) { return IsFirstTeamPlayer(player); });
    return entries >= kFirstTeamEntryLimit;
}

std::string AssignBatterPosition(int playerId, std::string_view position) {
    if (!BatterById(playerId)) return {};
    // Left on the second team, he would push out the starter and then be dropped by the repair.
    if (!EnsureBatterFirstTeam(playerId)) return kFirstTeamFullNotice;

    UserLineupState& lineup = UserLineup();
    const std::string key(position);
    const int outgoingId = lineup.HolderOf(key);
    const std::string oldPosition = lineup.PositionOf(playerId);
    // A man who already has a place trades with the holder, and the batting order stays as it is:
    // if 7 at shortstop is given second base, held by 12, then 12 goes to shortstop.
    if (!oldPosition.empty() && lineup.batterPositions.contains(key)) {
        lineup.batterPositions[oldPosition] = outgoingId;
    } else if (StartingSlotOf(playerId) < 0) {
        SubstituteBatterFromPositionBoard(outgoingId, playerId);
    }
    lineup.batterPositions[key] = playerId;
    // Covers the case where the substitution above found no slot to take and returned early.
    AddUnique(lineup.battingOrder, playerId);
    NotifyGameStateChanged();
    return {};
}

std::string SwapBatterIntoStarterSlot(int incomingPlayerId, int outgoingPlayerId,
                                      int battingIndex) {
    const PlayerRef incoming = BatterById(incomingPlayerId);
    if (!incoming) return {};
    const PlayerRef outgoing = PlayerById(outgoingPlayerId);
    // A direct exchange of levels works even with a full first team, so it is tried before asking
    // for room.
    if (!IsFirstTeamPlayer(incoming) && IsFirstTeamPlayer(outgoing)) {
        CallUpInPlaceOf(*outgoing, *incoming, battingIndex);
        return {};
    }
    // Must precede the move: a call-up adds him to the order, and `MoveBattingOrder` ignores an id
    // that is not in it.
    if (!EnsureBatterFirstTeam(incomingPlayerId)) return kFirstTeamFullNotice;
    MoveBattingOrder(incomingPlayerId, battingIndex);
    return {};
}

std::string SwapBatterRosterSlots(int draggedPlayerId, int targetPlayerId, BatterList targetList) {
    const PlayerRef dragged = BatterById(draggedPlayerId);
    if (!dragged || draggedPlayerId == targetPlayerId) return {};
    const PlayerRef target = PlayerById(targetPlayerId);
    if (targetList == BatterList::Bench) return DropOnBench(*dragged, target);
    DropOnSecondTeam(*dragged, target);
    return {};
}

void AssignStarterPitcher(int playerId, int index) {
    const PlayerRef pitcher = PlayerById(playerId);
    if (!pitcher || !pitcher->IsPitcher()) return;
    UserLineup().PadRotation();
    std::vector<int>& rotation = UserLineup().starterPitchers;
    const int slot = Clamp(index, 0, kRotationSlots - 1);
    if (rotation[slot] == playerId) return;
    // A pitcher already in the rotation trades slots, so he does not appear twice: with 11, 12,
    // 13, 14, 15, putting 14 at index 1 gives 11, 14, 13, 12, 15. A new one replaces the man
    // there.
    if (const int oldSlot = IndexOf(rotation, playerId); oldSlot >= 0)
        rotation[oldSlot] = rotation[slot];
    rotation[slot] = playerId;
    NotifyGameStateChanged();
}

void MoveBattingOrder(int playerId, int index) {
    UserLineupState& lineup = UserLineup();
    lineup.PadBattingOrder();
    const int from = IndexOf(lineup.battingOrder, playerId);
    const int slot = Clamp(index, 0, kLineupSlots - 1);
    if (from < 0 || from == slot) return;
    // Two starters who trade slots keep their fielding places; a man from the bench needs one.
    // This comes before the swap, while the slot still holds the outgoing id.
    if (from >= kLineupSlots)
        TransferBatterPositionOnSubstitution(lineup.battingOrder[slot], playerId);
    SwapOrderEntries(slot, from);
    NotifyGameStateChanged();
}

std::string MoveBatterToRoster(int playerId, BatterList targetList) {
    const PlayerRef batter = BatterById(playerId);
    if (!batter) return {};
    // Checked before anything is removed, so a refusal leaves the lineup untouched.
    if (targetList == BatterList::Bench && !EnsureBatterFirstTeam(playerId))
        return kFirstTeamFullNotice;
    UserLineup().RemoveBatterFromStartingLineup(playerId);
    if (targetList == BatterList::Bench) {
        UserLineup().battingOrder.push_back(playerId);
    } else {
        batter->roster_level = RosterLevels::kSecondTeam;
    }
    NotifyGameStateChanged();
    return {};
}

void SwapFirstAndSecondTeamPlayers(PlayerData& firstTeamPlayer, PlayerData& secondTeamPlayer) {
    ExchangeLevels(firstTeamPlayer, secondTeamPlayer);
    // Added after the exchange, which clears both ids from the bench and would take him off again.
    UserLineup().battingOrder.push_back(secondTeamPlayer.id);
    NotifyGameStateChanged();
}

// False also means a pitcher or an unknown id, so callers that answer with the full notice check
// `BatterById` first. A man already on the first team passes even when it is full.
bool EnsureBatterFirstTeam(int playerId) {
    const PlayerRef batter = BatterById(playerId);
    if (!batter) return false;
    if (IsFirstTeamPlayer(batter)) return true;
    if (IsFirstTeamFull()) return false;
    batter->roster_level = RosterLevels::kFirstTeam;
    AddUnique(UserLineup().battingOrder, playerId);
    NotifyGameStateChanged();
    return true;
}

}  // namespace FreshLobbyRuntime
