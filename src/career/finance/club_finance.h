#pragma once

#include <string_view>

#include "career/finance/ledger.h"
#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/front_office_records.h"

/// A club's cash and payroll, in millions of won. A club id of 0 or less has no record.
namespace SeasonSimulationStore {

/// The club's record as it stands, made on first request.
Ref<TeamFinanceRecord> GetTeamFinance(int teamId);

/// The club's record brought up to today: rolled into this year, with its due revenues posted.
Ref<TeamFinanceRecord> TeamSeasonFinance(int teamId);

/// Rolls the record forward into that year, with empty counters and the settled budget.
void EnsureSeasonFinanceInitialized(TeamFinanceRecord& finance, int year);

/// Posts the season tickets, media rights and sponsorship that are due by that date.
void EnsureAnnualBaseRevenue(TeamFinanceRecord& finance, DateTime date);

/// Charges `amountMillion` once for the posting's token, however little cash is left.
void RecordFinanceExpense(int amountMillion, LedgerPosting posting);

int TeamCashMillion(int teamId);

/// Charges the amount like `RecordFinanceExpense` and saves, but only when the club can pay it.
bool SpendIfAffordable(int amountMillion, LedgerPosting posting);

/// Pays a transfer fee or signing bonus; false, with nothing paid, when the cash is short.
bool SpendTeamCash(int teamId, int amountMillion);

/// Gives back the money of a deal that fell through.
void RefundTeamCash(int teamId, int amountMillion, std::string_view reason);

/// Books a fee received for a player.
void AddPlayerTransferRevenue(int teamId, int amountMillion);

int TeamPayrollBudgetMillion(int teamId);

/// The budget that the settlement of that year's season has set; 0 while there is none.
int SettledPayrollBudgetMillion(int teamId, int year);

/// The yearly salaries of the club's players, without its staff.
int TeamPayrollMillion(int teamId);

/// The yearly salaries of its staff.
int TeamStaffPayrollMillion(int teamId);

/// What the budget leaves for further salaries, at least 0.
int TeamPayrollRoomMillion(int teamId);

}  // namespace SeasonSimulationStore
