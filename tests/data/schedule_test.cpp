/*
 * Checks the calendars and pairings of every league in the catalogue, first through the rule
 * objects alone and then through the service functions. Those functions answer for the league
 * selected in GameManager, so a test selects one before it asks for dates or games. A game index
 * counts a season's playing days from 0, and both the calendar and the pairings are addressed by
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lists.h"
#include "data/game_manager.h"
#include "data/league_files.h"
#include "data/schedule/league_rules.h"
#include "data/schedule/league_schedule_service.h"
#include "data/schedule/major_league/league_groups.h"
#include "tests/data/support/league_fixture.h"

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

namespace LeagueScheduleService {
namespace {

class Schedules : public testing::Test {
protected:
    // The selection is global, so it is put back for whichever test runs next.
    ~Schedules() override { ResetLeagueData(); }

    static void Select(std::string_view leagueId) {
        GameManager::Instance().ConfigureLeague(leagueId, {});
    }

    static std::vector<GamePairing> GamesOf(int teamId, int year) {
        // One pairing for each playing day, from index 0 to the last.
        return Map(ClubRange(0, Count(GetCalendar(year).gameDates) - 1),
                   [=](int index) { return GetPairing(year, teamId, index); });
    }
};

TEST_F(Schedules, EveryLeagueHasAValidSeasonUntil2100) {
    const auto rules = MakeLeagueScheduleRules();
    ASSERT_EQ(rules.size(), LeagueSetupCatalog::All().size());
    for (const auto& rule : rules) {
        const LeagueDefinition& league = LeagueSetupCatalog::FindLeague(rule->LeagueId());
        EXPECT_EQ(rule->TeamCount(), league.teamCount);
        for (int year = 2026; year <= 2100; ++year) {
            SCOPED_TRACE(fmt::format("{} {}", league.leagueId, year));
            // An empty text means that the season has no faults; otherwise the failure shows what
            // is wrong.
            ASSERT_EQ(rule->ValidateSeason(year), "");
            const std::vector<CalendarDay>& dates = rule->GameDates(year);
            ASSERT_EQ(Count(dates), league.regularSeasonGames);
            ASSERT_TRUE(dates.front() == rule->OpeningDay(year));
            // Finding no neighbours where the earlier date is equal or later proves that the dates
            // strictly rise, without duplicates.
            ASSERT_TRUE(std::ranges::adjacent_find(dates, std::greater_equal()) == dates.end());
        }
    }
}

TEST_F(Schedules, TheFirstSeasonRunsBetweenItsKnownDates) {
    const std::tuple<const char*, int, const char*, const char*> seasons[] = {
        {"KBO", 144, "20260328", "20260917"}, {"MLB", 162, "20260326", "20260927"},
        {"NPB", 143, "20260327", "20260919"}, {"CPBL", 120, "20260328", "20260918"},
        {"LMB", 93, "20260416", "20260801"},  {"LIDOM", 50, "20261016", "20261222"},
        {"LVBP", 56, "20261015", "20261227"}, {"CNS", 75, "20260901", "20261212"}};
    for (const auto& [league, games, opening, ending] : seasons) {
        Select(league);
        EXPECT_EQ(Count(GetCalendar(2026).gameDates), games) << league;
        // An index below 0 is held to the first game, so -5 gives opening day.
        EXPECT_EQ(DateForGameIndex(2026, -5).Key(), opening) << league;
        EXPECT_EQ(RegularSeasonEndDate(2026).Key(), ending) << league;
    }
}

TEST_F(Schedules, ADateWithoutGamesHasTheIndexOfTheGameBefore) {
    // Before the first opening day the index is 0, though nothing is played. The time of day is
    // ignored. A winter season runs on into the next year: on 14 October 2027 the LVBP is still at
    // 55, the last of its 56 games, and a day later it starts again at 0.
    const std::tuple<const char*, DateTime, int, bool> cases[] = {
        {"CPBL", {2026, 1, 1}, 0, false},   {"CPBL", {2026, 6, 19, 18}, 59, true},
        {"CPBL", {2026, 6, 26}, 59, false}, {"CPBL", {2026, 6, 27}, 60, true},
        {"NPB", {2026, 5, 25}, 47, false},  {"NPB", {2026, 6, 18}, 65, false},
        {"NPB", {2026, 6, 19}, 66, true},   {"LVBP", {2027, 10, 14}, 55, false},
        {"LVBP", {2027, 10, 15}, 0, true}};
    for (const auto& [league, date, index, played] : cases) {
        Select(league);
        EXPECT_EQ(GameIndexForDate(date), index) << league << date.Key();
        EXPECT_EQ(IsGameDate(date), played) << league << date.Key();
    }
}

TEST_F(Schedules, LookingAheadLeavesThisSeasonsOpponentsAlone) {
    Select("LMB");
    // This season is read first and again after the next one, so that anything kept from the 2027
    // calculation would show up in the comparison.
    const std::vector<GamePairing> thisSeason = GamesOf(1, 2026);
    EXPECT_NE(GamesOf(1, 2027), thisSeason);
    EXPECT_EQ(GamesOf(1, 2026), thisSeason);
}

TEST_F(Schedules, TheLowerClubHostsThePairsFirstMeetings) {
    Select("LIDOM");
    const auto meetings =
        Filter(GamesOf(1, 2026), [](GamePairing game) { return game.Includes(6); });
    // Ten meetings with each of five opponents fill the 50 games; club 1 hosts its first five
    // against club 6.
    EXPECT_THAT(Map(meetings, &GamePairing::homeTeamId), ElementsAre(1, 1, 1, 1, 1, 6, 6, 6, 6, 6));
    EXPECT_EQ(Opponent(2026, 4, 2), 6);
    // An id that no club has still gets a valid pairing.
    EXPECT_EQ(GetPairing(2026, 99, 0), (GamePairing{6, 1}));
}

TEST_F(Schedules, MajorLeagueOffDaysAreSpreadAroundTheJulyBreak) {
    Select("MLB");
    std::string offDays;
    // Walks the season day by day. Its 186 days hold 162 games, which leaves the 24 off days
    // listed below, four of them in a row in July.
    for (DateTime day = OpeningDay(2026); day < RegularSeasonEndDate(2026); day = day.AddDays(1)) {
        if (!IsGameDate(day)) offDays += day.Format("M/d ");
    }
    EXPECT_EQ(offDays,
              "3/29 4/5 4/10 4/17 4/21 4/28 5/2 5/10 5/14 5/18 5/24 5/28 6/5 6/9 6/16 6/20 6/28 "
              "7/2 7/9 7/13 7/14 7/15 7/16 8/24 ");
    EXPECT_EQ(RegularSeasonEndDate(2028).Key(), "20280924");
    EXPECT_EQ(RegularSeasonEndDate(2029).Key(), "20290930");
}

TEST_F(Schedules, ClubsThatDoNotFormTheirGroupsAreRefused) {
    RefList<TeamData> teams = *LeagueFiles::ReadTeams("Data/Databases/USA/teams");
    // Captures the list by reference, so each call groups the clubs as they stand after the latest
    // change.
    const auto group = [&] { MajorLeague::LeagueGroups groups(teams); };
    // The changes pile up, and each new fault is reported ahead of those already there: the number
    // of clubs is checked before the leagues, and the leagues before the divisions.
    teams[0]->divisionGroup = teams[5]->divisionGroup;
    EXPECT_THAT(group, ThrowsMessage<std::logic_error>(HasSubstr("five-team divisions")));
    teams[0]->leagueGroup = teams[29]->leagueGroup;
    EXPECT_THAT(group, ThrowsMessage<std::logic_error>(HasSubstr("two 15-team leagues")));
    teams.pop_back();
    EXPECT_THAT(group, ThrowsMessage<std::logic_error>(HasSubstr("30 teams")));
    EXPECT_THROW(CircleRounds(ClubRange(1, 5), 3), std::logic_error);
}

}  // namespace
}  // namespace LeagueScheduleService
