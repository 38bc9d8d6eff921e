/*
 * Covers the club's roster, the player page and the sheets of other clubs, mostly through clicks.
 * The tests compare the shown texts with the player records and with the office functions that
 * make the same texts or lists. Several first change the season directly, by filling the first
 * team or letting days and years pass, and then show or refresh the page, because a page already
 * on screen would keep its old values. Actions on a player go through the menu of his page, so
 * that page has to be open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "career/day/day_cycle.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "data/records/overalls.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_editing.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/palette.h"
#include "lobby/shell/pages.h"
#include "lobby/team/player_table.h"
#include "lobby/team/roster/roster_page.h"
#include "lobby/team/team_pages.h"
#include "office/scouting/scout_requests.h"
#include "office/squad/comparison.h"
#include "office/squad/player_facts.h"
#include "office/squad/team_sheets.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/training_state.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using testing::HasSubstr;

class RosterTest : public LobbyTest {
protected:
    void Choose(const char* action) {
        screen.Click("제안");
        screen.Click(action);
    }
};

TEST_F(RosterTest, FiltersSortsAndHandsOverANumber) {
    OpenLobby();
    screen.Click("선수단");
    ExpectLooksRight("team_roster");
    const PlayerRef regular = RosterRows(RosterFilter::FirstTeam).front();
    const PlayerRef reserve = RosterRows(RosterFilter::SecondTeam).front();
    screen.Click("RosterFilterButton");
    screen.Click("2군");
    EXPECT_FALSE(screen.Shows(regular->name));

    const int number = regular->number;
    // The number cell is reached from the name: up to the row that holds both, then down to its
    // cell.
    screen.Click(screen.Find(reserve->name).Parent().Child("Cell"));
    ExpectLooksRight("team_numbers");
    // A number in use is listed with its holder's name. Choosing it takes it from him and leaves
    // him with 0, so no two players share it.
    screen.Click(fmt::format("{}. {}", number, regular->name));
    EXPECT_EQ(reserve->number, number);
    EXPECT_EQ(regular->number, 0);
    EXPECT_FALSE(screen.Find("NumberDropdown"));

    const RefList<PlayerData> reserves = RosterRows(RosterFilter::SecondTeam);
    // The fourth text of the first row is the age of the player at the top.
    const auto firstAge = [&] { return screen.Texts("Stripe").at(3); };
    // The first toggle puts the youngest on top, the second turns the order round.
    ToggleRosterSort(RosterSortKey::Age);
    EXPECT_EQ(firstAge(), std::to_string(MinBy(reserves, &PlayerData::age)->age));
    ToggleRosterSort(RosterSortKey::Age);
    EXPECT_EQ(firstAge(), std::to_string(MaxBy(reserves, &PlayerData::age)->age));
}

TEST_F(RosterTest, TheNumberListOfTheLowestRowStaysOnTheScreen) {
    OpenLobby();
    ShowRoster();
    // The last row is the hard case, as a list opening downwards from it would leave the screen.
    screen.Click(screen.Reveal(RosterRows(RosterFilter::All).back()->name).Parent().Child("Cell"));
    const ui::Rect list = screen.Find("NumberDropdown").Child("Dropdown").ScreenRect();
    // An empty list would pass both edge checks, so its height is checked too.
    EXPECT_GT(list.height, 0);
    EXPECT_GE(list.y, 0);
    EXPECT_LE(list.Top(), LobbyCanvas().ScreenRect().Top());
}

TEST_F(RosterTest, OpensAPlayerAndComparesHim) {
    OpenLobby();
    const RefList<PlayerData> squad = RosterRows(RosterFilter::All);
    const PlayerRef catcher = squad.front();
    // Counts the ratings outlined in the accent colour, looking them up anew because the page may
    // have been rebuilt.
    const auto highlighted = [] {
        return CountIf(ContentRoot().FindAll("StatRow"),
                       [](ui::Node row) { return row.OutlineColor() == palette::kAccent; });
    };
    ShowRoster();
    screen.Click(catcher->name);
    screen.Click("SuitabilityRow");
    EXPECT_EQ(highlighted(), 6);
    screen.Click("제안");
    ExpectLooksRight("team_detail");

    screen.Click("선수 비교");
    ExpectLooksRight("team_compare");
    const PlayerRef rival = ComparisonCandidates(*catcher).at(3);
    screen.Click("▼");
    screen.Click(fmt::format("{} / {}", rival->name, rival->position));
    // Row 1 compares contact, with the player whose page was open on the left and the chosen rival
    // on the right.
    EXPECT_THAT(screen.Texts(PopupLayer().FindAll("CompareRow").at(1)),
                testing::ElementsAre("컨택", std::to_string(catcher->stats.contact),
                                     std::to_string(rival->stats.contact)));
    screen.Click("닫기");

    // The squad is a ring: going back from the first player leads to the last, and going forward
    // leads to the first again.
    screen.Click("PlayerDetailPrev");
    EXPECT_EQ(CurrentPageId(), page_id::PlayerDetail(squad.back()->id));
    screen.Click("PlayerDetailNext");
    EXPECT_EQ(CurrentPageId(), page_id::PlayerDetail(catcher->id));
    // The highlight belongs to the visit and must not return with the player.
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(RosterTest, AFullFirstTeamTakesAPlayerOnlyAfterOneWasSentDown) {
    OpenLobby();
    // Fills the first team, so the first attempt to register the reserve has to fail.
    while (!IsFirstTeamFull())
        RosterRows(RosterFilter::SecondTeam).back()->roster_level = RosterLevels::kFirstTeam;
    const PlayerRef regular = RosterRows(RosterFilter::FirstTeam).front();
    const PlayerRef reserve = RosterRows(RosterFilter::SecondTeam).front();
    ShowPlayerDetail(reserve);
    Choose("1군 등록하기");
    EXPECT_EQ(DialogMessage(), "1군 엔트리가 꽉 찼습니다.");
    EXPECT_FALSE(IsFirstTeamPlayer(reserve));

    ShowPlayerDetail(regular);
    Choose("2군으로 보내기");
    // The reserve's page was shown before the regular's, so going back returns to it. The same
    // action now succeeds, because sending the regular down has freed a place.
    screen.Click("HistoryBack");
    Choose("1군 등록하기");
    EXPECT_TRUE(IsFirstTeamPlayer(reserve));
    EXPECT_FALSE(IsFirstTeamPlayer(regular));
}

TEST_F(RosterTest, AReleasedPlayerShowsNoClub) {
    OpenLobby();
    const PlayerRef player = GetPlayers().front();
    ShowPlayerDetail(player);
    EXPECT_TRUE(screen.Find("InfoTeamLogo"));
    Choose("방출");
    screen.Click("확인");
    EXPECT_THAT(DialogMessage(), HasSubstr("방출했습니다"));

    // The first confirmation released him; this one closes the notice, and the page behind it must
    // already show a player without a club.
    screen.Click("확인");
    EXPECT_FALSE(screen.Find("InfoTeamLogo"));
    // He is no longer in the squad, so there is no next player to step to.
    EXPECT_FALSE(screen.Find("PlayerDetailNext"));
    EXPECT_THAT(LobbyCanvas().Find("TopBar").Child("Subtitle").Text(), HasSubstr("/ FA /"));
    // The contract entry is marked as locked but can still be clicked, and then says why.
    Choose("계약  잠김");
    EXPECT_EQ(DialogMessage(), "FA 시장 기간이 아닙니다.");

    // Builds a table with the club column alone. A club normally leads somewhere; for a free agent
    // the cell must be plain text.
    BuildTable(ClearContent("", ""), "Clubs", {player}, {{"구단", 1, ClubCell}});
    EXPECT_FALSE(screen.Find("FA").IsButton());
}

TEST_F(RosterTest, AnotherClubsSheetLeadsToTheRealPlayerWhoseRatingsNeedAScout) {
    OpenLobby("MLB");
    ShowReadOnlyTeam(2);
    EXPECT_FALSE(screen.Find("AbilityDots"));
    // Looks the player up by the id on the sheet, so the salary and contract expected below come
    // from his real record.
    const PlayerRef star = PlayerByAnyId(ExpectedLineup(2).front()->id);
    screen.Click(star->name);
    // Money and contract are open to everyone; only the ratings, and with them the comparison,
    // wait for a scout.
    EXPECT_TRUE(screen.Shows(PlayerSalaryText(*star)));
    EXPECT_TRUE(screen.Shows(PlayerContractText(*star)));
    ExpectLooksRight("team_detail_locked");
    Choose("선수 비교");
    EXPECT_EQ(DialogMessage(), "선수 비교에는 스카우트가 필요합니다.");
    screen.Click("확인");

    Choose("스카우트");
    EXPECT_THAT(DialogMessage(), HasSubstr("시작됐습니다"));
    screen.Click("확인");
    // Asking a second time must not start another scouting job.
    Choose("스카우트");
    EXPECT_THAT(DialogMessage(), HasSubstr("이미"));
    // Thirty days are enough for the report. They pass without redrawing the page, so it is
    // refreshed before the ratings are looked for.
    for (int day = 0; day < 30; ++day) AdvanceScoutDay();
    RefreshPage();
    EXPECT_TRUE(screen.Find("StatRow"));

    screen.Click("HistoryBack");
    // The sheet showed no dots at all before the scouting.
    EXPECT_EQ(ContentRoot().FindAll("AbilityDots").size(), 2u);
    ExpectLooksRight("team_sheet_batters");
    screen.Click("투수");
    ExpectLooksRight("team_sheet_pitchers");
    ShowReadOnlyTeam(3);
    EXPECT_TRUE(screen.Find("ReadOnlyBullpen"));
    // Asking for the read-only sheet of the user's own club leads to the page where it can be
    // edited.
    ShowReadOnlyTeam(SelectedTeamId());
    EXPECT_EQ(CurrentPageId(), page_id::kTeamBatters);
    ExpectLooksRight("team_batters_mlb");
}

// The overall in a player's row follows what happens to him: a point gained in a day's training,
// and a winter's ripening of the young and decline of the old.
TEST_F(RosterTest, TheOverallShownFollowsTrainingAndTheYears) {
    OpenLobby();
    const RefList<PlayerData> squad = RosterRows(RosterFilter::All);
    // Finds the first squad member with an overall above 0 who meets the test. If there is none
    // the test fails, and a blank player is returned so that the lines below do not follow a null
    // reference.
    const auto first = [&](auto test) {
        const PlayerRef* found = FindWhere(squad, [&](const PlayerRef& player) {
            return player->primary_ovr > 0 && test(*player);
        });
        EXPECT_TRUE(found);
        return found ? *found : MakeRef<PlayerData>();
    };
    const PlayerRef trainee = first([](const PlayerData& player) { return player.IsPitcher(); });
    const PlayerRef young = first([](const PlayerData& player) { return player.age <= 24; });
    const PlayerRef old = first([](const PlayerData& player) { return player.age >= 34; });
    // Opens the roster afresh before reading, so the fifth text of the row is never a leftover
    // from before a change.
    const auto shown = [&](const PlayerRef& player) {
        ShowRoster();
        return screen.Texts(screen.Reveal(player->name).Parent()).at(4);
    };
    // The expected text is worked out from the ratings, to one decimal as in the row.
    const auto worked = [](const PlayerRef& player) {
        return FormatNumber(RoleOverall(*player), "0.0");
    };

    const std::string beforeTraining = shown(trainee);
    PlayerTrainingRecord& record = *SeasonSimulationStore::GetTrainingRecord(trainee->id);
    // Just short of a full point, and with a rested player, a single day of training is enough to
    // gain one.
    record.progress = 99.99f;
    record.fatigue = 0.0f;
    trainee->condition = 100;
    // A copy, since the day's training changes the ratings in the record itself.
    const PlayerStats untrained = trainee->stats;
    SeasonSimulationStore::AdvanceOneCalendarDay();
    // Stops here if nothing was gained, as the row would then rightly stay the same.
    ASSERT_NE(trainee->stats, untrained) << "no point gained";
    EXPECT_NE(shown(trainee), beforeTraining);
    EXPECT_EQ(shown(trainee), worked(trainee));

    // Both texts are read before the year passes. The change has to be large enough to show at one
    // decimal, or the comparisons of the texts below fail.
    const std::string youngBefore = shown(young);
    const std::string oldBefore = shown(old);
    const float youngOverall = RoleOverall(*young);
    const float oldOverall = RoleOverall(*old);
    SeasonSimulationStore::AgeActivePlayersOneYear();
    ASSERT_GT(RoleOverall(*young), youngOverall);
    ASSERT_LT(RoleOverall(*old), oldOverall);
    EXPECT_NE(shown(young), youngBefore);
    EXPECT_EQ(shown(young), worked(young));
    EXPECT_NE(shown(old), oldBefore);
    EXPECT_EQ(shown(old), worked(old));
}

}  // namespace
}  // namespace FreshLobbyRuntime
