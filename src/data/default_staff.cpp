/*
 * Makes up staff for clubs that lack one of the basic roles. Nothing is random: a hash of the
 * league id, the club id and the role's place give a seed, and the name, age, salary and abilities
 * are all read from it. Changing a constant or the order of a table therefore changes the people a
 * league gets.
 */
#include "data/default_staff.h"

#include <fmt/format.h>
#include <array>

#include "core/lists.h"
#include "data/records/staff_roles.h"

namespace {

constexpr std::array kBasicRoles = {StaffRoles::kManager,       StaffRoles::kHeadCoach,
                                    StaffRoles::kPitchingCoach, StaffRoles::kBattingCoach,
                                    StaffRoles::kFieldingCoach, StaffRoles::kGeneralScout,
                                    StaffRoles::kMedicalCoach};
constexpr std::array kFamilyNames = {"김", "이", "박", "최", "정", "강",
                                     "조", "윤", "장", "임", "한", "오"};
constexpr std::array kGivenNames = {"민석", "준호", "태현", "성진", "도윤", "현우",
                                    "재훈", "상민", "기태", "원석", "동현", "영진"};

/// Each ability reads the seed through a divisor of its own, so that they do not move together.
constexpr std::array<int, kStaffAbilityFields.size()> kAbilityDivisors = {1,  2,  3,  5,  7, 11,
                                                                          13, 17, 19, 23, 29};

// The remainder keeps the value below 100000, so the next step cannot overflow an int. "AB" goes
// 17, 592, 18418.
int LeagueHash(std::string_view leagueId) {
    int hash = 17;
    for (const char letter : leagueId) {
        hash = (hash * 31 + letter) % 100000;
    }
    return hash;
}

StaffRef MakeDefaultStaff(const LeagueDefinition& league, int teamId, int roleIndex) {
    const int hash = LeagueHash(league.leagueId);
    const int seed = hash + 31 * roleIndex + 97 * teamId;

    StaffRef member = MakeRef<StaffData>();
    // Club and role have digits of their own: hash 18418, club 2 and role 1 give 2741821. A role
    // index of 10 or more would run into the next club's ids.
    member->id = hash * 100 + 900000 + roleIndex + 10 * teamId;
    member->team_id = teamId;
    // Both tables hold twelve names, so without the division by 7 each family name would come with
    // one given name only. Seed 18643 picks entries 7 and 11.
    member->name = fmt::format("{}{}", kFamilyNames[seed % kFamilyNames.size()],
                               kGivenNames[seed / 7 % kGivenNames.size()]);
    member->role = kBasicRoles[roleIndex];
    member->nationality = league.countryName;
    // Ages run from 38 to 59 and salaries from 90 to 419; the abilities below run from 55 to 85.
    member->age = 38 + seed % 22;
    member->salary_million_krw = 90 + seed % 330;
    member->contract_start_year = 2026;
    member->contract_until_year = 2028;
    member->personality = roleIndex % 2 == 0 ? "전략형" : "육성형";
    // Every ability field needs a divisor in the table, as an entry left out would be 0 and divide
    // by zero.
    for (std::size_t ability = 0; ability < kStaffAbilityFields.size(); ++ability) {
        (*member).*kStaffAbilityFields[ability] = 55 + seed / kAbilityDivisors[ability] % 31;
    }
    return member;
}

}  // namespace

void FillMissingStaffRoles(RefList<StaffData>& staff, const RefList<TeamData>& teams,
                           const LeagueDefinition& league) {
    for (const TeamRef& team : teams) {
        for (int roleIndex = 0; roleIndex < Count(kBasicRoles); ++roleIndex) {
            // The role must match exactly, so a longer title that merely begins with it does not
            // fill the place.
            const bool filled = Any(staff, [&](const StaffRef& member) {
                return member->team_id == team->id && member->role == kBasicRoles[roleIndex];
            });
            if (!filled) staff.push_back(MakeDefaultStaff(league, team->id, roleIndex));
        }
    }
}
