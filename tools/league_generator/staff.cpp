/*
 * Builds a country's staff by walking its clubs and filling each post in turn, manager first. A
 * member's role and the club's strength steer the drawn abilities, and role and abilities together
 * set the salary, so those steps must keep their order. The growing list also serves as the
 * counter behind ids and contract ends.
 */
#include "tools/league_generator/staff.h"

#include <array>

#include "data/records/staff_roles.h"
#include "data/staff_ability.h"
#include "tools/league_generator/draws.h"

namespace {

constexpr std::array kCoachingTypes = {"전략형", "육성형", "분석형", "동기부여형"};

void DrawAbilities(StaffData& member, int clubStrength) {
    // One talent draw is shared by all of a member's abilities, so they rise and fall together. At
    // strength 10 it centres on 72, putting specialities around 77 and the rest around 70.
    const float talent = Bell(66.0f + 0.6f * clubStrength, 4.5f);
    for (const StaffField ability : kStaffAbilityFields) {
        const bool speciality = Contains(CoachAIService::StaffRoleAbilities(member.role), ability);
        member.*ability = BellWithin(speciality ? talent + 5.0f : talent - 2.0f, 4.0f, 55, 85);
    }
}

/// In line with what the coach market asks, which is about three for each point of ability.
int Salary(const StaffData& member) {
    const float rate = member.role == StaffRoles::kManager     ? 7.0f
                       : member.role == StaffRoles::kHeadCoach ? 3.2f
                                                               : 2.4f;
    // Dividing before rounding keeps salaries in steps of 10: a head coach of ability 70 gives
    // 22.4, hence 220.
    return 10 * RoundToInt(rate * CoachAIService::StaffAbility(member) / 10.0f);
}

}  // namespace

RefList<StaffData> GenerateStaff(const LeagueDefinition& league, int catalogRow,
                                 const CountrySheet& country, NameBook& names) {
    std::vector<std::string_view> roles = {StaffRoles::kManager};
    Append(roles, StaffRoles::kCoachMarketRoles);

    RefList<StaffData> staff;
    for (const ClubSheet& club : country.clubs) {
        for (const std::string_view role : roles) {
            StaffRef member = MakeRef<StaffData>();
            // Row 0 starts at 1001 and row 1 at 2001, so ids stay distinct up to 1000 members per
            // country.
            member->id = 1000 * (catalogRow + 1) + Count(staff) + 1;
            member->team_id = club.team.id;
            member->name = names.Draw(league.countryCode);
            member->role = role;
            member->nationality = league.countryCode;
            member->age = BellWithin(role == StaffRoles::kManager ? 55.0f : 47.0f, 6.0f, 33, 68);
            member->personality = PickOne(kCoachingTypes);
            DrawAbilities(*member, club.strength);
            member->salary_million_krw = Salary(*member);

            // In turn, so that no club loses more than a quarter of its posts in one winter.
            member->contract_until_year = kFirstSeason + Count(staff) % 4;
            member->contract_start_year = kFirstSeason - Random::Range(0, 3);
            staff.push_back(member);
        }
    }
    return staff;
}
