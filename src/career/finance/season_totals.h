#pragma once

#include <string>

/// A club's figures of the current finance year, in millions of won; 0 for a club without a
/// record. Reading one first brings the club's record up to today.
namespace SeasonSimulationStore {

/// The settlement summary of a season that is still being played.
inline constexpr char kSeasonUnsettled[] = "시즌 진행 중";

int TeamSeasonRevenueMillion(int teamId);
int TeamSeasonExpenseMillion(int teamId);
int TeamSeasonProfitMillion(int teamId);
int TeamSeasonPlayerSalaryExpenseMillion(int teamId);
int TeamSeasonCoachSalaryExpenseMillion(int teamId);

/// Transfer fees and signing bonuses paid.
int TeamSeasonContractExpenseMillion(int teamId);

int TeamSeasonChampionshipPrizeMillion(int teamId);
int TeamSeasonPostseasonRevenueMillion(int teamId);

/// The spectators of all its home games.
int TeamSeasonAttendance(int teamId);

/// The budget that the season's settlement has set, or the present one until then.
int TeamNextSeasonPayrollBudgetMillion(int teamId);

/// The text of the season's settlement, or a note that there is none yet.
std::string TeamSeasonSettlementSummary(int teamId);

}  // namespace SeasonSimulationStore
