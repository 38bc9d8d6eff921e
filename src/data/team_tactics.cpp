/*
 * Holds the clubs' tactics in one map for the whole program. `Set` reports the change, while edits
 * through the reference from `Get` and a restore do not. Only restored values are forced into
 * range.
 */
#include "data/team_tactics.h"

#include <algorithm>

#include "core/ordered_map.h"
#include "data/game_state_changes.h"

namespace TeamTacticsStore {
namespace {

OrderedMap<int, TeamTacticsData> tacticsByTeam;

/// A damaged save may hold any number, and the rules scale by these unchecked.
TeamTacticsData WithinRange(const TeamTacticsData& saved) {
    // `Level{}` is 0, which is also the first enumerator, so one lambda serves numbers and enums:
    // a frequency of 250 becomes 100 and -3 becomes 0. A level added after the last one needs its
    // new limit below.
    const auto upTo = []<typename Level>(Level level, Level highest) {
        return std::clamp(level, Level{}, highest);
    };
    return {.attackMentality = upTo(saved.attackMentality, AttackMentality::VeryAggressive),
            .runningMentality = upTo(saved.runningMentality, RunningMentality::VeryAggressive),
            .stealFrequency = upTo(saved.stealFrequency, 100),
            .buntFrequency = upTo(saved.buntFrequency, 100),
            .pitcherHook = upTo(saved.pitcherHook, PitcherHookMentality::Late),
            .outfieldDepth = upTo(saved.outfieldDepth, OutfieldDepth::Deep),
            .infieldDepth = upTo(saved.infieldDepth, InfieldDepth::Back)};
}

}  // namespace

TeamTacticsData& Get(int teamId) {
    // Asking for a club creates its entry, so `CaptureAll` then includes it.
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
        // Ids below 1 are dropped, and a repeated club keeps its last snapshot.
        if (snapshot.teamId > 0) tacticsByTeam[snapshot.teamId] = WithinRange(snapshot.tactics);
    }
}

void Reset() {
    tacticsByTeam.clear();
}

}  // namespace TeamTacticsStore
