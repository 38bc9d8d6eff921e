#pragma once

#include "data/records/staff_data.h"

#include <span>
#include <string_view>

namespace CoachAIService {

/// The family of a role such as "타격코치(메인)"; any other role is its own group.
std::string_view StaffRoleGroup(std::string_view role);

/// The abilities that a role is judged by.
std::span<const StaffField> StaffRoleAbilities(std::string_view role);

/// The rounded mean of the abilities of the member's role; 50 for a missing member.
int StaffAbility(const StaffData& member);
int StaffAbility(const StaffRef& member);

}  // namespace CoachAIService
