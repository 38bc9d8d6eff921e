/*
 * Answers questions about a club's cash, budget, crowd and stadium from one constant table, which
 * all four functions reach through the same lookup.
 */
#include "career/finance/club_profile.h"

#include <array>

#include "core/lists.h"

namespace SeasonSimulationStore {
namespace {

struct ClubProfile {
    int cashMillion;
    int payrollBudgetMillion;
    float attendanceFactor;
    int stadiumCapacity;
};

constexpr ClubProfile kAverageClub = {6500, 12000, 0.82f, 22000};

// The position is the key: the row at index 0 belongs to id 1, so inserting or moving a row gives
// clubs each other's figures.
constexpr std::array<ClubProfile, 10> kClubsFromIdOne = {{
    {6200, 12000, 0.91f, 23750},
    {7600, 12600, 0.94f, 23750},
    {7000, 12300, 0.90f, 23000},
    {6500, 11800, 0.93f, 24000},
    {7800, 12800, 0.95f, 23000},
    {7400, 12600, 0.92f, 20500},
    {6900, 12200, 0.88f, 22500},
    {5600, 11200, 0.80f, 22000},
    {5000, 10500, 0.82f, 17891},
    {2800, 8200, 0.65f, 16000},
}};

const ClubProfile& ProfileOf(int teamId) {
    // Id 10 reads the last row; 11 gets the average, and so do 0 and negative ids.
    const bool listed = teamId >= 1 && teamId <= Count(kClubsFromIdOne);
    return listed ? kClubsFromIdOne[teamId - 1] : kAverageClub;
}

}  // namespace

int DefaultTeamCashMillion(int teamId) {
    return ProfileOf(teamId).cashMillion;
}

int DefaultTeamPayrollBudgetMillion(int teamId) {
    return ProfileOf(teamId).payrollBudgetMillion;
}

float TeamAttendanceFactor(int teamId) {
    return ProfileOf(teamId).attendanceFactor;
}

int TeamStadiumCapacity(int teamId) {
    return ProfileOf(teamId).stadiumCapacity;
}

}  // namespace SeasonSimulationStore
