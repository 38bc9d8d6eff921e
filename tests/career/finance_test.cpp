/*
 * Checks the clubs' books: yearly revenue, paydays, deals, home games and the settlement at the
 * end of a season. Money moves through ledger rows, kept in the same list as the front office
 * offers, and a row's id stops the same entry from being booked twice. Yearly totals come from
 * those rows, while cash runs on from year to year. Several tests therefore repeat a run or load a
 * save and expect unchanged sums. Amounts are in millions of won.
 */
#include <gtest/gtest.h>

#include "career/finance/club_finance.h"
#include "career/finance/finance_cycle.h"
#include "career/finance/home_game_finance.h"
#include "career/finance/ledger.h"
#include "career/finance/season_totals.h"
#include "career/market/offer_log.h"
#include "core/lists.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/team_records.h"
#include "season/season_json.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"

namespace Store = SeasonSimulationStore;

namespace {

class Finance : public BareSeasonTest {
protected:
    // Keeps the old date before moving the clock, so that the days between the two are the ones
    // booked.
    static void RunBooksUntil(DateTime day) {
        const DateTime previous = Store::Today();
        Store::SetCurrentDate(day);
        Store::ProcessFinanceCycleBetween(previous, day);
    }
};

TEST_F(Finance, AnnualRevenueComesOnceOnItsDays) {
    EXPECT_EQ(Store::TeamSeasonRevenueMillion(1), 3710 + 4500 + 5330);
    RunBooksUntil(DateTime(2027, 2, 28));
    // Opening cash of 6200 plus the three payments of 2026, which add up to 13540. The new year
    // has its own total, still 0 in February, while the cash carries over.
    EXPECT_EQ(Store::TeamCashMillion(1), 6200 + 13540);
    EXPECT_EQ(Store::TeamSeasonRevenueMillion(1), 0);
    RunBooksUntil(DateTime(2027, 3, 14));
    EXPECT_EQ(Store::TeamSeasonRevenueMillion(1), 3710);
    RunBooksUntil(DateTime(2027, 3, 19));
    EXPECT_EQ(Store::TeamSeasonRevenueMillion(1), 3710 + 4500);
}

TEST_F(Finance, RevenueThatASaveAlreadyCountsIsNotPaidAgain) {
    // Fetches the record without booking the year's revenue, so it can be filled in as an older
    // save would have it. The later call to TeamSeasonFinance does the booking.
    const auto finance = Store::GetTeamFinance(1);
    finance->seasonYear = 2026;
    finance->seasonTicketRevenueMillion = 3710;
    // The 3710 for season tickets is left out because the record already counts it: 6200 + 4500 +
    // 5330 = 16030. A row in the ledger notes the amount taken over.
    EXPECT_EQ(Store::TeamSeasonFinance(1)->cashMillion, 6200 + 4500 + 5330);
    EXPECT_EQ(Store::FrontOfficeOfferById("finance-2026-1-season-ticket-legacy")->summary,
              "기존 저장 데이터 승계");
}

TEST_F(Finance, AYearOfPaydaysAddsUpToTheSalariesHoweverOftenItIsRun) {
    Sign(1, "SP")->salary_million_krw = 1000;
    Hire(1, "수석코치", 60)->salary_million_krw = 130;
    Store::SetCurrentDate(DateTime(2026, 12, 31));
    RunBooksUntil(DateTime(2027, 12, 31));
    // Runs the same year again, which must find its paydays already booked and add nothing.
    Store::ProcessFinanceCycleBetween(DateTime(2026, 12, 31), DateTime(2027, 12, 31));
    EXPECT_EQ(Store::TeamSeasonPlayerSalaryExpenseMillion(1), 1000);
    EXPECT_EQ(Store::TeamSeasonCoachSalaryExpenseMillion(1), 130);
    EXPECT_EQ(Store::TeamSeasonExpenseMillion(1), 1130);
    // December takes what rounding left over. Eleven months pay 1000 / 12 = 83 each, so the last
    // pays 1000 - 11 * 83 = 87.
    EXPECT_EQ(Store::FrontOfficeOfferById("finance-2027-1-payroll-202712")->salaryMillion, 87);
    // A club without salaries gets no payroll row.
    EXPECT_FALSE(Store::HasFinanceLedger(2, 2027, ledger_category::kPayroll));
}

TEST_F(Finance, DecembersBillNeverRollsARecordBack) {
    Sign(1, "SP")->salary_million_krw = 1200;
    Store::SetCurrentDate(DateTime(2027, 1, 3));
    ASSERT_TRUE(Store::SpendTeamCash(1, 40));
    // The span reaches back into December after the record has moved on to 2027. The bill of 1200
    // / 12 = 100 lowers the cash, but the expenses of 2027 stay at 40.
    Store::ProcessFinanceCycleBetween(DateTime(2026, 12, 28), Store::Today());
    EXPECT_EQ(Store::TeamSeasonExpenseMillion(1), 40);
    EXPECT_EQ(Store::TeamCashMillion(1), 6200 - 40 - 100);
}

TEST_F(Finance, DealsMoveCashAndRefuseWhatTheClubCannotPay) {
    const int cash = Store::TeamSeasonFinance(10)->cashMillion;
    EXPECT_FALSE(Store::SpendTeamCash(10, cash + 1));
    EXPECT_TRUE(Store::SpendTeamCash(10, 300));
    Store::RefundTeamCash(10, 500, "");
    Store::AddPlayerTransferRevenue(10, 70);
    // The changes add up to -300 + 500 + 70 = 270.
    EXPECT_EQ(Store::TeamCashMillion(10), cash + 270);
    // The refund is larger than the 300 spent, and the season's expense stops at 0 instead of
    // going negative. The contract expense below keeps the full 300.
    EXPECT_EQ(Store::TeamSeasonExpenseMillion(10), 0);
    EXPECT_EQ(Store::TeamSeasonContractExpenseMillion(10), 300);
    // Team 0 is no club, so even the smallest payment is refused.
    EXPECT_FALSE(Store::SpendTeamCash(0, 1));
    EXPECT_EQ(Store::TeamSeasonSettlementSummary(0), "결산 전");
}

TEST_F(Finance, APaymentIsChargedEvenWhenTheListIsBackAtAnEarlierLength) {
    Store::UpsertFrontOfficeOffer({.id = "talks", .targetPlayerId = 5});
    ASSERT_TRUE(Store::SpendTeamCash(1, 100));
    // Removing the talks brings the list back to the length it had before the first payment. If
    // the id of a payment rested on that length alone, the second one would look already booked
    // and be lost.
    Store::RemoveFrontOfficeOffersNaming(5);
    ASSERT_TRUE(Store::SpendTeamCash(1, 100));
    EXPECT_EQ(Store::TeamSeasonExpenseMillion(1), 200);
}

TEST_F(Finance, TheLedgerFollowsALoad) {
    Store::SpendTeamCash(1, 100);
    const std::string saved = Store::ExportSaveJson();
    Store::SpendTeamCash(1, 50);
    ASSERT_TRUE(Store::ImportSaveJson(saved));
    // The 50 spent after the save must be gone from the totals as well as from the list.
    EXPECT_EQ(Store::TeamSeasonContractExpenseMillion(1), 100);
}

TEST_F(Finance, EveryYearOfALoadedLedgerIsReadWholeWhicheverIsReadFirst) {
    const auto post = [](int year, std::string token, int cash) {
        Store::RecordFinanceLedger({.teamId = 1,
                                    .date = DateTime(year, 5, 1),
                                    .category = ledger_category::kSponsor,
                                    .token = std::move(token),
                                    .cashDelta = cash});
    };
    post(2026, "a", 10);
    post(2027, "b", 20);
    ASSERT_TRUE(Store::ImportSaveJson(Store::ExportSaveJson()));

    // Reads 2027 first, although the ledger also holds 2026. Reading one year must not leave the
    // other incomplete.
    EXPECT_EQ(Store::FinanceLedgerAmount(1, 2027, ledger_category::kSponsor), 20);
    Store::UpsertFrontOfficeOffer({.id = "talks", .targetPlayerId = 5});  // In front of the rows.
    post(2026, "c", 1);
    post(2027, "d", 2);
    post(2027, "b", 99);  // Its id exists, so it is no new row.

    // The loaded rows and the new ones count together: 10 + 1 = 11 for 2026 and 20 + 2 = 22 for
    // 2027.
    EXPECT_EQ(Store::FinanceLedgerAmount(1, 2026, ledger_category::kSponsor), 11);
    EXPECT_EQ(Store::FinanceLedgerAmount(1, 2027, ledger_category::kSponsor), 22);
    EXPECT_TRUE(Store::HasFinanceLedger(1, 2026, ledger_category::kSponsor, "a"));
    EXPECT_TRUE(Store::HasFinanceLedger(1, 2026, ledger_category::kSponsor, "c"));
    EXPECT_FALSE(Store::HasFinanceLedger(1, 2026, ledger_category::kSponsor, "b"));
    EXPECT_FALSE(Store::HasFinanceLedger(2, 2027, ledger_category::kSponsor));
    const auto& list = Store::State().frontOfficeOffers;
    // The start of the ledger equals the number of other offers only while those offers all stand
    // in front of the rows.
    EXPECT_EQ(Store::FinanceLedgerStart(),
              CountIf(list, [](const auto& row) { return !row->IsLedgerEntry(); }));
}

TEST_F(Finance, AStoredRowIsFoundByItsDateAndByTheYearItsIdNames) {
    const auto stored = [](std::string id, std::string dateKey, int cash) {
        return MakeRef(FrontOfficeOfferRecord{.id = std::move(id),
                                              .kind = kFinanceLedgerKind,
                                              .fromTeamId = 1,
                                              .cashMillion = cash,
                                              .sentDateKey = std::move(dateKey),
                                              .status = ledger_category::kSponsor});
    };
    // Rows as an older save may hold them: an id that names another year than the date, rows
    // whose years change within a run, and an id too short to name one.
    Store::State().frontOfficeOffers = {
        stored("finance-2026-1-sponsor-a", "20261230", 1),
        stored("finance-2027-1-sponsor-b", "20261231", 2),
        stored("finance-2027-1-sponsor-c", "20270101", 4),
        stored("finance-2026-1-sponsor-d", "20270102", 8),
        stored("x", "20270103", 16),
    };
    ASSERT_TRUE(Store::ImportSaveJson(Store::ExportSaveJson()));

    // The date decides the year, not the id: 1 + 2 = 3 for 2026 and 4 + 8 + 16 = 28 for 2027.
    EXPECT_EQ(Store::FinanceLedgerAmount(1, 2026, ledger_category::kSponsor), 3);
    EXPECT_EQ(Store::FinanceLedgerAmount(1, 2027, ledger_category::kSponsor), 28);
    for (const char* id : {"finance-2026-1-sponsor-a", "finance-2027-1-sponsor-b",
                           "finance-2027-1-sponsor-c", "finance-2026-1-sponsor-d", "x"}) {
        EXPECT_NE(Store::FinanceLedgerEntryById(id), nullptr) << id;
    }
}

TEST_F(Finance, TheSettlementPaysPrizesOnceAndSetsNextYearsBudget) {
    // Books the year's revenue of 13540 first, so that the spending below leaves a profit of 500.
    Store::TeamSeasonFinance(1);
    Store::SpendTeamCash(1, 13540 - 500);
    Store::RecordFinanceExpense(
        90000, {.teamId = 2, .date = Store::Today(), .category = ledger_category::kPayroll});
    Store::AddPlayerTransferRevenue(3, 90000);
    SeasonHistoryRecord& season = *Store::SeasonHistoryForYear(2026, true);
    season.regularSeasonChampionTeamId = season.koreanSeriesChampionTeamId = 1;
    season.koreanSeriesCompletedDateKey = "20261015";

    // One day before the final series ends, the season still counts as running.
    RunBooksUntil(DateTime(2026, 10, 14));
    EXPECT_EQ(Store::TeamSeasonSettlementSummary(1), "시즌 진행 중");
    RunBooksUntil(DateTime(2026, 12, 31));
    EXPECT_EQ(Store::TeamSeasonChampionshipPrizeMillion(1), 1500);
    // The 500 left from the year plus the prize of 1500.
    EXPECT_EQ(Store::TeamSeasonProfitMillion(1), 2000);
    EXPECT_EQ(Store::TeamSeasonSettlementSummary(1),
              "2026년 결산 흑자 2,000백만원 / 다음 시즌 연봉 예산 13,060백만원");
    // An income of 90,000 lifts the budget no further than 16,000, so it does not grow in step
    // with the profit.
    EXPECT_EQ(Store::TeamNextSeasonPayrollBudgetMillion(3), 16000);
    // The new budget is known in December but takes effect on 1 January.
    EXPECT_EQ(Store::TeamPayrollBudgetMillion(1), 12000);
    RunBooksUntil(DateTime(2027, 1, 1));
    EXPECT_EQ(Store::TeamPayrollBudgetMillion(1), 13060);
}

TEST_F(Finance, AHomeGameIsBookedOnceByFormVisitorsAndOccasion) {
    struct Case {
        int home, away, wins, losses, month, attendance, profit;
    };
    for (const Case& game :
         {Case{1, 2, 0, 0, 5, 22334, 288}, Case{10, 9, 20, 60, 5, 9459, 47},
          Case{10, 9, 80, 20, 10, 13843, 130}, Case{5, 2, 90, 54, 10, 22885, 303}}) {
        SCOPED_TRACE(game.attendance);
        // Starts the league afresh, so one case does not add to the attendance or cash of another.
        UseLeague("KBO");
        Store::SetCurrentDate(DateTime(2026, game.month, 1, 18, 0));
        Store::GetTeamRecord(game.home)->wins = game.wins;
        Store::GetTeamRecord(game.home)->losses = game.losses;
        // Read after the date is set, so the yearly revenue is already in the balance and the
        // difference is the game's profit alone.
        const int cash = Store::TeamSeasonFinance(game.home)->cashMillion;
        Store::RecordHomeGameFinance(game.home, game.away);
        // The same game on the same day must not be booked again.
        Store::RecordHomeGameFinance(game.home, game.away);
        EXPECT_EQ(Store::TeamSeasonAttendance(game.home), game.attendance);
        EXPECT_EQ(Store::TeamCashMillion(game.home), cash + game.profit);
        // The October games alone count as postseason revenue.
        EXPECT_EQ(Store::TeamSeasonPostseasonRevenueMillion(game.home) > 0, game.month == 10);
    }
}

}  // namespace
