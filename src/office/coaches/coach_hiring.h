#pragma once

#include <string_view>

#include "career/coaches/coach_market.h"
#include "data/records/staff_data.h"
#include "office/notice.h"

struct CoachOfferTerms {
    int coachOfferYears = 2;
    int coachOfferSalaryMillion = 150;
    int coachOfferBonusMillion = 50;
};

/// The user's dealings on the coach market.
namespace FreshLobbyRuntime {

/// The coach with that id if he has no club, else null.
StaffRef FreeAgentCoach(int staffId);
/// The same if he works for the user's club.
StaffRef EmployedCoach(int staffId);

/// Two years at a tenth more than his last salary, and a bonus to match.
CoachOfferTerms OpeningCoachOfferTerms(const StaffData& coach);
/// One step down (-1) or up (+1). Only the limit that it moves toward holds it back.
int StepCoachTerm(int value, const CoachTermRange& range, int direction);

/// The club's offers that a coach has yet to answer.
int PendingCoachOfferCount();

Notice AdvertiseCoachVacancy(std::string_view role);
Notice OfferCoachContract(const StaffData& coach, const CoachOfferTerms& terms);
Notice DismissOwnCoach(const StaffData& coach);

}  // namespace FreshLobbyRuntime
