/*
 * Checks the scouting desk from order to report, the ranking of recommended players and the
 * analyst's texts before and after a game. Clubs are built by signing players and hiring staff,
 * and the services then read that shared state, so what is signed or played before a call decides
 * its answer. Club 1 is the one that scouts; clubs 2 to 4 supply the players it looks at.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/lists.h"
#include "data/game_state_changes.h"
#include "office/scouting/postgame_summary.h"
#include "office/scouting/pregame_report.h"
#include "office/scouting/recommendations.h"
#include "office/scouting/scout_assignment.h"
#include "office/scouting/scout_requests.h"
#include "office/scouting/scouting_state.h"
#include "season/season_state.h"
#include "tests/office/support/bare_desk.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Scouts = BareDeskTest;

TEST_F(Scouts, TheRightScoutGoesAndTakesHisTime) {
    const PlayerRef native = Sign(2, "SS");
    native->nationality = "KOR";
    native->age = 27;
    const PlayerRef foreigner = Sign(2, "SS");
    foreigner->nationality = "USA";
    foreigner->age = 27;
    // Club 1 has hired no scout yet, and a job is still made: five days for the Korean player (10
    // + 5 = 15) and six for the foreigner (10 + 6 = 16).
    EXPECT_EQ(ScoutAIService::AssignScout(1, *native, 10).dueDay, 15);
    EXPECT_EQ(ScoutAIService::AssignScout(1, *foreigner, 10).dueDay, 16);

    const StaffRef generalist = Hire(1, "스카우트", 95);
    const StaffRef overseas = Hire(1, "스카우터(해외)", 60);
    // The speciality outweighs the rating: the overseas scout of 60 is chosen for the foreigner
    // over the generalist of 95.
    EXPECT_EQ(ScoutAIService::BestScoutForPlayer(1, *foreigner), overseas);
    const ScoutAssignment job = ScoutAIService::AssignScout(1, *native, 0);
    EXPECT_EQ(job.scout, generalist);
    EXPECT_EQ(job.scope, "국내");
    // With the generalist of 95 the same domestic job takes three days, against five without a
    // scout.
    EXPECT_EQ(job.durationDays, 3);
}

TEST_F(Scouts, AnOrderBecomesOneReportAndSaysWhenNoJobWasMade) {
    Sign(1, "SS", 60);
    const PlayerRef star = Sign(2, "SS", 90);
    ScoutingState& scouting = FreshLobbyRuntime::Scouting();
    // Takes any change noted so far, so that the flag read after the order can come from the order
    // alone.
    GameSaveService::TakeGameStateChanged();
    EXPECT_EQ(FreshLobbyRuntime::RequestScoutReport(*star), ScoutOrder::Started);
    EXPECT_TRUE(GameSaveService::TakeGameStateChanged());
    EXPECT_EQ(FreshLobbyRuntime::RequestScoutReport(*star), ScoutOrder::AlreadyUnderWay);

    // Seven days are enough for the job to end, and the days after its end must not add a second
    // report.
    for (int day = 0; day < 7; ++day) FreshLobbyRuntime::AdvanceScoutDay();
    ASSERT_EQ(scouting.scoutReports.size(), 1u);
    EXPECT_EQ(scouting.scoutReports[0]->grade, "A");
    // The dots may stray a little from 4.5, so they are compared within 0.28. The 3.0 that closes
    // the body is the figure of the club's own shortstop, rated 60.
    EXPECT_NEAR(scouting.scoutReports[0]->playerDots, 4.5f, 0.28f);
    EXPECT_THAT(scouting.scoutReports[0]->body,
                AllOf(HasSubstr("강점: 컨택 90, 파워 90, 선구 90"), HasSubstr(" / SS / 3.0칸")));
    EXPECT_EQ(FreshLobbyRuntime::RequestScoutReport(*star), ScoutOrder::AlreadyReported);
    // The finished job has left the list of players being scouted, and the refused third order has
    // not put him back.
    EXPECT_TRUE(scouting.scoutingPlayerIds.empty());
}

TEST_F(Scouts, RecommendOthersPlayersWhereTheClubIsThin) {
    // Rated above both others, yet he must not be recommended, for he already plays for club 1.
    const PlayerRef own = Sign(1, "SS", 90);
    Sign(1, "SS", 80);
    Sign(1, "SS", 80);
    const PlayerRef shortstop = Sign(2, "SS", 72);
    const PlayerRef catcher = Sign(2, "C", 70);
    // Club 1 has three shortstops and no catcher, so the catcher of 70 comes before the shortstop
    // of 72.
    EXPECT_THAT(ScoutAIService::RecommendPlayers(1, {own, shortstop, catcher}, 3, "trade"),
                ElementsAre(catcher, shortstop));
    // A limit of 0 still yields one player, the best.
    EXPECT_THAT(ScoutAIService::RecommendPlayers(1, {shortstop, catcher}, 0, "trade"),
                ElementsAre(catcher));
}

TEST_F(Scouts, TheNeededCatcherLeadsAndTiesGoToTheYoungerThenTheEarlier) {
    // Places go by need before rating; equal scores go to the younger, then the earlier.
    for (int i = 0; i < 3; ++i) Sign(1, "SS", 85);
    const PlayerRef first = Sign(2, "SS", 74);
    const PlayerRef second = Sign(2, "SS", 73);
    const PlayerRef third = Sign(2, "SS", 72);
    const PlayerRef older = Sign(2, "C", 70);
    const PlayerRef younger = Sign(2, "C", 70);
    const PlayerRef twin = Sign(2, "C", 70);
    // The three catchers are rated alike, so age puts this one behind the two of 25. Between those
    // two nothing but their order in the pool decides.
    older->age = 30;
    for (const PlayerRef& player : {younger, twin}) player->age = 25;
    first->age = second->age = 25;
    // Even the oldest catcher, rated 70, takes the third place from the shortstop of 74.
    EXPECT_THAT(ScoutAIService::RecommendPlayers(1, {first, second, third, older, younger, twin}, 3,
                                                 "trade"),
                ElementsAre(younger, twin, older));
    EXPECT_THAT(ScoutAIService::RecommendPlayers(1, {first, second}, 3, "trade"),
                ElementsAre(first, second));
}

TEST_F(Scouts, TheFewRecommendedAreTheHeadOfTheWholeRanking) {
    // The few best are kept as the pool is walked; they must be the head of the whole ranking,
    // whether a batter plays one position, several or one that nobody at the club plays.
    constexpr std::string_view kPositions[] = {"C", "1B", "2B", "SS", "LF", "CF", "SP", "RP"};
    // The remainder is taken before the sum, so ratings run from 50 to 74. Twelve players over
    // eight positions leave the first four positions with two men and the others with one.
    for (int i = 0; i < 12; ++i) Sign(1, kPositions[i % 8], 50 + i * 3 % 25)->age = 24 + i % 12;
    RefList<PlayerData> pool;
    for (int i = 0; i < 160; ++i) {
        // Five and eight share no factor, so the pool goes through all eight positions. Ratings
        // spread over 30 to 84 and the clubs are 2, 3 and 4.
        const PlayerRef player = Sign(2 + i % 3, kPositions[i * 5 % 8], 30 + i * 37 % 55);
        player->age = 18 + i * 7 % 19;
        player->salary_million_krw = i * 131 % 9000;
        // Nobody at club 1 is signed as "3B", "RF" or "OF", so these alternatives cover the
        // positions without any cover. Where both conditions hold, as for player 36, "OF" replaces
        // the pair.
        if (i % 4 == 0 && !player->IsPitcher()) player->alt_positions = {"3B", "RF"};
        if (i % 9 == 0 && !player->IsPitcher()) player->alt_positions = {"OF"};
        pool.push_back(player);
    }
    // The club's own catcher of 99 would lead if he counted; the ranking must be one shorter than
    // the pool because of him.
    pool.push_back(Sign(1, "C", 99));
    for (const std::string_view mode : {"trade", ScoutAIService::kDraftMode}) {
        SCOPED_TRACE(mode);
        const RefList<PlayerData> ranking =
            ScoutAIService::RecommendPlayers(1, pool, Count(pool), mode);
        EXPECT_EQ(ranking.size(), pool.size() - 1);
        EXPECT_EQ(ScoutAIService::RecommendPlayers(1, pool, 3, mode), Take(ranking, 3));
    }
}

TEST_F(Scouts, TheAnalystReportsBeforeAndAfterAGame) {
    const PlayerRef ours = Sign(1, "SP", 60);
    const PlayerRef theirs = Sign(2, "SP", 80);
    const PlayerRef slugger = Sign(2, "1B", 75);
    Sign(2, "2B", 50);
    const PregameReport report =
        AnalysisCoachAIService::BuildPregameReport(1, 2, {2026, 3, 27}, ours, theirs);
    EXPECT_EQ(report.id, "analysis-20260327-1-2");
    // The focus falls on the opponent's best batter, 75, and not on its pitcher of 80.
    EXPECT_EQ(report.focusPlayerId, slugger->id);
    EXPECT_THAT(report.body,
                AllOf(HasSubstr("실전 표본이 많지 않습니다"), HasSubstr("에이스급"),
                      HasSubstr(theirs->name + "이 " + ours->name + "보다 앞섭니다.")));
    // Without an opposing starter the report is still written, and its title says that he is
    // undecided.
    EXPECT_EQ(AnalysisCoachAIService::BuildPregameReport(1, 2, {2026, 3, 27}, ours, nullptr).title,
              "구단2전, 선발 미정 속 전력 점검");

    // The summary is told from the side of club 2, the visitor, so its four runs come first
    // although the home score is 3. Four is also the run that passes club 1's three.
    EXPECT_THAT(AnalysisCoachAIService::BuildPostgameSummary(2, {.dateKey = "20260327",
                                                                 .homeTeamId = 1,
                                                                 .awayTeamId = 2,
                                                                 .homeScore = 3,
                                                                 .awayScore = 4}),
                AllOf(HasSubstr("구단2는 구단1을 상대로 4-3으로 승리를 거뒀다."),
                      HasSubstr("결승점은 팀의 4번째 득점이었다.")));
}

TEST_F(Scouts, TheAnalystReadsAShortRunByItsShareOfWins) {
    const PlayerRef ours = Sign(1, "SP");
    const PlayerRef theirs = Sign(2, "SP");
    // Club 2 hosts each game and club 1 scores one run, so a host score of 3 or 2 is a win for
    // club 2 and 0 a loss.
    const auto play = [](int day, int hostScore) {
        SeasonSimulationStore::State().results.push_back(
            MakeRef(GameResultRecord{.dateKey = fmt::format("202603{:02}", day),
                                     .homeTeamId = 2,
                                     .awayTeamId = 1,
                                     .homeScore = hostScore,
                                     .awayScore = 1}));
    };
    // Builds a new report at each call, so it reads the results played up to then.
    const auto body = [&] {
        return AnalysisCoachAIService::BuildPregameReport(1, 2, {2026, 3, 31}, ours, theirs).body;
    };
    play(27, 3);
    play(28, 2);
    EXPECT_THAT(body(), HasSubstr("최근 2경기에서 2승을 거두며 뚜렷한 상승세"));
    // The wins stay at two while the games go to three: two of two is a clear rise, two of three a
    // mixed run.
    play(29, 0);
    EXPECT_THAT(body(), HasSubstr("최근 3경기에서 2승을 기록해 승패가 엇갈리는 흐름"));
}

}  // namespace
