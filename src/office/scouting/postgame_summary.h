#pragma once

#include <string>

#include "season/records/game_records.h"

namespace AnalysisCoachAIService {

/// The analyst's four paragraphs on a finished game, from the club's side.
std::string BuildPostgameSummary(int selectedTeamId, const GameResultRecord& result);

}  // namespace AnalysisCoachAIService
