#pragma once

namespace SeasonSimulationStore {

/// Trains every player of every club, each at most once a day, and takes each club's medical
/// count when its squad has trained. The caller saves.
void ProcessDailyTrainingForAllTeams();

}  // namespace SeasonSimulationStore
