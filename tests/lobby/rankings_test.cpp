#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "lobby/records/ranking_views.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/pages.h"
#include "season/competition/player_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;

class RankingsTest : public LobbyTest {
protected:
    void OpenHomeInApril(std::string_view leagueId = "KBO") {
        OpenLobby(leagueId);
        PlayUntil(DateTime(2026, 4, 15));
        screen.Click("Home");
    }

    void ClickMoreBeside(std::string_view view) {
        screen.Click(screen.Find(view).Parent().Child("MoreButton"));
    }
    ui::Node FirstRow(std::string_view within) const {
        return screen.Find(within).Find("HomeTableRow");
    }
};

TEST_F(RankingsTest, HomeCardFollowsTheCategoryChosenInThePopup) {
    OpenHomeInApril();
    const PlayerRef scorer =
        FirstWhere(GetPlayers(), [](const PlayerRef& player) { return !player->IsPitcher(); });
    SeasonSimulationStore::GetPlayerRecord(scorer->id)->runs = 99;
    scorer->team_id = 0;
    scorer->roster_level = RosterLevels::kFreeAgent;
    const std::string name = fmt::format("{}({})", scorer->name, scorer->position);

    screen.Click("홈런");
    EXPECT_EQ(screen.Texts(screen.Find("HitterRankingView").Find("HomeTableHeader")).back(),
              "홈런");
    ExpectLooksRight("rankings_home");
    ClickMoreBeside("HitterRankingView");
    screen.Click("득점");
    EXPECT_THAT(screen.Texts(FirstRow("RankingModal")), ElementsAre("1", name, "FA", "99"));
    EXPECT_FALSE(FirstRow("RankingModal").FindAll("Cell")[2].IsButton());
    ExpectLooksRight("rankings_hitters");
    screen.Click("닫기");

    screen.Click("Home");
    EXPECT_EQ(screen.Texts(screen.Find("HitterRankingView").Find("HomeTableHeader")).back(),
              "득점");
    EXPECT_THAT(screen.Texts(FirstRow("HitterRankingView")), ElementsAre("1", name, "FA", "99"));

    ClickMoreBeside("HitterRankingView");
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
    EXPECT_LT(rows.size(), 30u);
    EXPECT_THAT(Map(rows, [](ui::Node row) { return row.Find("Cell").Text(); }),
                testing::Contains("30"));
}

TEST_F(RankingsTest, RowsLeadToThePlayerAndHisClub) {
    OpenHomeInApril();
    const PlayerRef ace = FirstWhere(GetLeaguePlayers(), [](const PlayerRef& player) {
        return player->IsPitcher() && player->team_id == 4;
    });
    SeasonSimulationStore::GetPlayerRecord(ace->id)->wins = 20;
    for (const auto& [column, page] :
         {std::pair(1, page_id::PlayerDetail(ace->id)), {2, page_id::ReadOnlyTeam(4)}}) {
        OpenPlayerRankingModal(true);
        screen.Click(FirstRow("RankingModal").FindAll("Cell")[column]);
        EXPECT_EQ(CurrentPageId(), page);
        EXPECT_FALSE(screen.Find("RankingModal"));
    }
}

}  // namespace
}  // namespace FreshLobbyRuntime
