/*
 * Holds the one running season, numbers its replacements and passes on word of changes.
 */
#include "season/season_state.h"

#include <utility>

#include "data/game_state_changes.h"

namespace SeasonSimulationStore {
namespace {

SeasonState state;

}  // namespace

SeasonState& State() {
    return state;
}

void ReplaceState(SeasonState replacement) {
    // Assigned in place, so references from `State` stay valid.
    state = std::move(replacement);
    ++detail::generation;
}

void ResetForNewCareer() {
    ReplaceState({});
}

void Save() {
    GameSaveService::NotifyGameStateChanged();
}

}  // namespace SeasonSimulationStore
