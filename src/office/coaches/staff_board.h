#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "data/records/staff_data.h"

/// One row of the staff board.
struct CoachStaff {
    int staffId = 0;  ///< 0 for the manager himself.
    std::string name;
    std::string role;
    std::string nationality;
    int age = 0;
    std::string salary;
    std::string expires;  ///< Empty without a contract end.
    int ability = 0;
};

/// The lists and texts of the coaches section.
namespace FreshLobbyRuntime {

/// The manager, then his staff by role.
std::vector<CoachStaff> CoachStaffList();
/// The staff of every other club of the league, ablest first.
RefList<StaffData> CoachDatabasePool();

/// From 0 for the manager; a role that is not known comes last.
int CoachRoleOrder(std::string_view role);
/// An ability of 0 to 100 as one to five dots.
int CoachAbilityDotCount(int ability);

/// "1.5억 원" or "5,000만 원"; "-" for nothing.
std::string StaffAmountText(int million);
/// The same after "연봉 ".
std::string StaffSalaryText(int million);
/// "2027.11.30"; empty without a contract end.
std::string StaffContractEndText(const StaffData& member);

}  // namespace FreshLobbyRuntime
