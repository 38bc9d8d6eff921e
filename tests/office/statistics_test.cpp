/*
 * Checks the statistics screens against figures worked out by hand: rates and WAR, title boards,
 * standings, recent form and the running list of a season's games. Players' lines and clubs'
 * records are written straight into the season store, while form and game lists come from added
 * results. The functions under test read that shared store, so a check sees all that was set
 * before it.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/lists.h"
#include "office/statistics/club_seasons.h"
#include "office/statistics/leader_boards.h"
#include "office/statistics/rate_statistics.h"
#include "office/statistics/standings.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"
#include "season/competition/history.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/lookups/player_lookups.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;

// Puts finished lines and records into a bare season without playing games. Both helpers replace
// the stored record whole, so a figure left out of the braces does not keep its earlier value.
class Statistics : public BareSeasonTest {
protected:
    PlayerRef WithLine(int teamId, std::string_view position, PlayerSeasonRecord line,
                       int rating = 55) {
        PlayerRef player = Sign(teamId, position, rating);
        // The line is a copy, so the same one can serve several players, each stamped with his own
        // id.
        line.playerId = player->id;
        *SeasonSimulationStore::GetPlayerRecord(player->id) = line;
        return player;
    }

    static void SetRecord(const TeamSeasonRecord& record) {
        *SeasonSimulationStore::GetTeamRecord(record.teamId) = record;
    }
};

TEST_F(Statistics, OpsAndWarMatchWorkedExamples) {
    EXPECT_EQ(OpsText({.atBats = 10, .hits = 3, .doubles = 1, .homeRuns = 1, .walks = 2}), "1.117");
    EXPECT_EQ(OpsText({.atBats = 40, .hits = 11, .doubles = 3, .homeRuns = 2, .walks = 5}), ".855");
    // Walks alone would give an on-base figure of 1.000, but without an at-bat there is no
    // slugging to add, and the text stays at .000.
    EXPECT_EQ(OpsText({.walks = 5}), ".000");

    const PlayerRef shortstop = WithLine(1, "SS",
                                         {.atBats = 600,
                                          .hits = 180,
                                          .doubles = 30,
                                          .triples = 5,
                                          .homeRuns = 20,
                                          .steals = 10,
                                          .caughtStealing = 5,
                                          .walks = 50},
                                         75);
    // The league's average is passed in, so this value does not depend on who else has batted.
    EXPECT_NEAR(HitterWarValue(*shortstop, 0.320f), 5.025f, 0.001f);
    const PlayerSeasonRecord pitching{
        .outsPitched = 540, .strikeouts = 150, .walks = 40, .homeRunsAllowed = 15, .hitByPitch = 5};
    const PlayerRef starter = WithLine(1, "SP", pitching);
    EXPECT_NEAR(PitcherWarValue(*starter, 1.25f), 4.147f, 0.001f);
    // The same 180 innings are worth 0.18 less to a reliever than to a starter.
    EXPECT_NEAR(PitcherWarValue(*WithLine(1, "RP", pitching), 1.25f), 3.967f, 0.001f);
    EXPECT_NEAR(LeagueWoba(), 0.35338f, 0.0001f);
    // Each pitcher has (13 × 15 + 3 × (40 + 5) - 2 × 150) / 180 = 30/180 = 0.1667, and two equal
    // lines leave the league there too.
    EXPECT_NEAR(LeaguePitcherFipComponent(), 0.1667f, 0.0001f);
    // Boards take the league's figures from the lines they hold, and only when those are the
    // whole league's.
    const SeasonLines league = SeasonLines::OfLeague();
    // One of these holds no pitching and the other no batting, so a figure taken from them alone
    // could not match the league's.
    const SeasonLines shortstopOnly({shortstop});
    const SeasonLines starterOnly({starter});
    for (const SeasonLines* lines : {&league, &shortstopOnly, &starterOnly}) {
        EXPECT_EQ(LeagueWoba(*lines), LeagueWoba());
        EXPECT_EQ(LeaguePitcherFipComponent(*lines), LeaguePitcherFipComponent());
    }
}

TEST_F(Statistics, TitlesAskForPlayingTimeAlsoOfAPlayerWithoutAClub) {
    // Ten games played set the playing time that club 1's players need.
    SetRecord({.teamId = 1, .wins = 10});
    const PlayerRef short30 = WithLine(1, "C", {.atBats = 30, .hits = 15});
    const PlayerRef released = WithLine(0, "C", {.atBats = 4, .hits = 4});
    WithLine(0, "SP", {.outsPitched = 3});
    WithLine(1, "SP", {.outsPitched = 29});
    // Nobody has enough playing time yet. The batting board then lists those who fall short, by
    // average, while the ERA board stays empty.
    EXPECT_THAT(RankedHittersBy(GetLeaguePlayers(), "AVG"), ElementsAre(released, short30));
    EXPECT_THAT(RankedPitchersBy(GetLeaguePlayers(), "ERA"), ElementsAre());

    // The walk makes 31 plate appearances, enough for ten games where 30 were not. His .100 now
    // stands alone, and the released player's 1.000 is gone.
    const PlayerRef qualified = WithLine(1, "C", {.atBats = 30, .hits = 3, .walks = 1});
    // Thirty outs are one inning for each of the ten games; the pitcher with 29 stays off the
    // board.
    const PlayerRef ace = WithLine(1, "SP", {.outsPitched = 30, .earnedRuns = 9});
    EXPECT_THAT(RankedHittersBy(GetLeaguePlayers(), "AVG"), ElementsAre(qualified));
    EXPECT_THAT(RankedPitchersBy(GetLeaguePlayers(), "ERA"), ElementsAre(ace));
}

TEST_F(Statistics, TheTableShowsTheRateThatRanksItAndSeedsThePostseason) {
    // Draws are left out: club 1 (5-2-3) stands level with club 4 (5-0-3) at .625, and counted as
    // half a win they would put it at .600, level with club 2 instead.
    SetRecord({.teamId = 1, .wins = 5, .draws = 2, .losses = 3, .runsFor = 40, .runsAgainst = 30});
    SetRecord({.teamId = 2, .wins = 6, .losses = 4});
    SetRecord({.teamId = 3, .wins = 7, .losses = 3});
    SetRecord({.teamId = 4, .wins = 5, .losses = 3, .runsFor = 30, .runsAgainst = 30});
    const auto ranked = Take(RankedTeamRecords(), 5);
    // Clubs 1 and 4 are level at .625, and the runs put club 1 first: 40-30 against 30-30.
    EXPECT_THAT(Map(Take(ranked, 4), &TeamSeasonRecord::teamId), ElementsAre(3, 1, 4, 2));
    EXPECT_EQ(Take(Map(SeasonSimulationStore::BuildRegularSeasonSnapshot(2026),
                       &TeamSeasonSnapshot::teamId),
                   4),
              Map(Take(ranked, 4), &TeamSeasonRecord::teamId));
    // Level clubs share a number although the table lists one above the other, and the next number
    // is skipped: two clubs at 2, then 4.
    EXPECT_THAT(TeamRankNumbers(ranked), ElementsAre(1, 2, 2, 4, 5));
    EXPECT_THAT(Map(Take(ranked, 4),
                    [](const auto& club) { return SeasonSimulationStore::WinPctText(*club); }),
                ElementsAre(".700", ".625", ".625", ".600"));
    // Half the sum of the differences in wins and losses: 7-3 against 5-3 gives (2 + 0) / 2 = 1.0.
    EXPECT_EQ(TeamGamesBackText(*ranked[0], *ranked[1]), "1.0");

    // Unbeaten clubs share first place whatever their draws, and both read 1.000.
    SetRecord({.teamId = 5, .wins = 2});
    SetRecord({.teamId = 6, .wins = 1, .draws = 1});
    const auto unbeaten = Take(RankedTeamRecords(), 2);
    EXPECT_THAT(Map(unbeaten, &TeamSeasonRecord::teamId), ElementsAre(5, 6));
    EXPECT_THAT(TeamRankNumbers(unbeaten), ElementsAre(1, 1));
    EXPECT_EQ(SeasonSimulationStore::WinPctText(*unbeaten[1]), "1.000");
}

TEST_F(Statistics, AWinningPercentageIsCutOffAndLeavesDrawsOut) {
    // Wins, draws, losses. Cut off rather than rounded, 2/3 reads .666 and 84/142 = .5915 reads
    // .591. With draws alone there is nothing to divide by, and the text is .000.
    const std::vector<std::tuple<int, int, int, std::string>> cases = {
        {0, 0, 0, ".000"}, {0, 3, 0, ".000"},   {0, 0, 4, ".000"},   {17, 0, 0, "1.000"},
        {2, 0, 1, ".666"}, {70, 4, 70, ".500"}, {84, 2, 58, ".591"}, {11, 2, 4, ".733"},
    };
    for (const auto& [wins, draws, losses, shown] : cases) {
        const TeamSeasonRecord club{.teamId = 1, .wins = wins, .draws = draws, .losses = losses};
        EXPECT_EQ(SeasonSimulationStore::WinPctText(club), shown)
            << wins << "-" << draws << "-" << losses;
    }
}

TEST_F(Statistics, AWinterLeaguesFormSurvivesNewYear) {
    UseLeague("LIDOM");
    // Club 1 loses this one at home, wins the next away and wins again in January, so its two
    // straight wins span the turn of the year.
    AddResult({2026, 12, 29}, 1, 2, 0, 1);
    AddResult({2026, 12, 30}, 2, 1, 0, 1);
    AddResult({2027, 1, 2}, 1, 2, 5, 1);
    // Brings the calendar to the day after the last game.
    SkipDays(DaysBetween({2026, 3, 20}, {2027, 1, 3}));
    EXPECT_EQ(TeamLastTenText(1), "2승-0무-1패");
    EXPECT_EQ(TeamStreakText(1), "2승");
    EXPECT_EQ(TeamStreakText(3), "-");
}

TEST_F(Statistics, TheRunningSeasonKeepsTheOrderOfTheSeasonsOwnSort) {
    // Each step adds results and then compares every club: games of later days, a double-header
    // of both sides, a result dated among those known, and one of another season.
    const DateTime first(2026, 6, 2);
    const std::vector<std::vector<std::tuple<int, int, int>>> steps = {
        {{0, 1, 2}, {1, 3, 1}},
        {{2, 2, 1}, {2, 1, 3}, {2, 3, 1}},
        {{1, 2, 3}, {3, 1, 2}},
        {{-400, 1, 2}, {4, 3, 2}},
    };
    for (const auto& step : steps) {
        for (const auto& [day, home, away] : step) AddResult(first.AddDays(day), home, away, 3, 2);
        for (int teamId = 1; teamId <= 3; ++teamId) {
            // Compared after every step and not just at the end, so the running list has been read
            // before later results arrive and has to take them in, even one that belongs in its
            // middle.
            EXPECT_EQ(RunningSeasonGames(teamId),
                      SeasonSimulationStore::TeamGameResultsForSeason(
                          teamId, SeasonSimulationStore::CurrentSeasonYear()));
        }
    }
    // Two games from the first step, three from the second and one from the third; the game 400
    // days earlier belongs to another season.
    EXPECT_EQ(RunningSeasonGames(1).size(), 6u);
}

}  // namespace
}  // namespace FreshLobbyRuntime
