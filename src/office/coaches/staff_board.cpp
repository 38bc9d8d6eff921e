/*
 * Builds the rows and texts of the coaches section from the staff that the clubs hold.
 * CoachStaffList joins a hand-built row for the manager to the user's own staff, while
 * CoachDatabasePool gathers the records of the other clubs, and both sort through CoachRoleOrder.
 * No list is kept between calls: the staff are read again each time, so a caller that holds on to
 * a result must ask anew after a change.
 */
#include "office/coaches/staff_board.h"

#include <fmt/format.h>

#include <tuple>

#include "career/coaches/coach_market_books.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/localization.h"
#include "data/records/staff_roles.h"
#include "data/staff_ability.h"
#include "season/clock.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/staff/manager_profile.h"

namespace FreshLobbyRuntime {
namespace {

struct RoleOrder {
    std::string_view group;
    int order;
};

// Ranks role groups, not raw roles. Conditioning and medical coaches share 8, analysis coaches and
// data analysts share 11, so rank alone puts neither of such a pair first.
constexpr RoleOrder kRoleOrders[] = {
    {StaffRoles::kManager, 0},           {StaffRoles::kHeadCoach, 1},
    {StaffRoles::kPitchingCoach, 2},     {StaffRoles::kBullpenCoach, 3},
    {StaffRoles::kBattingCoach, 4},      {StaffRoles::kFieldingCoach, 5},
    {StaffRoles::kBaseCoach, 6},         {StaffRoles::kBatteryCoach, 7},
    {StaffRoles::kConditioningCoach, 8}, {StaffRoles::kMedicalCoach, 8},
    {StaffRoles::kStrengthCoach, 9},     {StaffRoles::kScout, 10},
    {StaffRoles::kAnalysisCoach, 11},    {StaffRoles::kDataAnalyst, 11},
};
// Must stay above the highest order in the table, 11, for unknown roles to sort last.
constexpr int kUnknownRoleOrder = 20;

/// His age by the birth date he gave; 35 when the stored settings hold none.
int ManagerAge() {
    constexpr int kAgeWithoutBirthDate = 35;
    return ManagerProfile::BirthDate().empty()
               ? kAgeWithoutBirthDate
               : ManagerProfile::AgeAtYear(SeasonSimulationStore::CurrentDate().Year());
}

CoachStaff ManagerRow() {
    return {.name = T("나"),
            .role = std::string(StaffRoles::kManager),
            .nationality = "대한민국",
            .age = ManagerAge(),
            .salary = "-",
            .ability = 75};
}

CoachStaff StaffRow(const StaffData& member) {
    return {.staffId = member.id,
            .name = member.name,
            .role = member.role,
            .nationality = member.nationality,
            .age = member.age,
            .salary = StaffSalaryText(member.salary_million_krw),
            .expires = StaffContractEndText(member),
            .ability = CoachAIService::StaffAbility(member)};
}

}  // namespace

std::vector<CoachStaff> CoachStaffList() {
    std::vector<CoachStaff> rows = {ManagerRow()};
    for (const StaffRef& member : FrontOfficeDataAccess::ViewTeamStaff(SelectedTeamId())) {
        // ManagerRow already stands for him, so a stored manager record would show a second one.
        if (member->role != StaffRoles::kManager) rows.push_back(StaffRow(*member));
    }
    return SortedBy(rows, [](const CoachStaff& row) { return CoachRoleOrder(row.role); });
}

RefList<StaffData> CoachDatabasePool() {
    RefList<StaffData> pool;
    for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId) {
        if (teamId != SelectedTeamId()) Append(pool, FrontOfficeDataAccess::ViewTeamStaff(teamId));
    }
    return SortedBy(pool, [](const StaffRef& member) {
        // Ability decides first and the role order breaks ties: of two members at 70, a batting
        // coach (4) comes before a scout (10).
        return std::tuple(Descending(CoachAIService::StaffAbility(*member)),
                          CoachRoleOrder(member->role));
    });
}

int CoachRoleOrder(std::string_view role) {
    const std::string_view group = CoachAIService::StaffRoleGroup(role);
    const RoleOrder* known =
        FindWhere(kRoleOrders, [=](const RoleOrder& row) { return row.group == group; });
    return known ? known->order : kUnknownRoleOrder;
}

int CoachAbilityDotCount(int ability) {
    // 75 gives 3.75 and so 4 dots; 0 would round to no dot and is lifted to 1.
    return Clamp(RoundToInt(ability / 20.0f), 1, 5);
}

std::string StaffAmountText(int million) {
    return million > 0 ? SeasonSimulationStore::MoneyText(million) : "-";
}

std::string StaffSalaryText(int million) {
    // Tested here as well as in StaffAmountText, else 0 would read "연봉 -".
    return million > 0 ? T("연봉 ") + StaffAmountText(million) : "-";
}

std::string StaffContractEndText(const StaffData& member) {
    return member.contract_until_year > 0 ? fmt::format("{}.11.30", member.contract_until_year)
                                          : "";
}

}  // namespace FreshLobbyRuntime
