/*
 * Clicks through the tactics, training and medical pages and checks both what the screen shows and
 * what the team and season stores hold. The fixture's constructor has already opened the lobby
 * with the default career, so the 1 passed to the stores is the user's own club. Where a page
 * needs tired, injured or missing players, a test writes that into the season data first and then
 * opens the page.
 */
#include <gmock/gmock.h>

#include "career/training/team_training.h"
#include "career/training/training_reports.h"
#include "career/training/training_status.h"
#include "data/records/roster_levels.h"
#include "data/team_tactics.h"
#include "lobby/shell/frame.h"
#include "lobby/team/team_pages.h"
#include "office/clubhouse/tactics_advice.h"
#include "office/clubhouse/training_overview.h"
#include "season/health/medical_feeds.h"
#include "season/lookups/player_lookups.h"
#include "season/staff/training_state.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ClubhousePagesTest : public LobbyTest {
protected:
    ClubhousePagesTest() { OpenLobby(); }

    static std::vector<ui::Node> Nodes(std::string_view name) {
        return ContentRoot().FindAll(name);
    }
    // Gives the lower anchor of a node, so positions are compared as fractions and not as pixels.
    Vec2 SpotOf(std::string_view name) const { return screen.Find(name).Place().anchorMin; }
};

TEST_F(ClubhousePagesTest, PresetIsStoredAndPlaysArePreviewed) {
    screen.Click("팀관리");
    screen.Click("TacticsTab");
    screen.Click("스몰볼");
    EXPECT_EQ(TeamTacticsStore::Get(1), kTacticsPresets[0].tactics);
    // Choosing a whole preset starts no preview; the single choice made further down does.
    EXPECT_FALSE(screen.Find("DemoRoot"));
    ExpectLooksRight("tactics_presets");

    screen.Click("TacticsSection1");
    screen.Click("TacticsChoice도루2");
    EXPECT_EQ(TeamTacticsStore::Get(1).stealFrequency, 90);
    EXPECT_TRUE(screen.Shows("작전 미리보기 : 도루"));
    // The picture is taken in the middle of the steal. After 1.4 + 1.0 = 2.4 seconds the runner
    // stands at his goal and the ball has met him there.
    screen.RunSeconds(1.4f);
    ExpectLooksRight("tactics_steal");
    screen.RunSeconds(1.0f);
    EXPECT_EQ(SpotOf("DemoRunner"), (Vec2{0.5f, 0.58f}));
    EXPECT_EQ(SpotOf("DemoBall"), SpotOf("DemoRunner"));

    screen.Click("TacticsChoice번트0");
    // The bunt preview must still be standing after 3.0 seconds and be gone after 3.6, so a change
    // to its length has to keep within these two moments.
    screen.RunSeconds(3.0f);
    EXPECT_EQ(SpotOf("DemoBatter"), (Vec2{0.7f, 0.43f}));
    screen.RunSeconds(0.6f);
    EXPECT_FALSE(screen.Find("DemoRoot"));

    screen.Click("초기화");
    EXPECT_EQ(TeamTacticsStore::Get(1), TeamTacticsData{});
}

TEST_F(ClubhousePagesTest, FieldersSlideToTheirNewDepth) {
    ShowTeamTactics();
    screen.Click("TacticsSection2");
    screen.Click("깊게");
    // Straight after the click the centre fielder is still short of his new depth; half a second
    // later he has reached 0.84. A marker that jumped there at once would fail the first check.
    EXPECT_LT(SpotOf("TacticsMarkerCF").y, 0.81f);
    screen.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(SpotOf("TacticsMarkerCF").y, 0.84f);
    EXPECT_FLOAT_EQ(SpotOf("TacticsMarkerSS").y, 0.58f);
    ExpectLooksRight("tactics_defence");

    screen.Click("TacticsSection3");
    screen.Click("늦게");
    EXPECT_EQ(TeamTacticsStore::Get(1).pitcherHook, PitcherHookMentality::Late);
    ExpectLooksRight("tactics_pitching");
}

TEST_F(ClubhousePagesTest, SetsTrainingAsksForAReportAndGivesRest) {
    // The last player of the list is taken on purpose: finding him after he is clicked shows that
    // the list kept its scroll position.
    const PlayerRef player = IndividualTrainingPlayers().back();
    Store::GetTrainingRecord(player->id)->progress = 50.0f;
    Store::GetTrainingRecord(player->id)->fatigue = 75.0f;
    screen.Click("훈련");
    screen.Click(Nodes("BalanceRadio")[0]);
    screen.Click(Nodes("IntensitySlot")[3]);
    EXPECT_EQ(Store::TeamTrainingBalanceIndex(1), 0);
    EXPECT_EQ(Store::TeamTrainingIntensityIndex(1), 3);
    EXPECT_THAT(screen.Texts("GrowthRow"), Contains(HasSubstr("피로 75%")));
    EXPECT_EQ(screen.Find("GrowthRow").FindAll("Fill").size(), 2u);
    ExpectLooksRight("training_office");

    screen.Click("GrowthRow");
    screen.Click(player->name);
    EXPECT_TRUE(screen.Find(player->name)) << "the list has jumped back to its top";
    screen.Click("훈련 보고서 요청");
    EXPECT_EQ(DialogMessage(), player->name + " 개인 훈련 보고서를 뉴스에 등록했습니다.");
    EXPECT_EQ(Store::RecentTrainingReports(1, 1).at(0)->playerId, player->id);
    screen.Click("확인");

    screen.Click("휴식 권유");
    screen.Click("3일");
    EXPECT_EQ(DialogMessage(), player->name + "에게 3일 휴식을 권유했습니다.");
    screen.Click("확인");
    EXPECT_EQ(Store::TrainingRestDaysRemaining(*player), 3);
    EXPECT_TRUE(screen.Shows("휴식 배정: 3일 남음"));
    // Choosing the days closes the list, so it is opened again for the picture.
    EXPECT_FALSE(screen.Find("RestDropdown"));
    screen.Click("휴식 권유");
    ExpectLooksRight("training_individual");
}

TEST_F(ClubhousePagesTest, MedicalCentreFollowsInjuriesAndRisks) {
    const RefList<PlayerData> players = GetFirstTeamPlayers();
    // Gives players 3, 7, 11, 15, 19 and 23 the conditions 1, 7, 13, 19, 25 and 31. Six are worn
    // down, yet the page shows five decision rows.
    for (int i = 0; i < 6; ++i) players[4 * i + 3]->condition = 1 + 6 * i;
    screen.Click("메디컬 센터");
    EXPECT_TRUE(screen.Shows("등록된 부상자 없음"));
    EXPECT_EQ(Nodes("MedicalDecisionRow").size(), 5u);
    ExpectLooksRight("medical_healthy");

    // Each snapshot gets a day of its own. The counts 0, 2, 2, 2, 11 and today's 3 injured are
    // labelled 0, 2, 11, 3, because a repeated count is labelled once.
    for (const int count : {0, 2, 2, 2, 11}) {
        SkipDays(1);
        Store::RecordMedicalSnapshot(1, count, 0);
    }
    SkipDays(1);
    // Injures players 0, 1 and 2 with 25, 15 and 5, none of whom is among those worn down above.
    // The advice shown first differs from that for the third row, whose injury is the shortest.
    for (int i = 0; i < 3; ++i) Injure(*players[i], 25 - 10 * i);
    screen.Click("메디컬 센터");
    EXPECT_THAT(screen.Texts("InjuryChart"), ElementsAre("0명", "2명", "11명", "3명"));
    EXPECT_TRUE(screen.Shows("통증 관리와 기초 재활 중심"));
    screen.Click(Nodes("MedicalPlayerRow")[2]);
    EXPECT_THAT(screen.Find("PlayerName").Text(), HasSubstr(players[2]->name));
    EXPECT_TRUE(screen.Shows("복귀 전 체력 테스트"));
    ExpectLooksRight("medical_injuries");

    screen.Click("MedicalRisk");
    // Player 23 has condition 31, the highest of the six, and must not appear among the risks.
    EXPECT_FALSE(screen.Find(players[23]->name));
    const ui::Node portrait = screen.Find("RiskAssessmentRow").Child("Portrait");
    // A low green value rules out a white initial, which could not be read on a white portrait.
    EXPECT_LT(portrait.Child("Initial").Tint().g, 0.5f) << "the club's colour is white";
    screen.Click("부상 위험 증가");
    ExpectLooksRight("medical_risk");
    EXPECT_TRUE(screen.Shows("평균 이상"));
}

TEST_F(ClubhousePagesTest, PagesStandWithoutAFirstTeam) {
    // Empties the first team, so the pages have nobody to list.
    for (const PlayerRef& player : GetPlayers()) player->roster_level = RosterLevels::kSecondTeam;
    ShowTraining();
    screen.Click("훈련 대상 선수가 없습니다.");
    screen.Click("훈련 보고서 요청");
    screen.Click("휴식 권유");
    // With no player to act on, both buttons must do nothing: no dialog opens, and no list of rest
    // days.
    EXPECT_EQ(DialogMessage(), "");
    EXPECT_FALSE(screen.Find("RestDropdown"));
    ShowMedicalRiskAssessment();
    EXPECT_TRUE(screen.Shows("해당 위험도 선수 없음"));
}

}  // namespace
}  // namespace FreshLobbyRuntime
