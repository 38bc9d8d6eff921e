/*
 * Walks the calendar day by day and books what each day brings to every club. A day first rolls
 * the records into its year, then posts due revenues, pays salaries on the last of the month, and
 * finally tries to settle the season. Settling pays the title prizes and turns the year's ledger
 * into the next payroll budget. The attempt is repeated daily, and the ledger rows keep prizes and
 * settlement from being booked twice.
 */
#include "career/finance/finance_cycle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "career/finance/club_finance.h"
#include "career/finance/ledger.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/history.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kLowestPayrollBudget = 7000;
constexpr int kHighestPayrollBudget = 16000;
// Applies to losses too: a loss of 10,000 million takes 800 off the budget.
constexpr float kProfitShareForPayroll = 0.08f;

/// What a title brings its club: cash at once, and a larger budget for the next season.
struct TitleReward {
    // Keeps the two prizes apart within one ledger category, so a club that wins both titles
    // receives 500 + 1,000.
    const char* token;
    const char* summary;
    int prizeMillion;
    int budgetBonusMillion;
};

constexpr TitleReward kPennantReward = {"regular", "정규리그 우승 배당", 500, 600};
constexpr TitleReward kFinalReward = {"korean-series", "한국시리즈 우승 배당", 1000, 900};

void PostChampionshipPrize(TeamFinanceRecord& finance, DateTime date, const TitleReward& reward) {
    const std::string_view category = ledger_category::kChampionshipPrize;
    if (HasFinanceLedger(finance.teamId, date.Year(), category, reward.token)) return;
    finance.cashMillion += reward.prizeMillion;
    RecordFinanceLedger({.teamId = finance.teamId,
                         .date = date,
                         .category = category,
                         .token = reward.token,
                         .summary = reward.summary,
                         .cashDelta = reward.prizeMillion});
}

// Runs once per club and year. The row's delta repeats the profit for the books, but cash is left
// alone because the rows being summed have already moved it.
void PostSettlement(TeamFinanceRecord& finance, DateTime date, int budgetBonusMillion) {
    const int year = date.Year();
    if (HasFinanceLedger(finance.teamId, year, ledger_category::kSeasonSettlement)) return;

    // Summed before the settlement row is added, so that row is not part of its own profit.
    // Anything booked later in the year is left out.
    const int profit =
        Sum(FinanceLedgerEntries(finance.teamId, year), &FrontOfficeOfferRecord::cashMillion);
    const int profitShare = RoundToInt(static_cast<float>(profit) * kProfitShareForPayroll);
    // A budget of 12,000, a profit of 5,000 and the final's bonus give 12,000 + 400 + 900 =
    // 13,300, within the limits.
    const int nextBudget = Clamp(finance.payrollBudgetMillion + profitShare + budgetBonusMillion,
                                 kLowestPayrollBudget, kHighestPayrollBudget);
    const std::string summary = fmt::format(
        "{}년 결산 {}{}백만원 / 다음 시즌 연봉 예산 {}백만원", year, profit < 0 ? "적자 " : "흑자 ",
        FormatNumber(std::abs(profit), "N0"), FormatNumber(nextBudget, "N0"));
    RecordFinanceLedger({.teamId = finance.teamId,
                         .date = date,
                         .category = ledger_category::kSeasonSettlement,
                         .token = "settlement",
                         .summary = summary,
                         .cashDelta = profit,
                         .detailA = nextBudget});

    // A winter club has already entered the year that this budget is for.
    if (finance.seasonYear > year) finance.payrollBudgetMillion = nextBudget;
}

// The prizes go in before the settlement so that they count as profit.
void SettleClub(TeamFinanceRecord& finance, const SeasonHistoryRecord& season, DateTime date) {
    EnsureSeasonFinanceInitialized(finance, season.year);
    int budgetBonus = 0;
    if (finance.teamId == season.regularSeasonChampionTeamId) {
        PostChampionshipPrize(finance, date, kPennantReward);
        budgetBonus = kPennantReward.budgetBonusMillion;
    }
    if (finance.teamId == season.koreanSeriesChampionTeamId) {
        PostChampionshipPrize(finance, date, kFinalReward);
        // Replaces the pennant's bonus instead of adding to it: a club with both titles gets 900,
        // not 1,500.
        budgetBonus = kFinalReward.budgetBonusMillion;
    }
    PostSettlement(finance, date, budgetBonus);
}

void ProcessFinanceDay(DateTime day) {
    const int year = day.Year();
    const bool payday = day.Day() == DateTime::DaysInMonth(year, day.Month());
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        // Ids start at 1, so `GetTeamFinance` finds or makes a record and the result can be
        // dereferenced.
        TeamFinanceRecord& finance = *GetTeamFinance(teamId);
        EnsureSeasonFinanceInitialized(finance, year);
        EnsureAnnualBaseRevenue(finance, day);
        if (payday) SettleMonthlyPayroll(finance, day);
    }
    // Comes after the loop, so that a settlement on a payday already includes that day's salaries
    // for every club.
    TrySettleCompletedSeason(SeasonYear(day), day);
}

}  // namespace

void ProcessFinanceCycleBetween(DateTime previous, DateTime current) {
    const int days = DaysBetween(previous, current);
    if (days < 0) return;
    // Starts the day after `previous`, which was handled before: from the 3rd to the 5th it runs
    // the 4th and 5th.
    for (int day = 1; day <= days; ++day) ProcessFinanceDay(previous.Date().AddDays(day));
    Save();
}

int MonthlyInstallment(int annualAmount, int month) {
    const int amount = std::max(0, annualAmount);
    const int twelfth = amount / 12;
    // A yearly 1,000 gives 83 in each of eleven months and 87 in December, so the twelve add up
    // exactly.
    return month < 12 ? twelfth : amount - 11 * twelfth;
}

// The year and month form the token, so a second call in the same month charges nothing. Players
// and staff are split separately, which keeps the two details equal to the total.
void SettleMonthlyPayroll(TeamFinanceRecord& finance, DateTime date) {
    const int month = date.Month();
    const int players = MonthlyInstallment(TeamPayrollMillion(finance.teamId), month);
    const int staff = MonthlyInstallment(TeamStaffPayrollMillion(finance.teamId), month);
    RecordFinanceExpense(players + staff, {.teamId = finance.teamId,
                                           .date = date,
                                           .category = ledger_category::kPayroll,
                                           .token = date.Format("yyyyMM"),
                                           .summary = fmt::format("{}월 선수·코치 급여", month),
                                           .detailA = players,
                                           .detailB = staff});
}

void TrySettleCompletedSeason(int year, DateTime date) {
    const Ref<SeasonHistoryRecord> season = SeasonHistoryForYear(year, false);
    // Waits for the final's winner, even if the pennant is already decided.
    if (!season || season->koreanSeriesChampionTeamId <= 0) return;
    const std::optional<DateTime> decided =
        DateTime::ParseKey(season->koreanSeriesCompletedDateKey);
    if (!decided || date < *decided) return;

    // A winter league's final ends in January, but belongs in the books of its season's year.
    const DateTime bookingDate = std::min(date, DateTime(year, 12, 31));
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        SettleClub(*GetTeamFinance(teamId), *season, bookingDate);
    }
}

}  // namespace SeasonSimulationStore
