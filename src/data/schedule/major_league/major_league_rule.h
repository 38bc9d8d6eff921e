#pragma once

#include "data/schedule/major_league/league_groups.h"
#include "data/schedule/schedule_rule.h"

#include <optional>

/// Thirty clubs in two leagues of three divisions, grouped as the USA club file says. A season
/// depends only on that grouping and the year.
class MajorLeagueScheduleRule final : public ILeagueScheduleRule {
public:
    std::string_view LeagueId() const override { return "MLB"; }
    int RegularSeasonGames() const override { return MajorLeague::kGamesPerTeam; }
    int TeamCount() const override { return MajorLeague::kTeamCount; }

    CalendarDay OpeningDay(int year) const override;
    GamePairing GetPairing(int year, int teamId, int gameIndex) override;
    std::string ValidateSeason(int year) override;
    void ClearCache() override;

private:
    ScheduledSeason BuildSeason(int year) override;
    const MajorLeague::LeagueGroups& GetGroups();

    std::optional<MajorLeague::LeagueGroups> groups_;
};
