/*
 * Drives the league's ranking tables through the lobby's own screens: the cards on the home page,
 * the player and team pop-ups, and the article on the regular-season title. The tests write a
 * record or a club into the store first and then read the texts on screen, so the expected leader
 * is known in advance. The last test plays one day at a time until the season history names a
 * champion, checking the table after each day and the article at the end.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "lobby/news/article_popup.h"
#include "lobby/records/ranking_views.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/pages.h"
#include "office/news/news_archive.h"
#include "office/statistics/standings.h"
#include "season/competition/history.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::ElementsAre;

/// A row of the team table as the player reads it.
struct ShownStanding {
    std::string rank;
    std::string club;
    std::string winningPercentage;
};

class RankingsTest : public LobbyTest {
protected:
    void OpenHomeInApril(std::string_view leagueId = "KBO") {
        OpenLobby(leagueId);
        PlayUntil(DateTime(2026, 4, 15));
        screen.Click("Home");
    }

    // The button is a sibling of the named view, not a child, so the search goes up to their
    // shared parent. This picks the button of that card and of no other.
    void ClickMoreBeside(std::string_view view) {
        screen.Click(screen.Find(view).Parent().Child("MoreButton"));
    }
    ui::Node FirstRow(std::string_view within) const {
        return screen.Find(within).Find("HomeTableRow");
    }

    /// The rows of the table's pop-up, which it closes again.
    std::vector<ShownStanding> ShownStandings() {
        OpenTeamRankingModal();
        // The texts are copied out before the pop-up is closed, so the result does not depend on
        // its nodes. Cell 6 is the winning percentage, and at() throws if a row has fewer than
        // seven cells.
        std::vector<ShownStanding> rows =
            Map(screen.Find("RankingModal").FindAll("HomeTableRow"), [&](auto row) {
                const std::vector<std::string> cells = screen.Texts(row);
                return ShownStanding{cells.at(0), cells.at(1), cells.at(6)};
            });
        screen.Click("닫기");
        return rows;
    }
};

TEST_F(RankingsTest, HomeCardFollowsTheCategoryChosenInThePopup) {
    OpenHomeInApril();
    const PlayerRef scorer =
        FirstWhere(GetPlayers(), [](const PlayerRef& player) { return !player->IsPitcher(); });
    // Nobody scores 99 runs by mid-April, so this player must be in the first row.
    SeasonSimulationStore::GetPlayerRecord(scorer->id)->runs = 99;
    // Without a club his team cell must read FA, and further down it must not be a button, as
    // there is no team page for it to open.
    scorer->team_id = 0;
    scorer->roster_level = RosterLevels::kFreeAgent;
    const std::string name = fmt::format("{}({})", scorer->name, scorer->position);

    screen.Click("홈런");
    // The last header names the category the card is ranked by, so back() is enough to tell which
    // one is chosen.
    EXPECT_EQ(screen.Texts(screen.Find("HitterRankingView").Find("HomeTableHeader")).back(),
              "홈런");
    ExpectLooksRight("rankings_home");
    ClickMoreBeside("HitterRankingView");
    screen.Click("득점");
    EXPECT_THAT(screen.Texts(FirstRow("RankingModal")), ElementsAre("1", name, "FA", "99"));
    EXPECT_FALSE(FirstRow("RankingModal").FindAll("Cell")[2].IsButton());
    ExpectLooksRight("rankings_hitters");
    screen.Click("닫기");

    // Opening the home page again shows that the choice made in the pop-up was carried over to the
    // card.
    screen.Click("Home");
    EXPECT_EQ(screen.Texts(screen.Find("HitterRankingView").Find("HomeTableHeader")).back(),
              "득점");
    EXPECT_THAT(screen.Texts(FirstRow("HitterRankingView")), ElementsAre("1", name, "FA", "99"));

    ClickMoreBeside("HitterRankingView");
    // The last of the kinds switches the pop-up from hitters to pitchers. The home page must
    // follow this choice as well, not just the category.
    screen.Click(screen.Find("RankingKinds").Children().back());
    EXPECT_EQ(screen.Texts(screen.Find("RankingModal").Find("HomeTableHeader")).back(), "승");
    screen.Click("닫기");
    screen.Click("Home");
    EXPECT_TRUE(screen.Find("PitcherRankingView"));
}

TEST_F(RankingsTest, StandingsScrollToEveryClub) {
    OpenHomeInApril("MLB");
    OpenTeamRankingModal();
    ExpectLooksRight("rankings_standings");
    screen.Wheel("RankingRows", -60);
    screen.RunSeconds(1);
    const auto rows = screen.Find("RankingModal").FindAll("HomeTableRow");
    // Fewer rows than the league's 30 clubs means that some have no node at the moment. Finding
    // the last rank among them therefore shows that the list really scrolled down.
    EXPECT_LT(rows.size(), 30u);
    // The last club's rank, which clubs level with it share.
    const std::string lastRank = std::to_string(TeamRankNumbers(RankedTeamRecords()).back());
    EXPECT_THAT(Map(rows, [](ui::Node row) { return row.Find("Cell").Text(); }),
                testing::Contains(lastRank));
}

TEST_F(RankingsTest, RowsLeadToThePlayerAndHisClub) {
    OpenHomeInApril();
    const PlayerRef ace = FirstWhere(GetLeaguePlayers(), [](const PlayerRef& player) {
        return player->IsPitcher() && player->team_id == 4;
    });
    SeasonSimulationStore::GetPlayerRecord(ace->id)->wins = 20;
    // Column 1 is the player's name and column 2 his club. The pop-up is opened afresh on each
    // pass because following a link closes it.
    for (const auto& [column, page] :
         {std::pair(1, page_id::PlayerDetail(ace->id)), {2, page_id::ReadOnlyTeam(4)}}) {
        OpenPlayerRankingModal(true);
        screen.Click(FirstRow("RankingModal").FindAll("Cell")[column]);
        EXPECT_EQ(CurrentPageId(), page);
        EXPECT_FALSE(screen.Find("RankingModal"));
    }
}

TEST_F(RankingsTest, EveryDayTheTableShowsTheRateItIsOrderedByAndTheTitleArticleReadsIt) {
    OpenLobby();
    // Gives 0 both while 2026 has no history record and while that record names no champion, so
    // the loop below runs until the title is decided.
    const auto champion = [] {
        const Ref<SeasonHistoryRecord> season = Store::SeasonHistoryForYear(2026, false);
        return season ? season->regularSeasonChampionTeamId : 0;
    };
    int daysWithADraw = 0;
    // Declared outside the loop because the article is compared with the table of the day on which
    // the champion was named.
    std::vector<ShownStanding> table;
    while (champion() == 0) {
        PlayDay();
        table = ShownStandings();
        // Neighbouring rows can only be compared for the whole league if every club has a row, so
        // a short table stops the test here.
        ASSERT_EQ(Count(table), Store::LeagueTeamCount());
        for (int row = 1; row < Count(table); ++row) {
            const ShownStanding& above = table[row - 1];
            const ShownStanding& here = table[row];
            const std::string where = Store::Today().Format("yyyy-MM-dd ") + here.club;
            // The figures are compared as shown, after rounding. Neighbours may look equal, but a
            // lower row may not show a higher rate.
            EXPECT_LE(std::stod(here.winningPercentage), std::stod(above.winningPercentage))
                << where;
            if (here.rank == above.rank)
                EXPECT_EQ(here.winningPercentage, above.winningPercentage) << where;
        }
        // Draws add up over the season, so this counts the days on which the table holds at least
        // one, not the days on which one was played. Draws matter because they set the possible
        // rates apart: 10 wins, 5 draws and 5 losses give .667 without the draws and .500 with
        // them.
        if (Any(Store::TeamRecords(), [](const auto& club) { return club->draws > 0; }))
            ++daysWithADraw;
    }
    EXPECT_GT(daysWithADraw, 100) << "a season of the league plays its share of draws";

    screen.Click("Home");
    const ShownStanding* first =
        FindWhere(table, [&](const auto& row) { return row.club == GetTeamName(champion()); });
    ASSERT_TRUE(first);
    const NewsRef article = News().marketNewsInbox.Find(
        fmt::format("regular-champion-2026-{}-press-record", champion()));
    ASSERT_TRUE(article);
    // The line break after the figure makes the match exact at its end, so a longer number that
    // merely begins the same way would fail.
    EXPECT_THAT(article->body, testing::HasSubstr("승률 " + first->winningPercentage + "\n"));
    OpenNewsArticleModal(article);
    ExpectLooksRight("rankings_title_article");
}

}  // namespace
}  // namespace FreshLobbyRuntime
