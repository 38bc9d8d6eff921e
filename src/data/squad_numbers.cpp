#include "data/squad_numbers.h"

#include <set>

#include "data/data_loader.h"

void AssignSquadNumber(PlayerData& player, int teamId) {
    const DataLoader& loader = DataLoader::Instance();
    std::set<int> taken;
    for (const auto* players : {&loader.allPlayers, &loader.databasePlayers}) {
        for (const PlayerRef& teamMate : players->OfTeam(teamId)) {
            if (teamMate->id != player.id) taken.insert(teamMate->number);
        }
    }
    if (player.number > 0 && !taken.contains(player.number)) return;
    for (int number = 1; number <= kHighestSquadNumber; ++number) {
        if (!taken.contains(number)) {
            player.number = number;
            return;
        }
    }
}
