#include "data/squad_numbers.h"

#include <bitset>

#include "core/lists.h"
#include "data/data_loader.h"
#include "data/records/roster_levels.h"

namespace {

using TakenNumbers = std::bitset<kHighestSquadNumber + 1>;

bool IsSquadNumber(int number) {
    return number >= 1 && number <= kHighestSquadNumber;
}

/// The numbers from 1 to 99 that the club's players wear, all but `exceptId`'s. A club abroad keeps
/// its players in the databases, so those count too.
TakenNumbers NumbersTakenAt(int teamId, int exceptId) {
    const DataLoader& loader = DataLoader::Instance();
    TakenNumbers taken;
    for (const auto* players : {&loader.allPlayers, &loader.databasePlayers}) {
        for (const PlayerRef& teamMate : players->OfTeam(teamId)) {
            if (teamMate->id != exceptId && IsSquadNumber(teamMate->number))
                taken.set(teamMate->number);
        }
    }
    return taken;
}

/// The lowest number nobody wears, or 0 when every one is taken.
int LowestFreeNumber(const TakenNumbers& taken) {
    for (int number = 1; number <= kHighestSquadNumber; ++number) {
        if (!taken.test(number)) return number;
    }
    return 0;
}

bool NeedsSquadNumber(const PlayerData& player) {
    return player.number <= 0 && !IsInMilitaryService(player);
}

/// First team, second team, prospects, then any level the league's files make up.
int SquadRank(const PlayerRef& player) {
    if (IsFirstTeamPlayer(*player)) return 0;
    if (player->roster_level == RosterLevels::kSecondTeam) return 1;
    return player->roster_level == RosterLevels::kProspect ? 2 : 3;
}

}  // namespace

void AssignSquadNumber(PlayerData& player, int teamId) {
    const TakenNumbers taken = NumbersTakenAt(teamId, player.id);
    if (player.number > 0 && !(IsSquadNumber(player.number) && taken.test(player.number))) return;
    if (const int number = LowestFreeNumber(taken); number > 0) player.number = number;
}

void GiveSquadNumbersToNewcomers(int teamId) {
    // Walked every day for every club, so the club's own index is all it reads until somebody
    // turns out to have no number.
    const RefList<PlayerData>& squad = DataLoader::Instance().allPlayers.OfTeam(teamId);
    const auto needsNumber = [](const PlayerRef& player) { return NeedsSquadNumber(*player); };
    if (!Any(squad, needsNumber)) return;

    TakenNumbers taken = NumbersTakenAt(teamId, 0);
    for (const PlayerRef& player : SortedBy(Filter(squad, needsNumber), SquadRank)) {
        const int number = LowestFreeNumber(taken);
        if (number == 0) return;
        player->number = number;
        taken.set(number);
    }
}
