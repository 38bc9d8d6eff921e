/*
 * Turns a club's stored books into the figures of the operations page: its payroll rank, the used
 * share of its payroll budget, and the year's income and expenses by kind. The rank and the two
 * breakdowns read the season store anew on each call, while the budget usage depends on its two
 * arguments alone.
 */
#include "office/clubhouse/club_accounts.h"

#include <algorithm>

#include "career/finance/club_finance.h"
#include "career/finance/season_totals.h"
#include "core/numbers.h"
#include "season/league.h"

namespace FreshLobbyRuntime {

namespace Store = SeasonSimulationStore;

// Counts the clubs that pay strictly more, so the club itself, which the loop also visits, adds
// nothing. Payrolls of 900, 800, 800 and 700 rank 1, 2, 2 and 4.
int OperationsPayrollRank(int teamId) {
    const int payroll = Store::TeamPayrollMillion(teamId);
    int rank = 1;
    for (int rival = 1; rival <= Store::LeagueTeamCount(); ++rival) {
        if (Store::TeamPayrollMillion(rival) > payroll) ++rank;
    }
    return rank;
}

BudgetUsage PayrollBudgetUsage(int payrollMillion, int budgetMillion) {
    // Without a budget the usage is 0 percent and Easy; this also keeps the division below from
    // dividing by zero.
    if (budgetMillion <= 0) return {};
    const float share = Clamp01(static_cast<float>(payrollMillion) / budgetMillion);
    const int percent = RoundToInt(share * 100.0f);
    // The pressure follows the unrounded share: 949 of 1000 reads 95 percent but is still Tight.
    // Spending beyond the budget was capped at 100 percent above.
    if (share >= 0.95f) return {percent, BudgetPressure::Spent};
    return {percent, share >= 0.8f ? BudgetPressure::Tight : BudgetPressure::Easy};
}

IncomeBreakdown SeasonIncome(int teamId) {
    const Ref<TeamFinanceRecord> finance = Store::TeamSeasonFinance(teamId);
    if (!finance) return {};
    const int atTheGround = finance->gateRevenueMillion + finance->merchandiseRevenueMillion;
    const int postseason = Store::TeamSeasonPostseasonRevenueMillion(teamId);
    // Gate and merchandise revenue include the postseason's part, which is taken out here so that
    // it is not counted twice. With 700 at the ground and 150 from the postseason, the regular
    // season gets 550.
    return {.seasonTickets = finance->seasonTicketRevenueMillion,
            .regularSeason = std::max(0, atTheGround - postseason),
            .postseason = postseason,
            .media = finance->mediaRevenueMillion,
            .sponsors = finance->sponsorRevenueMillion,
            .transfers = finance->playerTransferRevenueMillion,
            .prize = Store::TeamSeasonChampionshipPrizeMillion(teamId)};
}

ExpenseBreakdown SeasonExpenses(int teamId) {
    const int players = Store::TeamSeasonPlayerSalaryExpenseMillion(teamId);
    const int coaches = Store::TeamSeasonCoachSalaryExpenseMillion(teamId);
    const int contracts = Store::TeamSeasonContractExpenseMillion(teamId);
    // What the three named purposes leave of the total: 1000 less 150, 600 and 100 leaves 150.
    const int rest = Store::TeamSeasonExpenseMillion(teamId) - contracts - players - coaches;
    return {players, coaches, contracts, std::max(0, rest)};
}

}  // namespace FreshLobbyRuntime
