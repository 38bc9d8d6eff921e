/*
 * Checks the stored state of a season: the clock, saving and loading it as JSON, and the lookups
 * built over its lists. Most tests run in a bare league that the fixture sets up anew, write
 * straight into the lists of Season::State(), and then ask the query functions what they see. A
 * lookup that remembers an earlier answer must therefore notice edits nobody announced to it. The
 * import tests rely on a load being all or nothing: refused text changes nothing, while accepted
 * text replaces the season and has its gaps filled.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/lists.h"
#include "data/game_state_changes.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/player_records.h"
#include "season/competition/postseason.h"
#include "season/health/availability.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_json.h"
#include "season/season_state.h"
#include "season/stable_roll.h"
#include "season/staff/training_state.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Season = SeasonSimulationStore;

using SeasonStateTest = BareSeasonTest;

TEST_F(SeasonStateTest, TheClockStaysWithinItsDayAndAfterTheBaseDate) {
    EXPECT_EQ(Season::CurrentDate(), DateTime(2026, 3, 20, 8));
    // An hour past the end of the day is held at 23:59 and does not roll over into March 21.
    Season::SetCurrentTime(25, 0);
    EXPECT_EQ(Season::CurrentDate(), DateTime(2026, 3, 20, 23, 59));
    EXPECT_TRUE(GameSaveService::TakeGameStateChanged());

    // A date before the base date is lifted to it, but the hour asked for is kept: the 19th at 23
    // becomes the 20th at 23.
    Season::SetCurrentDate(DateTime(2026, 3, 19, 23));
    EXPECT_EQ(Season::CurrentDate(), DateTime(2026, 3, 20, 23));
    SkipDays(12);
    EXPECT_EQ(Season::TodayKey(), "20260401");
    EXPECT_EQ(Season::DaysUntil("20260402"), 1);
    // A day already past counts as 0, never as a negative number. A key with dashes also gives 0,
    // although that date lies ahead, so 0 does not prove that the day has come.
    EXPECT_EQ(Season::DaysUntil("20260301"), 0);
    EXPECT_EQ(Season::DaysUntil("2026-05-01"), 0);
}

TEST_F(SeasonStateTest, ExportImportExportGivesTheSameText) {
    const auto expectRoundTrip = [] {
        const std::string saved = Season::ExportSaveJson();
        // The reset comes between export and import so that nothing left in memory can stand in
        // for a field the text failed to carry.
        Season::ResetForNewCareer();
        ASSERT_TRUE(Season::ImportSaveJson(saved));
        EXPECT_EQ(Season::ExportSaveJson(), saved);
    };
    // The first round covers a season in which nothing has happened, the second one with games,
    // injuries and offers in it.
    expectRoundTrip();

    const PlayerRef pitcher = Sign(3, "SP");
    // This moves the clock to the end of the season, so it has to run before Injure, which counts
    // the nine days from the current date.
    FinishRegularSeason();
    Injure(*pitcher, 9);
    // Neither this sum nor a third has a short exact decimal form. They come back equal only if
    // the text holds enough digits to restore the same float.
    Season::GetPlayerRecord(pitcher->id)->pitcherHealth = 0.1f + 0.2f;
    Season::GetTrainingRecord(pitcher->id)->fatigue = 1.0f / 3.0f;
    Season::RecordWildCardGameResult(true, 4, 5);
    Season::State().draftProspects.push_back(
        MakeRef(DraftProspectRecord{2026, MakePlayer(77, 4, "C")}));
    Season::State().frontOfficeOffers.push_back(
        MakeRef(FrontOfficeOfferRecord{.incentives = {{IncentiveType::ERA, 2.5f, 30}}}));
    expectRoundTrip();

    EXPECT_EQ(Season::State().draftProspects.at(0)->player->team_id, 4);
    EXPECT_EQ(Season::GetPlayerRecord(pitcher->id)->pitcherHealth, 0.1f + 0.2f);
    // The remaining days depend on the clock, so this also fails if the load restores the injury
    // but not the date.
    EXPECT_EQ(Season::InjuryDaysRemaining(pitcher->id), 9);
    EXPECT_TRUE(Season::HasPlayedGame(1, 10, DateTime(2026, 3, 27)));
}

TEST_F(SeasonStateTest, ARefusedImportLeavesTheSeasonAlone) {
    SkipDays(3);
    const std::string before = Season::ExportSaveJson();
    // The cases range from blank text and JSON that is not an object, through a cut-off object and
    // a list of the wrong type, to numbers out of range. Both 2147483647 values are the largest
    // 32-bit int, and 800000 days before the base date would lie before year 1.
    for (const char* text :
         {"", "   ", "null", "[]", "{\"dayIndex\":", R"({"teams":3})", R"({"dayIndex":2147483647})",
          R"({"dayIndex":-800000})", R"({"draftReportSequence":2147483647})"}) {
        EXPECT_FALSE(Season::ImportSaveJson(text)) << text;
    }
    // Comparing the whole export shows that no refused text was applied in part, not even the ones
    // that parse as valid JSON.
    EXPECT_EQ(Season::ExportSaveJson(), before);
}

TEST_F(SeasonStateTest, AnImportFillsInWhatIsMissing) {
    // A null entry and a prospect without a player are dropped, whereas a history entry without
    // its record is kept and given a default one. A null start date falls back to the base date.
    ASSERT_TRUE(Season::ImportSaveJson(R"({"dayIndex":5,"injuries":[null],"seasonMilestones":null,
        "draftProspects":[{"year":2026}],"playerSeasonHistory":[{"playerId":4}],"managerCareerStartDateKey":null})"));
    const SeasonState& state = Season::State();
    // Day index 5 counts from the base date, March 20, and the hour missing from the text becomes
    // 8.
    EXPECT_EQ(Season::CurrentDate(), DateTime(2026, 3, 25, 8));
    EXPECT_EQ(state.teams.size(), 10u);
    EXPECT_TRUE(state.injuries.empty());
    EXPECT_TRUE(state.draftProspects.empty());
    EXPECT_EQ(state.playerSeasonHistory.at(0)->record.pitcherHealth, 1.0f);
    EXPECT_EQ(state.managerCareerStartDateKey, "20260320");
}

TEST_F(SeasonStateTest, AnImportSkipsGamesThatCannotHaveBeenPlayed) {
    // The first game has month 13 and day 99, and the second names club 99 in a league of ten.
    // Each is left out by itself, without the load being refused.
    ASSERT_TRUE(Season::ImportSaveJson(R"({"results":[
        {"dateKey":"20261399","homeTeamId":1,"awayTeamId":2},
        {"dateKey":"20260327","homeTeamId":99,"awayTeamId":2},
        {"dateKey":"20260327","homeTeamId":3,"awayTeamId":8}]})"));
    ASSERT_EQ(Season::State().results.size(), 1u);
    EXPECT_EQ(Season::State().results[0]->homeTeamId, 3);
}

TEST_F(SeasonStateTest, NeitherALoadNorANewCareerKeepsThePendingLiveGame) {
    Season::SetPendingLivePostseasonGame({.seriesKey = "KS"});
    EXPECT_TRUE(Season::PendingLivePostseasonGame());
    // An empty object is a valid save, so this load succeeds and must clear the pending game,
    // although the text says nothing about it.
    ASSERT_TRUE(Season::ImportSaveJson("{}"));
    EXPECT_FALSE(Season::PendingLivePostseasonGame());

    Season::SetPendingLivePostseasonGame({.seriesKey = "KS"});
    Season::ResetForNewCareer();
    EXPECT_FALSE(Season::PendingLivePostseasonGame());
}

TEST_F(SeasonStateTest, AnIndexFollowsEditsThatKeepTheLength) {
    // The index is handed the list on every call and has to find out for itself whether what it
    // remembers still fits.
    ListIndex<PlayerSeasonRecord, &PlayerSeasonRecord::playerId> index;
    const auto line = [](int id) { return MakeRef(PlayerSeasonRecord{.playerId = id}); };
    RefList<PlayerSeasonRecord> list = {line(1), line(2), line(3)};
    EXPECT_TRUE(index.Contains(list, 2));

    // One entry goes and another comes, so the length is 3 before and after. An index that
    // compared lengths alone would still find 2 and miss 4.
    list.erase(list.begin() + 1);
    list.push_back(line(4));
    EXPECT_FALSE(index.Contains(list, 2));
    EXPECT_TRUE(index.Contains(list, 4));

    // The list is now 3, 1, 3. With two entries for one id, First must give the one nearer the
    // front, which is the new one.
    list.insert(list.begin(), line(3));
    list.pop_back();
    EXPECT_FALSE(index.Contains(list, 4));
    EXPECT_EQ(index.First(list, 3), list.front());

    list.clear();
    EXPECT_FALSE(index.Contains(list, 1));
}

TEST_F(SeasonStateTest, AnIndexOfManyKeysAgreesWithALookAlongTheList) {
    ListIndex<PlayerSeasonRecord, &PlayerSeasonRecord::playerId> index;
    RefList<PlayerSeasonRecord> list;
    // Ids numbered by year, as the league numbers them, some with several entries, and some
    // entries added after the index was first made.
    const auto add = [&list](int count) {
        for (int i = 0; i < count; ++i) {
            const int n = Count(list);
            // The year part repeats every 7 entries and the rest every 450, so an id comes back
            // after 3150: entries 0 and 3150 both get 2026000. The first 3000 ids are all
            // different, and duplicates appear with the second batch.
            const int id = 2026000 + 1000 * (n % 7) + (n * 37) % 450;
            list.push_back(MakeRef(PlayerSeasonRecord{.playerId = id, .games = n}));
        }
    };
    const auto agrees = [&](int id) {
        // A plain scan of the list gives the expected answer, including its order, so First and
        // All are held to list order as well.
        const auto expected = Filter(list, [id](const auto& line) { return line->playerId == id; });
        EXPECT_EQ(index.All(list, id), expected) << id;
        EXPECT_EQ(index.Count(list, id), Count(expected)) << id;
        EXPECT_EQ(index.First(list, id), expected.empty() ? nullptr : expected.front()) << id;
    };
    add(3000);
    // This query makes the index build itself before the list grows, so the next batch tests how
    // it catches up.
    agrees(2026000);
    add(2500);
    // The range starts below the lowest id and crosses the unused stretch from 450 to 999 in each
    // thousand, so absent ids are asked for too.
    for (int id = 2025990; id < 2033000; id += 3) agrees(id);

    // Since games holds the entry's number, this removes every id divisible by five together with
    // its duplicates, and shifts nearly all the entries that stay.
    std::erase_if(list, [](const auto& line) { return line->games % 5 == 0; });
    for (int id = 2026000; id < 2033000; id += 7) agrees(id);
}

TEST_F(SeasonStateTest, PlayedKeysOfAnotherSaveAreNotMistakenForTheOld) {
    const DateTime day(2026, 3, 27);
    // Both saves hold three keys with the same first and last, so only the middle one tells them
    // apart. A lookup kept from the first save would still report the old game.
    ASSERT_TRUE(Season::ImportSaveJson(R"({"playedKeys":["a","20260327-1-10","z"]})"));
    EXPECT_TRUE(Season::HasPlayedGame(1, 10, day));
    // The key names the home club before the away club, so the same pair with the sides swapped is
    // another game.
    EXPECT_FALSE(Season::HasPlayedGame(10, 1, day));
    ASSERT_TRUE(Season::ImportSaveJson(R"({"playedKeys":["a","20260327-9-2","z"]})"));
    EXPECT_FALSE(Season::HasPlayedGame(1, 10, day));
}

TEST_F(SeasonStateTest, RetiredPlayersAreNotActiveAndFreeAgentsAreOnNoRoster) {
    const PlayerRef veteran = Sign(1, "C");
    const PlayerRef freeAgent = Sign(0, "SS");
    const auto activeBefore = Season::AllActivePlayers().size();
    Season::State().retirementReports.push_back(
        MakeRef(RetirementReportRecord{.playerId = veteran->id}));
    EXPECT_EQ(Season::AllActivePlayers().size(), activeBefore - 1);
    // The free agent was signed last and so comes last. He counts as active, yet the lookup by id
    // below does not find him, because he belongs to no club.
    EXPECT_EQ(Season::AllActivePlayers().back(), freeAgent);
    EXPECT_EQ(Season::FindPlayerById(freeAgent->id), nullptr);
}

TEST_F(SeasonStateTest, TheRetiredAreThoseTheReportsNameWhateverTheirIds) {
    auto& reports = Season::State().retirementReports;
    const auto report = [](int id) { return MakeRef(RetirementReportRecord{.playerId = id}); };
    const auto retired = [](std::initializer_list<int> ids) {
        std::vector<int> found;
        for (const int id : ids)
            if (Season::IsRetiredPlayer(id)) found.push_back(id);
        return found;
    };
    // A negative id, zero and one above eight million rule out a lookup that takes ids for small
    // positive numbers. Id 8 is never reported and guards against confusion with its neighbour 7.
    const auto ids = {-3, 0, 7, 8, 900, 1 << 23};
    EXPECT_TRUE(retired(ids).empty());

    reports = {report(7), report(1 << 23)};
    // The result follows the order of ids, not that of the reports.
    EXPECT_EQ(retired(ids), (std::vector<int>{7, 1 << 23}));
    reports.insert(reports.begin(), report(-3));  // The newest comes first.
    reports.push_back(report(900));
    EXPECT_EQ(retired(ids), (std::vector<int>{-3, 7, 900, 1 << 23}));
    reports.erase(reports.begin() + 1);  // Trimmed to the same length.
    reports.push_back(report(0));
    EXPECT_EQ(retired(ids), (std::vector<int>{-3, 0, 900, 1 << 23}));
    reports.clear();
    EXPECT_TRUE(retired(ids).empty());
}

// The expected figures are fixed, so a change to the roll shows up here even if it still gives
// equal results for equal input. No season is needed, as the result depends on the arguments
// alone.
TEST(StableRollTest, GivesTheSameNumbersOnEveryMachine) {
    EXPECT_FLOAT_EQ(Season::StableRoll(1, 2026, 811), 0.294f);
    EXPECT_FLOAT_EQ(Season::StableRoll(100, 2026, 811), 0.3858f);
}

}  // namespace
