/*
 * Picks the staff member who signs a club's reports, rates his ability and builds the byline,
 * which is kept per club.
 */
#include "office/scouting/analyst.h"

#include <fmt/format.h>

#include <string>
#include <tuple>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/club_staff_memo.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"

namespace AnalysisCoachAIService {

StaffRef BestAnalyst(int teamId) {
    return MaxBy(FrontOfficeDataAccess::ViewTeamStaff(teamId), [](const StaffRef& member) {
        const bool isDataAnalyst = ContainsText(member->role, StaffRoles::kDataAnalyst);
        // The role outranks ability, so a weak data analyst beats an abler coach. Among equals the
        // lowest id wins, which keeps the choice independent of list order.
        return std::tuple(isDataAnalyst, AnalystAbility(member), Descending(member->id));
    });
}

int AnalystAbility(const StaffRef& staff) {
    constexpr int kWithoutAnalyst = 58;
    if (!staff) return kWithoutAnalyst;
    // The weights add up to 1, so the result stays on the scale of the ratings. Change one and
    // another must give way.
    return RoundToInt(staff->analysis * 0.48f + staff->tactics * 0.24f + staff->scouting * 0.16f +
                      staff->discipline * 0.07f + staff->motivation * 0.05f);
}

std::string StaffName(const StaffRef& staff) {
    return TextOr(staff ? staff->name : "", StaffRoles::kAnalysisCoach);
}

std::string StaffRole(const StaffRef& staff) {
    return TextOr(staff ? staff->role : "", StaffRoles::kAnalysisCoach);
}

std::string AnalystCredit(int teamId) {
    // Signed on hundreds of reports a season.
    static ClubStaffMemo<std::string> credit;
    return credit.Get(teamId, [teamId] {
        const StaffRef analyst = BestAnalyst(teamId);
        return fmt::format("{} / {}", StaffName(analyst), StaffRole(analyst));
    });
}

}  // namespace AnalysisCoachAIService
