/*
 * Checks the bookkeeping of a season: club tables, game results, milestones, archived player
 * seasons, name and player lookups, and the text of statistics and money. Records are put straight
 * into the shared season state or the loaded player lists and then read through the lookups. The
 * cases centre on duplicates, unknown ids and records of another season.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/lists.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/history.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Season = SeasonSimulationStore;
namespace Lobby = FreshLobbyRuntime;

using RecordsTest = BareSeasonTest;

TEST_F(RecordsTest, NormalisingKeepsTheFullestRecordOfEachClub) {
    const auto fullest = MakeRef(TeamSeasonRecord{.teamId = 3, .wins = 7, .runsFor = 9});
    // Seven wins beat five even against 50 runs, and of the two records with seven the one with 9
    // runs is kept. Club 11 is outside the league of ten and goes.
    Season::State().teams = {MakeRef(TeamSeasonRecord{.teamId = 3, .wins = 7}), fullest,
                             MakeRef(TeamSeasonRecord{.teamId = 3, .wins = 5, .runsFor = 50}),
                             MakeRef(TeamSeasonRecord{.teamId = 11})};
    EXPECT_TRUE(Season::NormalizeLeagueTeamRecords());
    EXPECT_EQ(Season::GetTeamRecord(3), fullest);

    // A result for a club outside the league leaves no record behind, so the second pass finds
    // nothing to change.
    Season::ApplyTeamResult(11, 1, 0);
    EXPECT_FALSE(Season::NormalizeLeagueTeamRecords());
    EXPECT_EQ(Season::State().teams.size(), 10u);
}

TEST_F(RecordsTest, TheTableBreaksTiesByWinsThenRunsThenId) {
    *Season::GetTeamRecord(9) = {.teamId = 9, .wins = 1, .draws = 9};
    *Season::GetTeamRecord(8) = {.teamId = 8, .wins = 4, .losses = 4};
    *Season::GetTeamRecord(7) = {.teamId = 7, .wins = 2, .losses = 2, .runsFor = 1};
    *Season::GetTeamRecord(6) = {.teamId = 6, .wins = 2, .losses = 2};
    Season::GetPlayerRecord(Sign(9, "SS")->id)->errors = 3;
    // A negative count adds nothing: the club's errors come to 3, not 2.
    Season::GetPlayerRecord(Sign(9, "2B")->id)->errors = -1;

    const std::vector<TeamSeasonSnapshot> table = Season::BuildRegularSeasonSnapshot(2026);
    // Draws stay out of the winning rate, so club 9 leads with one win and nine draws. At .500
    // club 8 passes 7 by its four wins, 7 passes 6 by one run, and the clubs without a game follow
    // by id.
    EXPECT_EQ(Map(table, &TeamSeasonSnapshot::teamId),
              (std::vector{9, 8, 7, 6, 1, 2, 3, 4, 5, 10}));
    EXPECT_EQ(table.front().errors, 3);
}

TEST_F(RecordsTest, ResultsAreFoundByDayClubAndOpponent) {
    FinishRegularSeason();
    const DateTime opening(2026, 3, 27, 18);
    EXPECT_EQ(Season::GameResultsForDate(opening).size(), 5u);
    // The home club comes first and the reversed pair finds nothing. The matchup search below
    // takes the games at both grounds, 8 + 8 = 16.
    EXPECT_EQ(Season::GetGameResult(9, 2, opening)->awayScore, 2);
    EXPECT_EQ(Season::GetGameResult(2, 9, opening), nullptr);
    EXPECT_EQ(Season::MatchupResultsForSeason(2, 9, 2026).size(), 16u);
    EXPECT_EQ(Season::TeamGameResultsForSeason(2, 2026).front()->dateKey, "20260327");
    EXPECT_TRUE(Season::TeamGameResultsForSeason(2, 2027).empty());
    EXPECT_EQ(Season::RecordedGameCount(2), 144);

    // A later season's games are found apart from the earlier season's, from either side.
    Season::State().results.push_back(
        MakeRef(GameResultRecord{.dateKey = "20270402", .homeTeamId = 9, .awayTeamId = 2}));
    // Taken before the 2027 lookups, so that the last check can show they left the answer for 2026
    // alone.
    const std::size_t earlier = Season::TeamGameResultsForSeason(2, 2026).size();
    EXPECT_EQ(Season::TeamGameResultsForSeason(2, 2027).size(), 1u);
    EXPECT_EQ(Season::MatchupResultsForSeason(9, 2, 2027).size(), 1u);
    EXPECT_EQ(Season::TeamGameResultsForSeason(2, 2026).size(), earlier);
}

TEST(StatisticTextTest, AveragesAreCutOffExactly) {
    // Averages are cut off, not rounded, so 2 / 3 gives .666. The cut must not turn 251 / 500 into
    // .501 through a float product just below 502.
    EXPECT_EQ(Season::AverageText(251, 500), ".502");
    EXPECT_EQ(Season::AverageText(7, 10), ".700");
    EXPECT_EQ(Season::AverageText(2, 3), ".666");
    EXPECT_EQ(Season::AverageText(3, 3), "1.000");
    EXPECT_EQ(Season::AverageText(0, 0), ".000");
    // Three runs in 21 outs are 3 x 27 / 21 = 3.857, which is rounded, unlike the averages.
    EXPECT_EQ(Season::EraText(3, 21), "3.86");
    EXPECT_EQ(Season::WhipText(5, 12), "1.25");
    // 28 outs are nine innings and one out; the digit after the point counts outs, not tenths.
    EXPECT_EQ(Season::InningsText(28), "9.1");
}

TEST_F(RecordsTest, TheMilestoneFeedIsUniqueCappedAndLeadsWithHeadlines) {
    // With this one 241 different milestones are added and 240 are kept. It goes because it came
    // first, although its date is the latest of them.
    Season::AddMilestone({.id = "dropped", .dateKey = "20270101"});
    Season::AddMilestone({.id = "headline", .dateKey = "20260901", .headline = true});
    for (int i = 0; i < 239; ++i)
        Season::AddMilestone({.id = std::to_string(i), .dateKey = "20260901"});
    // A known id is ignored even with a newer date, so 238 remains the newest entry behind the
    // headline.
    Season::AddMilestone({.id = "7", .dateKey = "20280101"});
    EXPECT_EQ(Season::State().seasonMilestones.size(), 240u);
    EXPECT_EQ(Map(Season::RecentSeasonMilestones(2), &SeasonMilestoneRecord::id),
              (std::vector<std::string>{"headline", "238"}));
}

TEST_F(RecordsTest, ASeasonIsArchivedUnderTheClubThatItWasPlayedFor) {
    const PlayerRef player = Sign(4, "CF");
    Season::GetPlayerRecord(player->id)->hits = 150;
    Season::GetPlayerRecord(900)->hits = 20;
    Season::State().retirementReports.push_back(
        MakeRef(RetirementReportRecord{.teamId = 6, .playerId = 900}));

    // Club and age are captured before the rollover changes them, and the archive must use these,
    // 4 and 27, instead of the current values.
    const PlayerIdentities atRolloverStart = Season::CapturePlayerIdentities();
    player->team_id = 0;
    ++player->age;
    Season::ArchivePlayerSeasonRecords(2026, atRolloverStart);
    Season::ArchivePlayerSeasonRecords(2026, atRolloverStart);

    const auto seasons = Season::PlayerYearRecords(player->id);
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0].teamId, 4);
    EXPECT_EQ(seasons[0].age, 27);
    EXPECT_EQ(Season::PlayerYearRecords(900).at(0).teamId, 6);
    // The season is already archived, so asking for the current one as well must not count its 150
    // hits twice.
    EXPECT_EQ(Season::PlayerCareerRecord(player->id, true).hits, 150);

    // A year later the current season is a new one, and its 10 hits come on top of the archived
    // 150.
    SkipDays(365);
    Season::GetPlayerRecord(player->id)->hits = 10;
    const PlayerSeasonRecord career = Season::PlayerCareerRecord(player->id, true);
    EXPECT_EQ(career.hits, 160);
    EXPECT_EQ(career.playerId, player->id);
    EXPECT_EQ(career.pitcherHealth, 1.0f);
    EXPECT_EQ(Season::PlayerCareerRecord(player->id, false).hits, 150);
}

TEST_F(RecordsTest, APlayerWithoutAClubBorrowsNoClubsName) {
    DataLoader::Instance().databaseTeams.Add(MakeRef(TeamData{.id = 3001, .name = "도쿄 여우"}));
    EXPECT_EQ(Lobby::GetTeamName(0), "");
    EXPECT_EQ(Lobby::StadiumName(0), "");
    EXPECT_EQ(Lobby::PlayerClubName(*MakePlayer(50, 3001, "C")), "도쿄 여우");

    const PlayerRef player = Sign(0, "C");
    player->roster_level = RosterLevels::kFreeAgent;
    EXPECT_EQ(Lobby::PlayerClubName(*player), "FA");
    player->roster_level = RosterLevels::kDraft;
    EXPECT_EQ(Lobby::PlayerClubName(*player), "-");
}

TEST_F(RecordsTest, ALeaguePlayerHidesADatabasePlayerOfHisId) {
    const PlayerRef player = Sign(2, "C");
    DataLoader::Instance().databasePlayers.Add(MakePlayer(player->id, 3001, "SP"));
    // Had the database player been listed too, he would stand last, behind the league's players.
    EXPECT_EQ(Lobby::GetAllPlayers().back(), player);
    EXPECT_EQ(Lobby::PlayerByAnyId(player->id), player);
    EXPECT_EQ(Lobby::PlayerById(player->id), nullptr);
}

TEST_F(RecordsTest, EveryKnownPlayerComesOnceTheLeagueFirst) {
    RecordList<PlayerData>& league = FrontOfficeDataAccess::AllPlayersSnapshot();
    RecordList<PlayerData>& abroad = DataLoader::Instance().databasePlayers;
    const PlayerRef player = Sign(2, "C");
    // Copied before the repeated ids go in, so the first holder of an id is the one expected, and
    // a league player comes before one abroad.
    RefList<PlayerData> expected = league.Records();
    league.Add(MakePlayer(player->id, 3, "SP"));
    const PlayerRef foreigner = MakePlayer(90001, 3001, "SS");
    abroad.Add(MakePlayer(player->id, 3001, "SP"));
    abroad.Add(foreigner);
    abroad.Add(MakePlayer(foreigner->id, 3001, "C"));
    expected.push_back(foreigner);
    EXPECT_EQ(Lobby::GetAllPlayers(), expected);
}

TEST(MoneyTextTest, SwitchesUnitsAtAHundredMillion) {
    // One unit is a million won, or 100만원, so 99 gives 9,900만원 and 100 units make 1억원.
    EXPECT_EQ(Lobby::MoneyText(99), "9,900만원");
    EXPECT_EQ(Lobby::MoneyText(100), "1억원");
    EXPECT_EQ(Lobby::MoneyText(101), "1.01억원");
    EXPECT_EQ(Lobby::MoneyText(-30), "-3,000만원");
}

}  // namespace
