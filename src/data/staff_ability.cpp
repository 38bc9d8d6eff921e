/*
 * Rates a staff member by the mean of the abilities that count for the role. The role text is
 * first reduced to its group, the group picks a list of fields, and the member's values in those
 * fields are averaged. The lists are shared and outlive every call, so they are handed round as
 * spans and not copied.
 */
#include "data/staff_ability.h"

#include <string_view>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text_map.h"
#include "data/records/staff_roles.h"

namespace CoachAIService {
namespace {

// Ties a role group to pointers to `StaffData` members, which are read later with
// `member.*ability`.
struct RoleProfile {
    std::string_view group;
    std::vector<StaffField> abilities;
};

using S = StaffData;

// The table is built on the first call and must stay unchanged afterwards, since the spans kept by
// `StaffRoleAbilities` point into its vectors.
const std::vector<RoleProfile>& RoleProfiles() {
    static const std::vector<RoleProfile> profiles = {
        {StaffRoles::kHeadCoach,
         {&S::training, &S::development, &S::motivation, &S::discipline, &S::tactics,
          &S::analysis}},
        {StaffRoles::kManager, {&S::motivation, &S::discipline, &S::tactics, &S::negotiation}},
        {StaffRoles::kPitchingCoach,
         {&S::training, &S::development, &S::fatigue_management, &S::injury_prevention,
          &S::analysis}},
        {StaffRoles::kBullpenCoach,
         {&S::training, &S::fatigue_management, &S::injury_prevention, &S::discipline,
          &S::analysis}},
        {StaffRoles::kBatteryCoach,
         {&S::training, &S::development, &S::tactics, &S::analysis, &S::discipline}},
        {StaffRoles::kBattingCoach, {&S::training, &S::development, &S::motivation, &S::analysis}},
        {StaffRoles::kFieldingCoach, {&S::training, &S::development, &S::discipline, &S::tactics}},
        {StaffRoles::kBaseCoach,
         {&S::training, &S::development, &S::motivation, &S::tactics, &S::discipline}},
        {StaffRoles::kStrengthCoach,
         {&S::training, &S::development, &S::fatigue_management, &S::injury_prevention}},
        {StaffRoles::kConditioningCoach,
         {&S::fatigue_management, &S::injury_prevention, &S::rehab, &S::analysis}},
        {StaffRoles::kMedicalCoach,
         {&S::fatigue_management, &S::injury_prevention, &S::rehab, &S::analysis}},
        {StaffRoles::kAnalysisCoach, {&S::analysis, &S::tactics, &S::scouting}},
        {StaffRoles::kDataAnalyst, {&S::analysis, &S::tactics, &S::scouting}},
        {StaffRoles::kScout, {&S::scouting, &S::analysis, &S::negotiation}},
    };
    return profiles;
}

// Used for a role that no profile names. Like every profile's list it must not be empty, because
// `StaffAbility` divides by the size.
constexpr StaffField kGeneralAbilities[] = {&S::training, &S::development, &S::analysis};

// Only these roles are matched by prefix; the others must equal their profile's group exactly. The
// first match wins, so a family whose name begins with another's would have to stand before it.
constexpr std::string_view kRoleFamilies[] = {StaffRoles::kBattingCoach, StaffRoles::kFieldingCoach,
                                              StaffRoles::kBaseCoach, StaffRoles::kDataAnalyst,
                                              StaffRoles::kScout};

}  // namespace

// For a role outside the families the result views the caller's own text and lasts no longer than
// that text.
std::string_view StaffRoleGroup(std::string_view role) {
    for (const std::string_view family : kRoleFamilies) {
        if (role.starts_with(family)) return family;
    }
    return role;
}

std::span<const StaffField> StaffRoleAbilities(std::string_view role) {
    // Every manager's decision in every game asks for a few coaches' abilities, and matching a role
    // against the families and the profiles cost more than the decision. A career has a handful
    // of roles, and what a role is judged by never changes, so each is matched once.
    static TextMap<std::span<const StaffField>> matched;
    // The key is the full role, not its group, so two variants of one family get separate entries
    // that hold the same span.
    if (const auto known = matched.find(role); known != matched.end()) return known->second;

    const std::string_view group = StaffRoleGroup(role);
    std::span<const StaffField> abilities = kGeneralAbilities;
    for (const RoleProfile& profile : RoleProfiles()) {
        if (profile.group == group) {
            abilities = profile.abilities;
            break;
        }
    }
    return matched.emplace(role, abilities).first->second;
}

int StaffAbility(const StaffData& member) {
    const std::span<const StaffField> abilities = StaffRoleAbilities(member.role);
    const int sum = Sum(abilities, [&](StaffField ability) { return member.*ability; });
    // Dividing as floats keeps the fraction for rounding: 60, 70 and 76 sum to 206, and 206 / 3 =
    // 68.67 gives 69, where integer division would give 68.
    return RoundToInt(static_cast<float>(sum) / static_cast<float>(abilities.size()));
}

int StaffAbility(const StaffRef& member) {
    constexpr int kVacantPostAbility = 50;
    return member ? StaffAbility(*member) : kVacantPostAbility;
}

}  // namespace CoachAIService
