/*
 * Picks a club's scout for a player and works out how long the job takes and how accurate it will
 * be. AssignScout takes the choice of BestScoutForPlayer, turns it into one ability number, and
 * derives both duration and accuracy from that. A club without scouts still gets a job, at a fixed
 * ability.
 */
#include "office/scouting/scout_assignment.h"

#include <tuple>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/nationality.h"
#include "data/records/roster_levels.h"
#include "data/records/staff_roles.h"

namespace ScoutAIService {
namespace {

constexpr int kAbilityWithoutScout = 58;
constexpr int kYouthAgeLimit = 23;

}  // namespace

bool IsScout(const StaffData& staff) {
    return StaffRoles::Holds(staff, StaffRoles::kScout) || staff.role == StaffRoles::kGeneralScout;
}

int ScoutAbility(const StaffRef& staff) {
    if (!staff) return kAbilityWithoutScout;
    // The weights add up to 1, so ability stays on the scale of the attributes: 80, 70, 50, 60 and
    // 60 in this order give 71.2, rounded to 71.
    return RoundToInt(staff->scouting * 0.48f + staff->analysis * 0.28f +
                      staff->negotiation * 0.12f + staff->discipline * 0.07f +
                      staff->motivation * 0.05f);
}

std::string ScoutName(const StaffRef& scout) {
    return TextOr(scout ? scout->name : "", "스카우터 미배정");
}

std::string_view ScoutScope(const PlayerData& player) {
    // Comes before the age test, so a foreign 20-year-old is overseas and not amateur.
    if (IsForeignPlayer(player)) return scout_scope::kOverseas;
    const bool amateur =
        player.age < kYouthAgeLimit || player.roster_level == RosterLevels::kProspect;
    return amateur ? scout_scope::kAmateur : scout_scope::kDomestic;
}

int ScopeFit(const StaffData& staff, std::string_view scope) {
    if (ContainsText(staff.role, scope)) return 3;
    return IsScout(staff) ? 1 : 0;
}

StaffRef BestScoutForPlayer(int teamId, const PlayerData& player) {
    const auto scouts = Filter(FrontOfficeDataAccess::ViewTeamStaff(teamId),
                               [](const StaffRef& staff) { return IsScout(*staff); });
    return MaxBy(scouts, [scope = ScoutScope(player)](const StaffRef& scout) {
        // Fit outranks ability: a specialist at 60 beats another scout at 90. On a full tie the
        // lowest id wins, which keeps the choice stable.
        return std::tuple(ScopeFit(*scout, scope), ScoutAbility(scout), Descending(scout->id));
    });
}

ScoutAssignment AssignScout(int teamId, const PlayerData& player, int currentDay) {
    const StaffRef scout = BestScoutForPlayer(teamId, player);
    const int ability = ScoutAbility(scout);
    const int travel = IsForeignPlayer(player) ? 1 : 0;
    const int youth = player.age < kYouthAgeLimit ? 1 : 0;
    // Ability 73 takes a day off: a foreign 20-year-old needs 5 - 1 + 1 - 1 = 4 days. Without a
    // scout, 58 rounds to no change, so a domestic adult takes 5. At least one day always passes.
    const int duration = Clamp(5 - RoundToInt((ability - 55) / 18.0f) + travel - youth, 1, 7);
    const int luck = Random::Range(-4, 5);
    return {.scout = scout,
            .dueDay = currentDay + duration,
            .durationDays = duration,
            .accuracy = Clamp(ability + luck, kLowestAccuracy, kHighestAccuracy),
            .scope = std::string(ScoutScope(player))};
}

}  // namespace ScoutAIService
