#pragma once

#include "core/date_time.h"
#include "season/records/front_office_records.h"

/// The postings that the calendar brings: revenues, payroll, prizes and the season's settlement.
namespace SeasonSimulationStore {

/// Runs every club's finances for each day after `previous` up to `current`.
void ProcessFinanceCycleBetween(DateTime previous, DateTime current);

/// One month's share of a yearly amount; December takes the remainder.
int MonthlyInstallment(int annualAmount, int month);

/// Pays the players and staff for the date's month, once.
void SettleMonthlyPayroll(TeamFinanceRecord& finance, DateTime date);

/// Once the season has its champion, pays the prizes and sets every club's next payroll budget.
void TrySettleCompletedSeason(int year, DateTime date);

}  // namespace SeasonSimulationStore
