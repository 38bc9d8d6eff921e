#pragma once

namespace SeasonSimulationStore {

/// Trains every player of every club, each at most once a day. The caller saves.
void ProcessDailyTrainingForAllTeams();

}  // namespace SeasonSimulationStore
