/*
 * Keeps the running career's state in one object that all callers share, and restarts the
 * auto-save count from the current date and the games played so far.
 */
#include "save/active_career.h"

#include "data/front_office_data_access.h"
#include "season/clock.h"
#include "season/competition/game_results.h"

namespace GameSaveService {

ActiveCareer& Career() {
    static ActiveCareer career;
    return career;
}

int CurrentTeamGamesPlayed() {
    return SeasonSimulationStore::RecordedGameCount(FrontOfficeDataAccess::SelectedTeamId());
}

void ResetAutoSaveSchedule() {
    Career().lastAutoSaveDate = SeasonSimulationStore::Today();
    Career().lastAutoSaveTeamGames = CurrentTeamGamesPlayed();
}

}  // namespace GameSaveService
