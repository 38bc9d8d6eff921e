/*
 * Plays whole careers without a player and checks what the calendar does to them: drafts, the
 * close of a season, finances and rosters. Each test starts a career in a league, moves the date
 * on and reads the shared state in `Store`. `PlayUntil` stops with the given day still to be
 * played, so a following `PlayDay` shows what that day itself does. Much of the checking is that a
 * season is closed exactly once, under the right year.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "career/day/day_cycle.h"
#include "career/finance/club_finance.h"
#include "career/finance/club_profile.h"
#include "career/finance/ledger.h"
#include "career/finance/season_totals.h"
#include "career/rollover/season_rollover.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/season_state.h"
#include "tests/career/support/career_autoplay.h"

namespace Store = SeasonSimulationStore;

namespace {

// The career lives in global state, so the destructor ends it before the next test starts its own.
class CareerYears : public testing::Test {
protected:
    ~CareerYears() override { EndUnattendedCareer(); }
};

// Serves as a checksum: if it equals the live total from before the close, no record was lost or
// archived twice.
int ArchivedHits(int year) {
    return Sum(Store::State().playerSeasonHistory,
               [year](const auto& line) { return line->year == year ? line->record.hits : 0; });
}

TEST_F(CareerYears, TheFirstKoreanSeasonKeepsItsDates) {
    StartUnattendedCareer("KBO");
    const SeasonState& state = Store::State();
    PlayUntil(DateTime(2026, 7, 19));
    EXPECT_TRUE(state.processedRetirementAnnouncementYears.empty());
    PlayUntil(DateTime(2026, 9, 9));
    EXPECT_EQ(state.processedRetirementAnnouncementYears, std::vector{2026});
    EXPECT_TRUE(state.draftProspects.empty());
    PlayDay();
    EXPECT_EQ(Count(state.draftProspects), 100);

    // The draft's year is marked as processed before any pick is made; the picks come with the day
    // that follows.
    PlayUntil(DateTime(2026, 9, 17));
    EXPECT_EQ(state.processedDraftYears, std::vector{2026});
    EXPECT_TRUE(state.draftPicks.empty());
    PlayDay();
    EXPECT_EQ(Count(state.draftPicks), 70);

    while (Store::Today() < Store::SeasonEndDate(2026)) PlayDay();
    // Plays the last games without ending the day, so that the records can still be read before
    // the season closes.
    PlayTodaysGames();
    EXPECT_TRUE(state.processedSeasonLifecycleYears.empty());
    const PlayerRef youngest = MinBy(FrontOfficeDataAccess::GetTeamPlayers(2), &PlayerData::age);
    // Age and hits are noted before the close, which adds a year and archives the records. Later
    // they show whether it ran once or twice.
    const int age = youngest->age;
    const int hits = Sum(Store::PlayerRecords(), &PlayerSeasonRecord::hits);
    PlayDay();
    EXPECT_EQ(state.processedSeasonLifecycleYears, std::vector{2026});
    EXPECT_TRUE(state.results.empty());
    EXPECT_EQ(ArchivedHits(2026), hits);

    // Neither a second call nor New Year's Day closes the season again.
    Store::ProcessSeasonEndLifecycle(2026, Store::SeasonEndDate(2026));
    // Stopping on 2 January means that New Year's Day has been played in full.
    PlayUntil(DateTime(2027, 1, 2));
    EXPECT_EQ(state.processedSeasonLifecycleYears, std::vector{2026});
    EXPECT_EQ(youngest->age, age + 1);
    EXPECT_EQ(ArchivedHits(2026), hits);
}

TEST_F(CareerYears, AWinterSeasonRunsOverNewYearAndIsSettledUnderItsOwnYear) {
    StartUnattendedCareer("LIDOM");
    const SeasonState& state = Store::State();
    PlayDay();
    EXPECT_TRUE(state.processedSeasonLifecycleYears.empty());
    EXPECT_TRUE(state.draftProspects.empty());

    // New Year falls in the middle of this season, so the results must still be there and nothing
    // may be archived yet.
    PlayUntil(DateTime(2027, 1, 2));
    EXPECT_GE(Count(state.results), 150);
    EXPECT_TRUE(state.playerSeasonHistory.empty());

    // The season keeps the year it began in, though its final is played in January 2027.
    PlayThroughSeason(2026);
    const auto season = Store::SeasonHistoryForYear(2026, false);
    // The record is read below, so the test must stop here if there is none.
    ASSERT_TRUE(season);
    EXPECT_TRUE(season->koreanSeriesCompletedDateKey.starts_with("202701"));
    // The `koreanSeries` fields hold the champion of whichever league is played.
    const int champion = season->koreanSeriesChampionTeamId;
    EXPECT_GE(Store::FinanceLedgerAmount(champion, 2026, ledger_category::kChampionshipPrize),
              1000);
    EXPECT_TRUE(Store::TeamSeasonSettlementSummary(champion).starts_with("2026년 결산 "));
    // The close moves the club's finances on to 2027, with the payroll budget that the settlement
    // of 2026 set.
    EXPECT_EQ(Store::GetTeamFinance(champion)->seasonYear, 2027);
    EXPECT_EQ(Store::TeamPayrollBudgetMillion(champion),
              Store::SettledPayrollBudgetMillion(champion, 2026));
    // The postseason games of January are booked under 2027, but the settlement is not, so it
    // cannot have been booked in both years.
    EXPECT_TRUE(Store::HasFinanceLedger(champion, 2027, ledger_category::kPostseasonGame));
    EXPECT_FALSE(Store::HasFinanceLedger(champion, 2027, ledger_category::kHomeGame));
    EXPECT_FALSE(Store::HasFinanceLedger(champion, 2027, ledger_category::kSeasonSettlement));
}

TEST_F(CareerYears, ASeasonWithoutAChampionIsClosedOnNewYearsDay) {
    StartUnattendedCareer("KBO");
    // The jump plays no final, so no champion ever triggers the close and the year is still open
    // on its last day.
    Store::JumpCalendarTo(DateTime(2026, 12, 31));
    EXPECT_TRUE(Store::State().processedSeasonLifecycleYears.empty());
    // The jump has missed no payday, and the coach market has had its first of December.
    EXPECT_EQ(Count(Store::FinanceLedgerEntries(3, 2026, ledger_category::kPayroll)), 10);
    // The manager, "감독", is left out; no other coach may still have a contract that ends in 2026.
    EXPECT_FALSE(Any(FrontOfficeDataAccess::GetTeamStaff(3), [](const StaffRef& coach) {
        return coach->role != "감독" && coach->contract_until_year == 2026;
    }));

    Store::AdvanceOneCalendarDay();
    EXPECT_EQ(Store::CurrentDate(), DateTime(2027, 1, 1, 8, 0));
    EXPECT_EQ(Store::State().processedSeasonLifecycleYears, std::vector{2026});
}

TEST_F(CareerYears, AdvancingAGameDayStopsAtTheOpeningAndSkipsMondays) {
    StartUnattendedCareer("KBO");
    // 30 March 2026 is a Monday, so the stop after the 29th is the 31st.
    for (const int day : {27, 28, 29, 31}) {
        Store::AdvanceGameDay();
        EXPECT_EQ(Store::CurrentDate(), DateTime(2026, 3, day, 8, 0));
    }
}

// Takes the league's id as its parameter and keeps the cleanup of `CareerYears`.
class EveryLeague : public CareerYears, public testing::WithParamInterface<const char*> {};

// A failed `ASSERT` leaves only this helper, and the calling test goes on with the next year.
void ExpectCompleteSeason(int year) {
    const auto season = Store::SeasonHistoryForYear(year, false);
    ASSERT_TRUE(season);
    EXPECT_TRUE(Store::IsLeagueTeamId(season->koreanSeriesChampionTeamId));
    ASSERT_EQ(Count(season->standings), Store::LeagueTeamCount());
    for (const TeamSeasonSnapshot& club : season->standings) {
        // Shows a game that was skipped or counted twice for any club.
        EXPECT_EQ(club.wins + club.draws + club.losses, Store::RegularSeasonGames());
        EXPECT_EQ(Count(Store::FinanceLedgerEntries(club.teamId, year,
                                                    ledger_category::kSeasonSettlement)),
                  1);
    }
    EXPECT_TRUE(Contains(Store::State().completedDraftYears, year));
    EXPECT_GT(ArchivedHits(year), 0);
}

// Club ids run from 1 to the team count. Nine players besides the pitchers are needed to fill a
// lineup.
void ExpectEveryClubCanFieldATeam() {
    for (int teamId = 1; teamId <= Store::LeagueTeamCount(); ++teamId) {
        const auto& roster = FrontOfficeDataAccess::ViewTeamPlayers(teamId);
        const int pitchers = CountIf(roster, &PlayerData::IsPitcher);
        EXPECT_GE(pitchers, 5) << "club " << teamId;
        EXPECT_GE(Count(roster) - pitchers, 9) << "club " << teamId;
    }
}

// Adds up each club's ledger over the whole career and expects its cash to differ from the
// starting sum by just that. Settlement rows are left out, since they sum up a season and move no
// cash. Clubs without any other row are not compared.
void ExpectCashMatchesTheLedger() {
    std::map<int, int> cash;
    for (const auto& row : Store::State().frontOfficeOffers) {
        const bool movesCash =
            row->IsLedgerEntry() && row->status != ledger_category::kSeasonSettlement;
        if (movesCash) cash[row->fromTeamId] += row->cashMillion;
    }
    for (const auto& [teamId, change] : cash) {
        EXPECT_EQ(Store::TeamCashMillion(teamId), Store::DefaultTeamCashMillion(teamId) + change);
    }
}

TEST_P(EveryLeague, PlaysThreeSeasons) {
    StartUnattendedCareer(GetParam());
    for (int year = 2026; year <= 2028; ++year) {
        SCOPED_TRACE(year);
        // On opening day the winter's changes to the rosters are done, so a club left short of
        // players shows here.
        PlayUntil(Store::RegularSeasonOpeningDay(year));
        ExpectEveryClubCanFieldATeam();
        PlayThroughSeason(year);
        ExpectCompleteSeason(year);
    }
    // Comparing the whole list also rules out a year closed twice or out of order.
    EXPECT_EQ(Store::State().processedSeasonLifecycleYears, (std::vector{2026, 2027, 2028}));
    ExpectCashMatchesTheLedger();
}

// The league's id ends each test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Career, EveryLeague,
                         testing::Values("KBO", "MLB", "NPB", "CPBL", "LMB", "LIDOM", "LVBP",
                                         "CNS"),
                         [](const auto& league) { return std::string(league.param); });

}  // namespace
