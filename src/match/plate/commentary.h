#pragma once

#include "match/live/manager_orders.h"
#include "match/live/scoreboard.h"

#include <array>
#include <string>
#include <string_view>

/// The announcer's lines around a pitch. Every count is the one after the pitch.
namespace MatchCommentaryDirector {

std::string BeforePitch(std::string_view pitcher, std::string_view batter, const Scoreboard& board,
                        std::array<bool, 3> bases);
std::string Ball(std::string_view pitcher, int balls, int strikes);
std::string Strike(std::string_view pitcher, std::string_view batter, int strikes, bool swinging,
                   std::string_view pitchType);
std::string Walk(std::string_view batter, bool fourPitch);
std::string HomeRun(std::string_view batter, float directionX, float meters);
std::string ManagerCall(ManagerCommand command, std::string_view batter);

}  // namespace MatchCommentaryDirector
