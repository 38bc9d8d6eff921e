#pragma once

#include "data/schedule/game_dates.h"
#include "data/schedule/matchup_rounds.h"
#include "data/schedule/pairing.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The games of one date.
using GameDay = std::vector<GamePairing>;

/// A regular season: the k-th day is played on the k-th date.
struct ScheduledSeason {
    std::vector<CalendarDay> dates;
    std::vector<GameDay> days;

    /// The club's game at an index, which is clamped to the season. A club without a game is put
    /// at home to the next club.
    GamePairing PairingOf(int teamId, int gameIndex, int teamCount) const;
};

/// One league's calendar and pairings. A season is built on first use and kept; one that cannot be
/// built throws `std::logic_error`.
class ILeagueScheduleRule {
public:
    virtual ~ILeagueScheduleRule() = default;

    virtual std::string_view LeagueId() const = 0;
    virtual int RegularSeasonGames() const = 0;
    virtual int TeamCount() const = 0;
    virtual CalendarDay OpeningDay(int year) const = 0;
    virtual GamePairing GetPairing(int year, int teamId, int gameIndex) = 0;

    /// What is wrong with the season; empty when nothing is.
    virtual std::string ValidateSeason(int year) = 0;

    virtual void ClearCache() { seasons_.clear(); }

    const ScheduledSeason& GetSeason(int year);
    const std::vector<CalendarDay>& GameDates(int year) { return GetSeason(year).dates; }

    /// How often each pair of clubs meets in the season.
    PairTable OpponentCounts(int year);

private:
    virtual ScheduledSeason BuildSeason(int year) = 0;

    std::map<int, ScheduledSeason> seasons_;
};
