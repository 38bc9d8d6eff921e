/*
 * Keeps each club's cash, yearly counters and payroll budget, and writes a ledger row beside each
 * movement of cash. The rows also serve as memory: before a yearly revenue or a bill with a token
 * is booked, the ledger is asked whether it is there already. `TeamSeasonFinance` is the usual way
 * in for money moved today; it rolls the record into the current year first and posts due revenues
 * second, because the posting step ignores a record of another year. Payments then run through
 * `RecordFinanceExpense`, while refunds and transfer fees run through `ReceiveCashToday`.
 */
#include "career/finance/club_finance.h"

#include <algorithm>
#include <array>
#include <utility>

#include "career/finance/club_profile.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "season/clock.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kMediaRightsMillion = 4500;

// For club 1, with factor 0.91 and 23,750 seats, the share sold is 0.1528, or 3,629 seats, which
// brings 3,710 million. The product in won runs to billions, more than a 32-bit int can hold,
// hence the floats.
int InitialSeasonTicketRevenue(int teamId) {
    constexpr float kHomeGames = 72.0f;
    constexpr float kWonPerSeat = 14200.0f;
    const float shareSold = 0.08f + 0.08f * Clamp01(TeamAttendanceFactor(teamId));
    const float seats = shareSold * static_cast<float>(TeamStadiumCapacity(teamId));
    return RoundToInt(seats * kHomeGames * kWonPerSeat / 1'000'000.0f);
}

// Ranges from 2,600 to 5,600 million; a factor of 0.91 gives 5,330.
int InitialSponsorRevenue(int teamId) {
    return RoundToInt(2600.0f + 3000.0f * Clamp01(TeamAttendanceFactor(teamId)));
}

/// Money that comes in once a year, before the season opens.
struct AnnualRevenue {
    std::string_view category;
    const char* title;
    int dueDayOfMarch;
    // Points to the record's counter for this revenue, so that one routine can post every row of
    // the table.
    int TeamFinanceRecord::*counter;
    int (*amount)(int teamId);
};

// Each row needs a ledger category of its own, since `IsPosted` tells revenues apart by category
// alone.
constexpr std::array<AnnualRevenue, 3> kAnnualRevenues = {{
    {ledger_category::kSeasonTicket, "시즌권 판매", 1,
     &TeamFinanceRecord::seasonTicketRevenueMillion, InitialSeasonTicketRevenue},
    {ledger_category::kMediaRights, "중계권 수입", 15, &TeamFinanceRecord::mediaRevenueMillion,
     [](int) { return kMediaRightsMillion; }},
    {ledger_category::kSponsor, "스폰서 계약 수입", 20, &TeamFinanceRecord::sponsorRevenueMillion,
     InitialSponsorRevenue},
}};

// Leaves the token out, so an "annual" and a "legacy" row both count as posted.
bool IsPosted(const AnnualRevenue& revenue, const TeamFinanceRecord& finance) {
    return HasFinanceLedger(finance.teamId, finance.seasonYear, revenue.category);
}

// The counter, the cash and the ledger row change together. `date` must lie in the record's season
// year, the year that `IsPosted` searches; `EnsureAnnualBaseRevenue` sees to that.
void PostAnnualRevenue(TeamFinanceRecord& finance, DateTime date, const AnnualRevenue& revenue) {
    if (IsPosted(revenue, finance)) return;
    const int amount = revenue.amount(finance.teamId);
    finance.*revenue.counter += amount;
    finance.cashMillion += amount;
    RecordFinanceLedger({.teamId = finance.teamId,
                         .date = date,
                         .category = revenue.category,
                         .token = "annual",
                         .summary = revenue.title,
                         .cashDelta = amount});
}

/// A save may count revenue that has no row. An empty row keeps it from being paid a second time.
void AdoptLegacyAnnualRevenue(const TeamFinanceRecord& finance) {
    for (const AnnualRevenue& revenue : kAnnualRevenues) {
        // A counter at 0 gets no row, which leaves that revenue free to be paid when it falls due.
        if (finance.*revenue.counter <= 0 || IsPosted(revenue, finance)) continue;
        RecordFinanceLedger({.teamId = finance.teamId,
                             .date = DateTime(finance.seasonYear, 3, 20),
                             .category = revenue.category,
                             .token = "legacy",
                             .summary = "기존 저장 데이터 승계"});
    }
}

// Leaves the yearly counters to the caller, because a refund lowers an expense while a transfer
// raises a revenue. The unused token lets two equal receipts on one day both be booked.
void ReceiveCashToday(TeamFinanceRecord& finance, int amountMillion, std::string_view category,
                      std::string_view tokenPrefix, std::string summary) {
    const DateTime today = Today();
    finance.cashMillion += amountMillion;
    RecordFinanceLedger(
        {.teamId = finance.teamId,
         .date = today,
         .category = category,
         .token = UnusedLedgerToken(finance.teamId, today.Year(), category, tokenPrefix),
         .summary = std::move(summary),
         .cashDelta = amountMillion});
    Save();
}

template <typename Employee>
int YearlySalaries(const RefList<Employee>& employees) {
    return Sum(employees, [](const Ref<Employee>& employee) {
        // A negative salary counts as 0 and cannot offset the others.
        return std::max(0, employee->salary_million_krw);
    });
}

}  // namespace

Ref<TeamFinanceRecord> GetTeamFinance(int teamId) {
    if (teamId <= 0) return nullptr;
    static ListIndex<TeamFinanceRecord, &TeamFinanceRecord::teamId> byClub;
    RefList<TeamFinanceRecord>& finances = State().teamFinances;
    if (Ref<TeamFinanceRecord> finance = byClub.First(finances, teamId)) return finance;
    // A new record is given no season here; `EnsureSeasonFinanceInitialized` does that later.
    return finances.emplace_back(MakeRef(
        TeamFinanceRecord{.teamId = teamId,
                          .cashMillion = DefaultTeamCashMillion(teamId),
                          .payrollBudgetMillion = DefaultTeamPayrollBudgetMillion(teamId)}));
}

// Saves on each call, even when the id has no record and the result is null.
Ref<TeamFinanceRecord> TeamSeasonFinance(int teamId) {
    Ref<TeamFinanceRecord> finance = GetTeamFinance(teamId);
    if (finance) {
        const DateTime today = Today();
        EnsureSeasonFinanceInitialized(*finance, today.Year());
        EnsureAnnualBaseRevenue(*finance, today);
    }
    Save();
    return finance;
}

// An earlier year changes nothing, so a late posting for last season cannot wind the record back.
// The current year only gets its legacy rows, which must exist before `EnsureAnnualBaseRevenue`
// looks for them.
void EnsureSeasonFinanceInitialized(TeamFinanceRecord& finance, int year) {
    if (year < finance.seasonYear) return;
    if (year == finance.seasonYear) {
        AdoptLegacyAnnualRevenue(finance);
        return;
    }
    const int settledBudget = SettledPayrollBudgetMillion(finance.teamId, year - 1);
    // If last year's settlement set 12,600 while the record holds 12,000, the new year starts with
    // 12,600; without a settlement it keeps 12,000.
    const int budget = settledBudget > 0 ? settledBudget : finance.payrollBudgetMillion;
    // The right side is built from the old values before it is assigned. Fields not named here
    // fall back to their defaults, so a new field that must outlast the year has to be added to
    // this list.
    finance = {.teamId = finance.teamId,
               .cashMillion = finance.cashMillion,
               .payrollBudgetMillion = std::max(0, budget),
               .seasonYear = year};
}

void EnsureAnnualBaseRevenue(TeamFinanceRecord& finance, DateTime date) {
    if (finance.seasonYear != date.Year()) return;
    for (const AnnualRevenue& revenue : kAnnualRevenues) {
        // Catches up on missed days: a first call on 16 March posts the season tickets and media
        // rights, both dated that day, and leaves the sponsors for the 20th.
        if (date >= DateTime(finance.seasonYear, 3, revenue.dueDayOfMarch)) {
            PostAnnualRevenue(finance, date, revenue);
        }
    }
}

void RecordFinanceExpense(int amountMillion, LedgerPosting posting) {
    const Ref<TeamFinanceRecord> finance = GetTeamFinance(posting.teamId);
    if (!finance || amountMillion <= 0) return;
    const int year = posting.date.Year();
    // A posting without a token gets an unused one and is charged each time; a token from the
    // caller makes a repeated call do nothing.
    if (posting.token.empty()) {
        posting.token = UnusedLedgerToken(posting.teamId, year, posting.category,
                                          posting.date.Format("yyyyMMddHHmmss-"));
    }
    if (HasFinanceLedger(posting.teamId, year, posting.category, posting.token)) return;

    finance->cashMillion -= amountMillion;
    // A jump over New Year can bring December's bills after the record has moved on.
    if (year >= finance->seasonYear) finance->operatingExpenseMillion += amountMillion;
    // Replaces whatever delta the caller filled in, so the row matches the cash taken.
    posting.cashDelta = -amountMillion;
    RecordFinanceLedger(posting);
}

int TeamCashMillion(int teamId) {
    const Ref<TeamFinanceRecord> finance = GetTeamFinance(teamId);
    return finance ? finance->cashMillion : 0;
}

// Due revenues are posted before the cash is compared, so they can help to pay. Cash equal to the
// amount is enough. A token that was charged before also yields true, without a second charge.
bool SpendIfAffordable(int amountMillion, LedgerPosting posting) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(posting.teamId);
    if (!finance) return amountMillion <= 0;
    if (finance->cashMillion < std::max(0, amountMillion)) return false;
    RecordFinanceExpense(amountMillion, std::move(posting));
    Save();
    return true;
}

// Passes no token, so two equal payments on one day are both charged.
bool SpendTeamCash(int teamId, int amountMillion) {
    return SpendIfAffordable(amountMillion, {.teamId = teamId,
                                             .date = Today(),
                                             .category = ledger_category::kContractTransfer,
                                             .summary = "이적료·계약금 지출"});
}

void RefundTeamCash(int teamId, int amountMillion, std::string_view reason) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(teamId);
    if (!finance || amountMillion <= 0) return;
    // The expense may have been booked before the counters were emptied for a new year, so the
    // counter stops at 0: with 300 booked, a refund of 500 leaves 0, yet the cash still rises by
    // 500.
    finance->operatingExpenseMillion =
        std::max(0, finance->operatingExpenseMillion - amountMillion);
    ReceiveCashToday(*finance, amountMillion, ledger_category::kContractTransferRefund, "refund-",
                     TextOr(reason, "무산된 거래 환불"));
}

void AddPlayerTransferRevenue(int teamId, int amountMillion) {
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(teamId);
    if (!finance || amountMillion <= 0) return;
    finance->playerTransferRevenueMillion += amountMillion;
    ReceiveCashToday(*finance, amountMillion, ledger_category::kPlayerTransfer, "transfer-",
                     "이적·포스팅 수입");
}

int TeamPayrollBudgetMillion(int teamId) {
    const Ref<TeamFinanceRecord> finance = GetTeamFinance(teamId);
    return finance ? std::max(0, finance->payrollBudgetMillion) : 0;
}

int SettledPayrollBudgetMillion(int teamId, int year) {
    const auto& settlements =
        FinanceLedgerEntries(teamId, year, ledger_category::kSeasonSettlement);
    // The 0 for a missing settlement is what makes the yearly roll keep the old budget.
    return settlements.empty() ? 0 : std::max(0, settlements.front()->salaryMillion);
}

int TeamPayrollMillion(int teamId) {
    return YearlySalaries(FrontOfficeDataAccess::ViewTeamPlayers(teamId));
}

int TeamStaffPayrollMillion(int teamId) {
    return YearlySalaries(FrontOfficeDataAccess::ViewTeamStaff(teamId));
}

// With a budget of 12,000, salaries of 11,400 leave 600 and salaries of 12,500 leave 0. Staff
// salaries do not count against it.
int TeamPayrollRoomMillion(int teamId) {
    return std::max(0, TeamPayrollBudgetMillion(teamId) - TeamPayrollMillion(teamId));
}

}  // namespace SeasonSimulationStore
