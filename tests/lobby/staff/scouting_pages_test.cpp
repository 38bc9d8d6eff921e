/*
 * Follows a player of another club through the scouting pages, from search and scouting order to
 * the finished report, and checks the filters, the depth map and the contract list. The filter is
 * shared: what is typed or chosen in the player database also narrows the focus list, until it is
 * reset or a new career starts. The tests alter players in the store directly and then open a page
 * to read its columns.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/scouting/contracts_page.h"
#include "lobby/staff/staff_pages.h"
#include "office/day/vacation.h"
#include "office/offers/offer_inbox.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/player_lookups.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/save/support/career_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class ScoutingPagesTest : public LobbyTest {
protected:
    // The first player of club 2 gets a name of his own, so that a search for it finds exactly one
    // row. The reference is shared with the store, so later changes to it show on the pages.
    ScoutingPagesTest() {
        OpenLobby();
        rival = FrontOfficeDataAccess::ViewTeamPlayers(2).front();
        rival->name = "독고탁";
    }

    void OpenScouting(const char* card) {
        screen.Click("스카우트");
        screen.Click(card);
    }

    void SearchFor(std::string_view name) {
        OpenScouting("선수 데이터베이스");
        screen.Fill("SearchInput", name);
        screen.Click("검색");
    }

    /// The texts of one column of the rows in sight.
    std::vector<std::string> Column(int column) const {
        // A column is the index among the children of a row, counted from 0, and every row must
        // have that many. Only the content area is searched, so the rows of a pop-up are left out.
        return Map(ContentRoot().FindAll("Stripe"),
                   [=](ui::Node row) { return row.Children()[column].PlainText(); });
    }

    PlayerRef rival;
};

TEST_F(ScoutingPagesTest, APlayerIsFoundScoutedAndGraded) {
    screen.Click("스카우트");
    ExpectLooksRight("scout_dashboard_new");
    // Part of the name is enough to find him.
    SearchFor("독고");
    EXPECT_THAT(Column(1), ElementsAre("독고탁"));
    screen.Click("독고탁");
    EXPECT_TRUE(screen.Find("ScoutRequired"));
    screen.Click("ProposalMenu");
    screen.Click(screen.Find("ProposalOption"));
    screen.Click("확인");

    OpenScouting("영입 집중");
    EXPECT_TRUE(screen.Shows("스카우트중 "));
    EXPECT_TRUE(screen.Shows("이름 독고"));
    // His abilities stay hidden while the scouting is under way and appear with the report.
    EXPECT_FALSE(ContentRoot().Find("AbilityDots"));

    // Two weeks are enough for the report to arrive. Its existence is asserted because its grade,
    // title and scout are read below.
    RunVacationInstant({.target = SeasonSimulationStore::Today().AddDays(14)});
    const Ref<ScoutReport> report = ScoutReportFor(rival->id);
    ASSERT_TRUE(report);
    OpenScouting("영입 집중");
    EXPECT_THAT(Column(0), ElementsAre("스카우트 완료 " + report->grade));
    EXPECT_TRUE(ContentRoot().Find("AbilityDots"));
    ExpectLooksRight("scout_focus");

    screen.Click("스카우트");
    ExpectLooksRight("scout_dashboard");
    screen.Click(report->title);
    EXPECT_THAT(screen.Texts("ScoutFocusTable"),
                IsSupersetOf({rival->name, report->grade, report->scoutName}));
    ExpectLooksRight("scout_feedback");
    screen.Click("독고탁");
    EXPECT_FALSE(screen.Find("ScoutRequired"));
    // Once he is scouted, his page gives the exact figure for speed.
    EXPECT_THAT(screen.Texts(screen.Find("주력").Parent()),
                testing::Contains(std::to_string(rival->stats.speed)));
}

TEST_F(ScoutingPagesTest, TheListFollowsThePopUpOnlyOnceItIsApplied) {
    OpenScouting("선수 데이터베이스");
    ExpectLooksRight("scout_database");
    // Kept to show that choices made in the open pop-up leave the list behind it unchanged until
    // they are applied.
    const auto unfiltered = Column(1);
    screen.Click("필터");
    screen.Click(screen.Find("ScoutPositionField").Children()[1]);
    screen.Click("2칸 이상");
    screen.Fill("ModalAgeMax", "25");
    ExpectLooksRight("scout_filters");
    EXPECT_EQ(Column(1), unfiltered);

    screen.Click("적용");
    EXPECT_FALSE(screen.Find("ScoutFilterModal"));
    // Each also holds for an empty list. Reading the first row below is what makes sure that there
    // are rows.
    EXPECT_THAT(Column(3), testing::Each("C"));
    screen.Click("나이");
    EXPECT_TRUE(screen.Shows("나이 ▼"));
    // The order is descending, so the oldest comes first, and the filter lets nobody over 25
    // through.
    EXPECT_EQ(Column(4).at(0), "25");

    OpenScouting("영입 집중");
    // The age has no lower bound, so only the upper one is written after the dash.
    EXPECT_TRUE(screen.Shows("포지션 C / 나이 -25 / 수행능력 2칸 이상"));
    screen.Click("필터");
    // The reset takes effect without a press on 적용, and the user stays on the page from which the
    // pop-up was opened.
    screen.Click("초기화");
    EXPECT_EQ(CurrentPageId(), page_id::kScoutFocus);
    EXPECT_TRUE(screen.Shows("전체 조건"));
}

TEST_F(ScoutingPagesTest, TypedTextIsDrawnLiterallyAndEndsWithTheCareer) {
    SearchFor("<size=90>x");
    OpenScouting("영입 집중");
    EXPECT_EQ(ContentRoot().Find("SectionSub").PlainText(), "이름 <size=90>x");

    // A new career in the same run must not inherit the search of the last one.
    StartCareer();
    OpenScouting("영입 집중");
    EXPECT_TRUE(screen.Shows("전체 조건"));
}

TEST_F(ScoutingPagesTest, AFreeAgentShowsNoClubAndAFailedOfferReadsAsRefused) {
    rival->team_id = 0;
    rival->roster_level = RosterLevels::kFreeAgent;
    // The status stands for one particular reason for failure, but the list shows the plain word
    // for refused.
    PersistPendingOffer({.id = "offer",
                         .kind = offer_kind::kContract,
                         .targetPlayerId = rival->id,
                         .fromTeamId = 1,
                         .status = offer_status::kOverForeignLimit});
    SearchFor("독고탁");
    EXPECT_THAT(Column(2), ElementsAre("FA"));
    OpenScouting("영입 집중");
    EXPECT_THAT(Column(0), ElementsAre("거절"));
    EXPECT_THAT(Column(2), ElementsAre("FA"));
}

TEST_F(ScoutingPagesTest, TheDepthMapShowsAnUncoveredPosition) {
    for (const PlayerRef& player : GetPlayers()) {
        // Everyone able to catch is moved down, not just those listed as catchers, since any of
        // them would count as cover.
        if (player->CanPlayPosition("C")) player->roster_level = RosterLevels::kSecondTeam;
    }
    OpenScouting("선수층");
    EXPECT_THAT(screen.Texts("Depth_C"), ElementsAre("C (0명)", "가용 선수 없음"));
    ExpectLooksRight("scout_depth_map");

    const ui::Node shortstop = screen.Find("Depth_SS").Find("Name");
    const std::string name = shortstop.Text();
    screen.Click(shortstop);
    // A player's page id is a fixed base plus his own id, so taking away the id for player 0
    // leaves the id of the player shown.
    EXPECT_EQ(PlayerById(CurrentPageId() - page_id::PlayerDetail(0))->name, name);
}

TEST_F(ScoutingPagesTest, TheContractsThatEndFirstComeFirst) {
    const RefList<PlayerData> squad = GetPlayers();
    // All contracts are set to the same later year, so the one changed next is the only one about
    // to end and must come first.
    for (const PlayerRef& player : squad) player->contract_until_year = 2028;
    squad[9]->contract_until_year = 2026;
    ShowScoutContracts();
    ExpectLooksRight("scout_contracts");
    EXPECT_EQ(Column(0).at(0), squad[9]->name);
    EXPECT_TRUE(screen.Shows("만료 임박 1명"));

    BuildScoutContractPreview(ClearContent("", ""), squad);
    // The preview shows three rows, soonest first. 2028 is two years after 2026, so 9 months left
    // becomes 2 years and 9 months.
    EXPECT_THAT(Map(ContentRoot().FindAll("Right"), &ui::Node::PlainText),
                ElementsAre("9개월 남음", "2년 9개월", "2년 9개월"));
}

}  // namespace
}  // namespace FreshLobbyRuntime
