#pragma once

#include <functional>
#include <optional>

#include "core/date_time.h"
#include "core/result.h"
#include "data/records/player_data.h"

/// Runs the user's club through the real advance button, as an unambitious manager would: he
/// answers what waits, keeps his roster and his coaching staff filled, follows his head coach's
/// lineup and leaves the draft to his coaches.
namespace PlainManager {

enum class Games { Simulated, Watched };

/// The mean live rating of the regulars among these players, who play most games: the nine (a
/// catcher, five infielders with the designated hitter among them, three outfielders), the
/// rotation, and the two relievers and the closer who pitch the late innings; the best of each
/// kind.
float RegularsRating(const RefList<PlayerData>& players);

/// How strong the computer clubs are: the mean live rating of their first-teamers, and the mean of
/// their `RegularsRating`, club by club.
struct LeaguesRating {
    float firstTeams = 0.0f;
    float regulars = 0.0f;
};

/// The computer clubs as they stand.
LeaguesRating ComputerClubsRating();

/// The computer clubs as they played their last filed season: of each club the men who played in
/// most of its games, a first team's worth, as they are now. What he measures against when he has
/// not seen the league play since a load. None before a season has been filed.
std::optional<LeaguesRating> ComputerClubsAsTheyPlayed();

/// Deals with whatever would hold up the advance button today.
void ClearTheDesk();

/// Plays until the clock has reached the date. `afterPress` runs between operations. On a day when
/// too few of his players are fit to field a side, he leaves the game to his head coach, who sends
/// out whoever he has. Fails, with the date and the reason, if the calendar is ever stuck.
Result<> PlayUntil(DateTime date, Games games = Games::Simulated,
                   const std::function<void()>& afterPress = {});

}  // namespace PlainManager
