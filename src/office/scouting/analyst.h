#pragma once

#include <string>

#include "data/records/staff_data.h"

/// Who writes a club's reports on its opponents.
namespace AnalysisCoachAIService {

/// The ablest data analyst or, at a club without one, of all its staff. Null without any staff.
StaffRef BestAnalyst(int teamId);

int AnalystAbility(const StaffRef& staff);

/// The member's name and role; the analysis coach's title stands in for either.
std::string StaffName(const StaffRef& staff);
std::string StaffRole(const StaffRef& staff);

/// The byline of the club's best analyst.
std::string AnalystCredit(int teamId);

}  // namespace AnalysisCoachAIService
