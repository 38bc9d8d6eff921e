#pragma once

enum class BudgetPressure { Easy, Tight, Spent };

/// How much of its payroll budget a club has committed.
struct BudgetUsage {
    int percent = 0;  ///< 0 to 100.
    BudgetPressure pressure = BudgetPressure::Easy;
};

/// This year's revenue by source, in millions of won.
struct IncomeBreakdown {
    int seasonTickets = 0;
    int regularSeason = 0;  ///< Gate and merchandise, like the next.
    int postseason = 0;
    int media = 0;
    int sponsors = 0;
    int transfers = 0;
    int prize = 0;
};

/// This year's spending by purpose, in millions of won.
struct ExpenseBreakdown {
    int playerSalaries = 0;
    int coachSalaries = 0;
    int contracts = 0;
    int other = 0;  ///< Mostly the running of home games.
};

/// What the club operations page works out from a league club's books.
namespace FreshLobbyRuntime {

/// 1 for the league's highest payroll. Equal payrolls share the better rank.
int OperationsPayrollRank(int teamId);

BudgetUsage PayrollBudgetUsage(int payrollMillion, int budgetMillion);
IncomeBreakdown SeasonIncome(int teamId);
ExpenseBreakdown SeasonExpenses(int teamId);

}  // namespace FreshLobbyRuntime
