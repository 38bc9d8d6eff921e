#pragma once

#include "data/schedule/matchup_rounds.h"
#include "data/schedule/schedule_rule.h"

/// A league whose season is a fixed sequence of rounds laid onto a list of dates. A subclass says
/// who meets when and on which dates; home and away are settled here.
class RoundRobinLeagueScheduleRule : public ILeagueScheduleRule {
public:
    std::string_view LeagueId() const override { return leagueId_; }
    int TeamCount() const override { return teamCount_; }
    int RegularSeasonGames() const override { return regularSeasonGames_; }

    GamePairing GetPairing(int year, int teamId, int gameIndex) override;
    std::string ValidateSeason(int year) override;

protected:
    RoundRobinLeagueScheduleRule(std::string_view leagueId, int teamCount, int regularSeasonGames)
        : leagueId_(leagueId), teamCount_(teamCount), regularSeasonGames_(regularSeasonGames) {}

private:
    virtual MatchupRounds BuildRounds(int year) const = 0;
    virtual std::vector<CalendarDay> BuildDates(int year) const = 0;

    ScheduledSeason BuildSeason(int year) final;

    std::string leagueId_;
    int teamCount_;
    int regularSeasonGames_;
};
