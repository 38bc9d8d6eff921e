#pragma once

#include <string>
#include <string_view>

#include "season/records/game_records.h"

namespace FreshLobbyRuntime {

inline constexpr char kRegularSeasonCategory[] = "정규시즌";

/// Writes the article on a finished game, once.
void AddGameResultNews(const GameResultRecord& result, std::string_view category);

/// For the watched game that has just been recorded: counts it into its postseason series, if it
/// belongs to one, and writes its article.
void AddCurrentGameResultNews(int homeTeamId, int awayTeamId);

std::string BuildGameResultNewsTitle(const GameResultRecord& result);
std::string BuildGameResultNewsBody(const GameResultRecord& result);

/// "10승 2무 5패" after the club's game of that day, postseason included.
std::string TeamNewsRecordText(int teamId, std::string_view dateKey);

}  // namespace FreshLobbyRuntime
