#include "data/team_tactics.h"

#include "core/ordered_map.h"
#include "data/game_state_changes.h"

namespace TeamTacticsStore {
namespace {

OrderedMap<int, TeamTacticsData> tacticsByTeam;

}  // namespace

TeamTacticsData& Get(int teamId) {
    return tacticsByTeam[teamId];
}

void Set(int teamId, const TeamTacticsData& tactics) {
    tacticsByTeam[teamId] = tactics;
    GameSaveService::NotifyGameStateChanged();
}

std::vector<Snapshot> CaptureAll() {
    std::vector<Snapshot> snapshots;
    for (const auto& [teamId, tactics] : tacticsByTeam) {
        snapshots.push_back({teamId, tactics});
    }
    return snapshots;
}

void RestoreAll(const std::vector<Snapshot>& snapshots) {
    Reset();
    for (const Snapshot& snapshot : snapshots) {
        if (snapshot.teamId > 0) tacticsByTeam[snapshot.teamId] = snapshot.tactics;
    }
}

void Reset() {
    tacticsByTeam.clear();
}

}  // namespace TeamTacticsStore
