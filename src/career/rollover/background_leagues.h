#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"

/// The yearly turnover of the leagues that are not being played. It draws no random numbers.
namespace BackgroundLeagueLifecycleService {

/// Old and weak players retire, each for a rookie of his club and position; the others age.
void ProcessYear(int year);

bool ShouldRetire(const PlayerData& player, std::string_view countryCode, int year);

/// A number from 0 to 0.9999 that depends on its arguments alone.
float StableRoll(std::string_view countryCode, int playerId, int year);

/// One of the country's sixty-four names; each further attempt gives another.
std::string RookieName(std::string_view countryCode, int seed, int attempt);

}  // namespace BackgroundLeagueLifecycleService

namespace SeasonSimulationStore {

/// Turns the other leagues over, once a year.
void ProcessBackgroundLeaguesForYear(int year);

}  // namespace SeasonSimulationStore
