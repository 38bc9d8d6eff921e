#pragma once

/// The fixed size of each club's business. Ids above ten share one average profile.
namespace SeasonSimulationStore {

int DefaultTeamCashMillion(int teamId);
int DefaultTeamPayrollBudgetMillion(int teamId);

/// The share of its seats that the club fills on an ordinary day.
float TeamAttendanceFactor(int teamId);

int TeamStadiumCapacity(int teamId);

}  // namespace SeasonSimulationStore
