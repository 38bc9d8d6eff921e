/*
 * Checks the season calendar against fixed dates and against rules that must hold for whole
 * seasons. A date leads to a game index, the index leads to the day's pairings, and series labels
 * and jump targets are checked on top of them. The lookups answer for the league in use, and jumps
 * start from the current date, so UseLeague and SetCurrentDate change what later checks in the
 * same test see.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "season/calendar/korean_series_slots.h"
#include "season/calendar/pairings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/league.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Season = SeasonSimulationStore;
namespace Lobby = FreshLobbyRuntime;

using CalendarTest = BareSeasonTest;

TEST_F(CalendarTest, TheKoreanSeasonOf2026) {
    EXPECT_EQ(Season::RegularSeasonOpeningDay(2026), DateTime(2026, 3, 27));
    EXPECT_EQ(Season::RegularSeasonOpeningDay(2028), DateTime(2028, 3, 31));
    EXPECT_EQ(Season::RegularSeasonEndDate(2026), DateTime(2026, 9, 16));
    EXPECT_EQ(Season::DraftPoolDate(2026), DateTime(2026, 9, 10));
    EXPECT_EQ(Season::SeasonEndDate(2026), DateTime(2026, 10, 17));
    EXPECT_TRUE(Season::IsAllStarBreakDate(DateTime(2026, 7, 22, 18)));
    EXPECT_FALSE(Season::IsRegularSeasonGameDate(DateTime(2026, 7, 22)));
    EXPECT_TRUE(Season::IsExhibitionDate(DateTime(2026, 3, 19, 18)));
    EXPECT_FALSE(Season::IsExhibitionDate(DateTime(2026, 3, 16)));

    // A day without a game keeps the index of the game before it: Sunday March 29 is game 2, so
    // Monday the 30th still gives 2 and the 31st gives 3. Days before the opener give 0, and days
    // after the last game stay at 143.
    const struct {
        int month, day, index;
    } indexes[] = {{3, 20, 0},  {3, 28, 1},  {3, 30, 2},   {3, 31, 3},
                   {7, 20, 95}, {7, 23, 96}, {9, 16, 143}, {12, 31, 143}};
    for (const auto [month, day, index] : indexes) {
        EXPECT_EQ(Season::GameIndexForDate(DateTime(2026, month, day, 18)), index)
            << month << "/" << day;
    }

    using Games = std::vector<GamePairing>;
    EXPECT_EQ(Lobby::ScheduledPairingsForGameIndex(0),
              (Games{{1, 10}, {9, 2}, {3, 8}, {7, 4}, {5, 6}}));
    EXPECT_EQ(Lobby::ScheduledPairingsForGameIndex(3),
              (Games{{9, 1}, {10, 8}, {7, 2}, {3, 6}, {5, 4}}));
    // The pairs of game 0 come back here with home and away exchanged, {1, 10} as {10, 1}; the
    // first number is the home club.
    EXPECT_EQ(Lobby::ScheduledPairingsForGameIndex(27),
              (Games{{10, 1}, {2, 9}, {8, 3}, {4, 7}, {6, 5}}));
    // An index past the end is held at the last game, 143.
    EXPECT_EQ(Lobby::ScheduledPairingsForGameIndex(500), Lobby::ScheduledPairingsForGameIndex(143));
    EXPECT_EQ(Lobby::ScheduledPairingForTeam(11, 0), (GamePairing{10, 2}));
}

TEST_F(CalendarTest, EveryKoreanClubHostsEveryOtherEightTimesAndNeverOnAMonday) {
    for (int year = 2026; year < 2040; ++year) {
        std::map<std::pair<int, int>, int> hosted;
        int gameDays = 0;
        for (DateTime day(year, 1, 1); day.Year() == year; day = day.AddDays(1)) {
            if (!Season::IsRegularSeasonGameDate(day)) continue;
            EXPECT_NE(day.DayOfWeek(), Weekday::Monday);
            // The loop's own count serves as the index for the pairings below, so a mismatch ends
            // the test at once.
            ASSERT_EQ(Season::GameIndexForDate(day), gameDays);
            for (const GamePairing game : Lobby::ScheduledPairingsForGameIndex(gameDays++, year))
                ++hosted[{game.homeTeamId, game.awayTeamId}];
        }
        EXPECT_EQ(gameDays, 144);
        // Ten clubs make 10 x 9 = 90 ordered pairs of host and guest, and 144 days of five games
        // make 720 = 90 x 8.
        EXPECT_EQ(hosted.size(), 90u);
        for (const auto& [clubs, games] : hosted) EXPECT_EQ(games, 8) << year;
    }
}

TEST_F(CalendarTest, AShorterSeasonCutsTheLastSeries) {
    const std::vector<SeriesSlot> slots = Season::BuildRegularSeasonSeriesSlots(2026, 7);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots.back().length, 1);
}

TEST_F(CalendarTest, SeriesLabelsFollowEachLeaguesOwnSeries) {
    EXPECT_EQ(Lobby::RegularSeasonSeriesLabel(1, 96), "2연전 1차전");
    EXPECT_EQ(Lobby::RegularSeasonSeriesBrief(1, 4), "구단9전 3연전 2차전 / 원정 / 구장9");

    UseLeague("NPB");
    // Finds a series as a run of games against one opponent, then expects its last game to be
    // numbered like its length. The bound on first + length keeps the search from asking for a
    // game after the season.
    for (int first = 0, length = 0; first < Season::RegularSeasonGames(); first += length) {
        const int opponent = Lobby::ScheduledOpponentId(3, first);
        for (length = 1; first + length < Season::RegularSeasonGames() &&
                         Lobby::ScheduledOpponentId(3, first + length) == opponent;)
            ++length;
        EXPECT_EQ(Lobby::RegularSeasonSeriesLabel(3, first + length - 1),
                  fmt::format("{0}연전 {0}차전", length));
    }
}

TEST_F(CalendarTest, GameDatesAreCountedOverRestDaysAndWinters) {
    EXPECT_EQ(Lobby::ScheduleGameDate(DateTime(2026, 3, 20), 0), DateTime(2026, 3, 27));
    // The given day counts as game 0, whatever the hour: the 28th is 0, the 29th is 1, Monday is
    // passed over and the 31st is 2.
    EXPECT_EQ(Lobby::ScheduleGameDate(DateTime(2026, 3, 28, 9), 2), DateTime(2026, 3, 31));
    EXPECT_EQ(Lobby::ScheduleGameDate(DateTime(2026, 9, 16), 1), DateTime(2027, 3, 26));
}

TEST_F(CalendarTest, AJumpStopsAtTheNextDayThatMatters) {
    const auto targetFrom = [](DateTime today) {
        Season::SetCurrentDate(today);
        return Season::NextGameDayTarget();
    };
    EXPECT_EQ(targetFrom({2026, 3, 23}), DateTime(2026, 3, 27));
    EXPECT_EQ(targetFrom({2026, 7, 16}), DateTime(2026, 7, 23));
    EXPECT_EQ(targetFrom({2026, 9, 25}), DateTime(2026, 9, 26));
    // November 1 lies after the postseason, and the jump is seven days.
    EXPECT_EQ(targetFrom({2026, 11, 1}), DateTime(2026, 11, 8));

    UseLeague("LIDOM");
    EXPECT_EQ(targetFrom({2026, 10, 12}), Season::RegularSeasonOpeningDay(2026));
}

TEST_F(CalendarTest, TheBreakRunsFromTheLastPostseasonDayToTheNextOpener) {
    const struct {
        const char* league;
        DateTime date;
        bool between;
    } days[] = {{"KBO", {2026, 3, 26}, true},    {"KBO", {2026, 3, 27, 18}, false},
                {"KBO", {2026, 10, 17}, false},  {"KBO", {2026, 10, 18}, true},
                {"KBO", {2027, 1, 1}, true},     {"LIDOM", {2026, 12, 1}, false},
                {"LIDOM", {2027, 1, 10}, false}, {"LIDOM", {2027, 7, 1}, true},
                {"LIDOM", {2027, 10, 14}, true}, {"LIDOM", {2027, 10, 15}, false}};
    for (const auto& [league, date, between] : days) {
        UseLeague(league);
        EXPECT_EQ(Season::IsBetweenSeasons(date), between)
            << league << " " << date.Format("yyyy-MM-dd");
    }
    // The last case of the table left LIDOM in use, so this season ends in the following January.
    EXPECT_EQ(Season::SeasonEndDate(2026).Date(), DateTime(2027, 1, 22));
}

}  // namespace
