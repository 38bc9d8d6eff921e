/*
 * Keeps the clubs' lineups in a list that is searched by club id. Saving and restoring both go
 * through `Store`, which holds the list to one lineup per club. Only `SaveLineup` reports a
 * change; editing a lineup from `GetLineup` does not.
 */
#include "data/team_lineups.h"

#include "core/lists.h"
#include "data/game_state_changes.h"

namespace {

auto OfClub(int teamId) {
    return [teamId](const Ref<TeamLineupData>& lineup) { return lineup->teamId == teamId; };
}

}  // namespace

// Slots stay in the order in which they were added, so readers can't take a slot's index for its
// batting order.
void TeamLineupData::SetBatter(int battingOrder, int playerId, std::string_view position) {
    BatterLineupSlot filled{battingOrder, playerId, std::string(position)};
    if (auto* slot = FindWhere(batters, [=](const BatterLineupSlot& other) {
            return other.battingOrder == battingOrder;
        })) {
        *slot = std::move(filled);
    } else {
        batters.push_back(std::move(filled));
    }
}

TeamLineupManager& TeamLineupManager::Instance() {
    static TeamLineupManager instance;
    return instance;
}

Ref<TeamLineupData> TeamLineupManager::GetLineup(int teamId) {
    if (Ref<TeamLineupData> stored = FirstWhere(teamLineups_, OfClub(teamId))) return stored;
    return teamLineups_.emplace_back(MakeRef(TeamLineupData{.teamId = teamId}));
}

void TeamLineupManager::SaveLineup(const Ref<TeamLineupData>& lineup) {
    if (!lineup) return;
    Store(lineup);
    GameSaveService::NotifyGameStateChanged();
}

void TeamLineupManager::RestoreAll(const RefList<TeamLineupData>& lineups) {
    teamLineups_.clear();
    // Entries must not be null, as `Store` reads their club. Lineups for clubs 3, 5, 3 leave 3
    // before 5, with the last one given for 3.
    for (const Ref<TeamLineupData>& lineup : lineups) Store(lineup);
}

void TeamLineupManager::Store(const Ref<TeamLineupData>& lineup) {
    if (auto* stored = FindWhere(teamLineups_, OfClub(lineup->teamId))) {
        *stored = lineup;
    } else {
        teamLineups_.push_back(lineup);
    }
}
