#include "season/season_state.h"

#include <utility>

#include "data/game_state_changes.h"

namespace SeasonSimulationStore {
namespace {

SeasonState state;
int generation = 1;

}  // namespace

SeasonState& State() {
    return state;
}

int StateGeneration() {
    return generation;
}

void ReplaceState(SeasonState replacement) {
    state = std::move(replacement);
    ++generation;
}

void ResetForNewCareer() {
    ReplaceState({});
}

void Save() {
    GameSaveService::NotifyGameStateChanged();
}

}  // namespace SeasonSimulationStore
