/*
 * Works out a club's figures for a season from two sources: the running sums on its
 * `TeamFinanceRecord` and the rows of the finance ledger. `TeamSeasonFinance` comes first on every
 * path, because it brings the record up to date and supplies the year under which the ledger is
 * then read. Nothing is cached here, so each call reflects the postings made up to that moment.
 */
#include "career/finance/season_totals.h"

#include <algorithm>

#include "career/finance/club_finance.h"
#include "career/finance/ledger.h"
#include "season/calendar/season_calendar.h"

namespace SeasonSimulationStore {
namespace {

using Row = FrontOfficeOfferRecord;

/// The year of the club's books, once they are up to date.
int FinanceYear(int teamId) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(teamId);
    return finance ? finance->seasonYear : 0;
}

// Without a record the year is 0, so no row dated in a real year is counted. A negative field adds
// 0 and does not lower the sum.
int SeasonTotal(int teamId, std::string_view category, int Row::*field) {
    return FinanceLedgerTotal(teamId, FinanceYear(teamId), category, field);
}

}  // namespace

int TeamSeasonRevenueMillion(int teamId) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(teamId);
    if (!finance) return 0;
    // The prize is the one part taken from ledger rows; the others are sums on the record.
    return finance->gateRevenueMillion + finance->seasonTicketRevenueMillion +
           finance->mediaRevenueMillion + finance->sponsorRevenueMillion +
           finance->playerTransferRevenueMillion + finance->merchandiseRevenueMillion +
           TeamSeasonChampionshipPrizeMillion(teamId);
}

int TeamSeasonExpenseMillion(int teamId) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(teamId);
    return finance ? std::max(0, finance->operatingExpenseMillion) : 0;
}

int TeamSeasonProfitMillion(int teamId) {
    return TeamSeasonRevenueMillion(teamId) - TeamSeasonExpenseMillion(teamId);
}

int TeamSeasonPlayerSalaryExpenseMillion(int teamId) {
    return SeasonTotal(teamId, ledger_category::kPayroll, &Row::salaryMillion);
}

int TeamSeasonCoachSalaryExpenseMillion(int teamId) {
    return SeasonTotal(teamId, ledger_category::kPayroll, &Row::signingBonusMillion);
}

int TeamSeasonContractExpenseMillion(int teamId) {
    // Counts outgoing cash only: rows of -300 and +50 give 300, not 250.
    return FinanceLedgerSpending(teamId, FinanceYear(teamId), ledger_category::kContractTransfer);
}

int TeamSeasonChampionshipPrizeMillion(int teamId) {
    return FinanceLedgerAmount(teamId, FinanceYear(teamId), ledger_category::kChampionshipPrize);
}

int TeamSeasonPostseasonRevenueMillion(int teamId) {
    // Postings keep gate takings in `salaryMillion` and merchandise takings in
    // `signingBonusMillion`, so the two together are the revenue of a postseason game.
    return SeasonTotal(teamId, ledger_category::kPostseasonGame, &Row::salaryMillion) +
           SeasonTotal(teamId, ledger_category::kPostseasonGame, &Row::signingBonusMillion);
}

int TeamSeasonAttendance(int teamId) {
    // `contractYears` holds the attendance in rows of these categories.
    return SeasonTotal(teamId, ledger_category::kHomeGame, &Row::contractYears) +
           SeasonTotal(teamId, ledger_category::kPostseasonGame, &Row::contractYears);
}

int TeamNextSeasonPayrollBudgetMillion(int teamId) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(teamId);
    if (!finance) return 0;
    const int settled = SettledPayrollBudgetMillion(teamId, finance->seasonYear);
    // A settled budget of 0 counts as not set.
    return settled > 0 ? settled : finance->payrollBudgetMillion;
}

std::string TeamSeasonSettlementSummary(int teamId) {
    if (!TeamSeasonFinance(teamId)) return "결산 전";
    // By the season's year, or a winter league would never see the settlement that January brings.
    const auto& settlements =
        FinanceLedgerEntries(teamId, CurrentSeasonYear(), ledger_category::kSeasonSettlement);
    return settlements.empty() ? kSeasonUnsettled : settlements.front()->summary;
}

}  // namespace SeasonSimulationStore
