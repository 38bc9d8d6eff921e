/*
 * Plays postseason series from the regular season's seeds up to the final and checks winners,
 * calendar, rotation, history and headlines. A recorded game updates the shared state of its
 * series, the winner takes a place in the next matchup, and the calendar changes with those
 * states. Rounds therefore have to be played in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/history.h"
#include "season/competition/postseason.h"
#include "season/competition/team_records.h"
#include "season/competition/titles.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Season = SeasonSimulationStore;
namespace Lobby = FreshLobbyRuntime;

class PostseasonTest : public BareSeasonTest {
protected:
    /// Plays games of a series: H is a win of the higher seed, L of the lower, D a draw.
    static void Play(std::string_view seriesKey, std::string_view outcomes) {
        // The call to value() throws when the matchup has no clubs yet, so the series that decides
        // them must be played first.
        const PostseasonSeeds clubs = Lobby::PostseasonMatchup(seriesKey).value();
        for (const char outcome : outcomes) {
            // Read again for every game, since the count moves on with the recorded scores. Before
            // the first game there is no state and the number is 1.
            const auto series = Season::GetPostseasonSeriesState(seriesKey);
            const LivePostseasonGame game = {std::string(seriesKey),
                                             "",
                                             series ? series->completedGames + 1 : 1,
                                             clubs.lowSeedTeamId,
                                             clubs.highSeedTeamId,
                                             clubs.highSeedTeamId,
                                             clubs.lowSeedTeamId};
            // The first score belongs to the lower seed: L gives 1-0, H gives 0-1 and D gives 0-0.
            Season::RecordPostseasonScore(game, outcome == 'L', outcome == 'H');
            Season::RecordPostseasonScore(game, outcome == 'L',
                                          outcome == 'H');  // A repeat must not count.
        }
    }

    static std::string LabelAt(int offset) {
        return Lobby::PostseasonCalendarLabel(Season::PostseasonStartDate(2026).AddDays(offset));
    }
};

TEST_F(PostseasonTest, TheFourthSeedNeedsOneWinOrDrawAndTheFifthTwoWins) {
    // Winner 0 means undecided. In HLL the first game settles the series, and the two losses
    // recorded after it must not change the winner.
    const struct {
        const char* games;
        int winner;
    } cases[] = {{"H", 4}, {"D", 4}, {"LH", 4}, {"LD", 4}, {"LL", 5}, {"L", 0}, {"HLL", 4}};
    for (const auto [games, winner] : cases) {
        ResetSeason();
        Play("WC", games);
        EXPECT_EQ(Season::GetPostseasonSeriesState("WC")->winnerTeamId, winner) << games;
        EXPECT_EQ(Lobby::PostseasonMatchup("준PO").value_or(PostseasonSeeds{}).lowSeedTeamId,
                  winner);
    }
}

TEST_F(PostseasonTest, TheCalendarHidesUnneededGamesAndGrowsWithDraws) {
    const DateTime start = Season::PostseasonStartDate(2026);
    EXPECT_EQ(LabelAt(1), "와일드카드 2차전");
    EXPECT_EQ(LabelAt(10), "휴식일");
    EXPECT_EQ(LabelAt(27), "한국시리즈 7차전");
    EXPECT_EQ(LabelAt(28), "");
    // The regular season has not been played yet, so the calendar has labels for the postseason
    // but no game to show.
    EXPECT_FALSE(Lobby::IsVisiblePostseasonGameDate(start));

    FinishRegularSeason();
    SkipDays(4);
    EXPECT_EQ(Lobby::VisiblePostseasonGame(start), (PostseasonGame{"WC", 1}));
    Play("WC", "H");
    EXPECT_EQ(LabelAt(1), "");
    EXPECT_EQ(Lobby::PostseasonMatchupText(start.AddDays(3)), "구단4 vs 구단3");
    EXPECT_EQ(Lobby::PostseasonMatchupText(start.AddDays(6)), "구단3 vs 구단4");
    EXPECT_EQ(Lobby::PostseasonMatchupText(start.AddDays(11)), "");

    // Two wins, one loss and two draws leave the higher seed one win short of three after five
    // games, so a sixth is added. A draw in that one adds a seventh.
    Play("준PO", "HHLDD");
    EXPECT_EQ(LabelAt(10), "준플레이오프 6차전");
    Play("준PO", "D");
    EXPECT_EQ(LabelAt(10), "준플레이오프 6차전");
    EXPECT_EQ(LabelAt(11), "준플레이오프 7차전");
    EXPECT_EQ(Season::PostseasonScheduleExtensionDays(), 2);
    Play("준PO", "H");
    // The days of the extra games that were played still show them.
    EXPECT_EQ(LabelAt(10), "준플레이오프 6차전");
    EXPECT_EQ(LabelAt(11), "준플레이오프 7차전");
    // What follows the series moves by the two extra days: the rest day from 10 to 12, the last
    // game of the final from 27 to 29, and the season's end from October 17 to 19.
    EXPECT_EQ(LabelAt(12), "휴식일");
    EXPECT_EQ(LabelAt(13), "플레이오프 1차전");
    EXPECT_EQ(LabelAt(29), "한국시리즈 7차전");
    EXPECT_EQ(Season::SeasonEndDate(2026), DateTime(2026, 10, 19));
    EXPECT_EQ(Season::RecentSeasonMilestones(2).back()->title, "구단3, 플레이오프 진출");
}

TEST_F(PostseasonTest, AWinterLeagueFinishesItsPostseasonInTheNewYear) {
    UseLeague("LIDOM");
    Season::EnsureCurrentSeasonMilestones();
    EXPECT_TRUE(Season::SeasonHistory().empty());

    FinishRegularSeason();
    int finalGames = 0;
    // The end date is asked for again on every pass, and a day without a game still moves the
    // clock because continue runs SkipDays.
    for (; Season::Today() <= Season::SeasonEndDate(2026); SkipDays(1)) {
        const auto game = Lobby::VisiblePostseasonGame(Season::Today());
        if (!game) continue;
        Play(game->seriesKey, "H");
        if (game->seriesKey != "KS") continue;
        // The rotation starts again at 0 for the final. It is read before the day's result is
        // added, which moves it on by one.
        EXPECT_EQ(Season::RotationIndexForTeam(1), finalGames++);
        AddResult(Season::Today(), 1, 2, 1, 0);
    }

    ASSERT_EQ(Season::SeasonHistory().size(), 1u);
    const SeasonHistoryRecord& season = *Season::SeasonHistory().front();
    EXPECT_EQ(season.year, 2026);
    EXPECT_EQ(season.koreanSeriesChampionTeamId, 1);
    EXPECT_TRUE(season.koreanSeriesCompletedDateKey.starts_with("202701"));
    EXPECT_EQ(Season::RecentSeasonMilestones(1).front()->id, "integrated-title-2026-1");
    EXPECT_EQ(Season::TeamGameResultsForSeason(1, 2026).size(), 54u);
}

TEST_F(PostseasonTest, SeedsFreezeWithTheTitle) {
    // One win is enough to lead here, as the seeds follow the current table until the season is
    // finished.
    Season::ApplyTeamResult(7, 3, 0);
    EXPECT_EQ(Season::RegularSeasonSeedTeamIds(2026).front(), 7);

    ResetSeason();
    FinishRegularSeason();
    const std::vector<int> seeds = Season::RegularSeasonSeedTeamIds(2026);
    EXPECT_EQ(seeds, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Season::RecentSeasonMilestones(1).front()->body,
              "구단1이 2026시즌 정규리그 정상에 올랐습니다.\n정규시즌 144경기 144승 0무 0패, 승률 "
              "1.000\n득점 288 / 실점 144 / 득실차 144");

    // With the season finished, neither the emptied results nor 900 losses may move the seeds.
    Season::State().results.clear();
    Season::GetTeamRecord(1)->losses = 900;
    EXPECT_EQ(Season::RegularSeasonSeedTeamIds(2026), seeds);
}

TEST_F(PostseasonTest, ATitlesHeadlineKnowsTheClubsPast) {
    const auto winFinal = [](int year, int teamId) {
        Season::SetCurrentDate(DateTime(year, 10, 15));
        Season::RecordPostseasonSeriesMilestone("KS", teamId);
        return Season::RecentSeasonMilestones(1).front()->title;
    };
    // A regular season title is not a win of the final, so the one in 2027 is still the club's
    // first.
    Season::SeasonHistoryForYear(2026, true)->regularSeasonChampionTeamId = 2;
    EXPECT_EQ(winFinal(2027, 2), "구단2, 구단 역사상 첫 한국시리즈 우승");
    EXPECT_EQ(winFinal(2028, 2), "구단2, 한국시리즈 2년 연속 우승");
    EXPECT_EQ(winFinal(2031, 2), "구단2, 3년 만에 한국시리즈 우승");
    // The year 2031 already has its winner, so a second call leaves the earlier headline in place.
    EXPECT_EQ(winFinal(2031, 5), "구단2, 3년 만에 한국시리즈 우승");
}

}  // namespace
