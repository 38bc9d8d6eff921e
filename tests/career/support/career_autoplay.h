#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"

// Plays a career with nobody at the desk: the coaches pick the user's nine, fill his first team and
// make his draft picks, but sign and renew no one.

/// Starts a fresh career in a packaged league, with the lineups left to the head coach.
void StartUnattendedCareer(std::string_view leagueId = "KBO",
                           const std::vector<std::string>& databaseCountries = {});

/// Gives the lineups back and forgets the season and the league.
void EndUnattendedCareer();

/// Plays every regular-season or postseason game of today that is not recorded yet.
void PlayTodaysGames();

/// Finishes an open draft, plays today's games and advances one day.
void PlayDay();

/// Plays on until the morning of that date.
void PlayUntil(DateTime date);

/// Plays on until the morning on which that season has been closed; gives up after two years.
void PlayThroughSeason(int year);
