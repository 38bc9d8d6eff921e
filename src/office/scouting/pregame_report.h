#pragma once

#include <string>

#include "core/date_time.h"
#include "data/records/player_data.h"

/// The analyst's report on the next opponent.
struct PregameReport {
    std::string id;
    std::string title;
    std::string category;
    std::string body;
    int focusPlayerId = 0;  ///< The key hitter, else the announced starter.
};

namespace AnalysisCoachAIService {

float OffenseScore(const PlayerData& player);
float DefenseScore(const PlayerData& player);
float RunningScore(const PlayerData& player);
float PitcherScore(const PlayerData& player);
int HitterPlateAppearances(const PlayerData& player);
float HitterOps(const PlayerData& player);

/// The club's name, or "상대팀".
std::string TeamName(int teamId);

/// The most dangerous fit first-team batter among one club's players, or null.
PlayerRef SelectKeyHitter(const RefList<PlayerData>& players);

/// A starter who has not been announced is null.
PregameReport BuildPregameReport(int selectedTeamId, int opponentTeamId, DateTime date,
                                 const PlayerRef& ourStarter, const PlayerRef& opponentStarter);

}  // namespace AnalysisCoachAIService
