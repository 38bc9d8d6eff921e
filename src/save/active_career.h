#pragma once

#include <string>

#include "core/date_time.h"

/// What the save service knows about the running career.
struct ActiveCareer {
    /// A career has been started, saved or loaded in this run.
    bool careerActive = false;
    std::string activeCareerId;

    // Where the career stood at its last save of any kind.
    DateTime lastAutoSaveDate;
    int lastAutoSaveTeamGames = -1;
};

namespace GameSaveService {

inline constexpr char kLeagueMode[] = "League";

ActiveCareer& Career();

/// The recorded games of the user's club this season, postseason included.
int CurrentTeamGamesPlayed();

/// Counts the auto-save cadence from now.
void ResetAutoSaveSchedule();

}  // namespace GameSaveService
