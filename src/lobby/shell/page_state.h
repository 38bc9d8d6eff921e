#pragma once

#include "season/season_state.h"

namespace FreshLobbyRuntime {

/// The one `State` of a page: its selection, filter or tab. It outlasts rebuilds and matches, and
/// starts afresh with every new or loaded career.
template <class State>
State& PageState() {
    static State state{};
    static int generation = SeasonSimulationStore::StateGeneration();
    if (generation != SeasonSimulationStore::StateGeneration()) {
        generation = SeasonSimulationStore::StateGeneration();
        state = State{};
    }
    return state;
}

}  // namespace FreshLobbyRuntime
