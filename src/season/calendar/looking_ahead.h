#pragma once

#include <optional>

#include "core/date_time.h"

namespace SeasonSimulationStore {

/// While one lives, the questions that choose a club's starter for a game, whose turn it is in its
/// rotation (`RotationIndexForTeam`), who is fit (`IsPlayerLockedForCurrentGame`) and how fresh an
/// arm is (`PitcherHealthPercent`), are answered for a later day: as that day will find them once
/// the club has played the games it still has today, and before anything else has happened.
/// Nothing stored changes, so a choice made meanwhile is the one that the day will make, as far as
/// can be told today. One made while another lives holds until it ends; the other's day is then
/// back.
class LookingAhead {
public:
    struct LaterDay {
        DateTime day;
        int teamId = 0;
        int gamesLeftToday = 0;
        int daysAhead = 0;  ///< Today stays today while one looks ahead.
    };

    /// `gamesLeftToday`: the club's games of today that are still to be played.
    LookingAhead(DateTime day, int teamId, int gamesLeftToday);
    ~LookingAhead();
    LookingAhead(const LookingAhead&) = delete;
    LookingAhead& operator=(const LookingAhead&) = delete;

private:
    std::optional<LaterDay> outer_;  ///< The look-ahead that this one stands in for while it lives.
};

/// The day for which players are being chosen: today, or the day looked ahead to.
DateTime ChoosingDay();

/// How many days after today the day of the choice is: 0 unless a later day is looked ahead to.
int DaysLookedAhead();

/// The club's games that are played before the day of the choice but are not on the record yet.
int GamesBeforeChoosingDay(int teamId);

}  // namespace SeasonSimulationStore
