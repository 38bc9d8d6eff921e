/*
 * Holds the saved record of a coach or staff member and describes its members to Boost.Describe,
 * so that generic code can walk them by name. The abilities are plain int members, also reachable
 * through member pointers for code that loops over them or picks one at run time. A new ability
 * therefore has to be entered in the struct, in the description and in the pointer array.
 */
#pragma once

#include "core/ref.h"
#include "data/records/club_id.h"

#include <array>
#include <boost/describe/class.hpp>
#include <string>

/// One coach or staff member. Abilities run from 0 to 100.
struct StaffData {
    int id = 0;      ///< Never changes once the member is in a `RecordList`.
    ClubId team_id;  ///< 0 while he is on the coach market.
    std::string name;
    // `StaffRoles::Holds` compares only the beginning, so "타격코치(메인)" also answers to the family
    // "타격코치".
    std::string role;  ///< One of `StaffRoles`.
    std::string nationality;
    int age = 0;
    // In millions of won: 150 means 150,000,000.
    int salary_million_krw = 0;
    int contract_start_year = 0;
    int contract_until_year = 0;
    int signing_bonus_million_krw = 0;
    std::string hired_date_key;
    std::string personality;

    // The abilities start here. `kStaffAbilityFields` has a fixed size of 11, so a twelfth needs a
    // larger count there; one left out of it is skipped by loops over the array without a compile
    // error.
    int training = 0;
    int development = 0;
    int motivation = 0;
    int discipline = 0;
    int fatigue_management = 0;
    int injury_prevention = 0;
    int rehab = 0;
    int tactics = 0;
    int analysis = 0;
    int scouting = 0;
    int negotiation = 0;
};
// The empty parentheses say that there are no base classes. Members not listed here stay invisible
// to code that walks the description.
BOOST_DESCRIBE_STRUCT(StaffData, (),
                      (id, team_id, name, role, nationality, age, salary_million_krw,
                       contract_start_year, contract_until_year, signing_bonus_million_krw,
                       hired_date_key, personality, training, development, motivation, discipline,
                       fatigue_management, injury_prevention, rehab, tactics, analysis, scouting,
                       negotiation))

using StaffRef = Ref<StaffData>;

/// Names one ability, as in `&StaffData::rehab`.
using StaffField = int StaffData::*;

/// Every ability, in the order of `StaffData`.
inline constexpr std::array<StaffField, 11> kStaffAbilityFields = {&StaffData::training,
                                                                   &StaffData::development,
                                                                   &StaffData::motivation,
                                                                   &StaffData::discipline,
                                                                   &StaffData::fatigue_management,
                                                                   &StaffData::injury_prevention,
                                                                   &StaffData::rehab,
                                                                   &StaffData::tactics,
                                                                   &StaffData::analysis,
                                                                   &StaffData::scouting,
                                                                   &StaffData::negotiation};

/// The root of a "staff" file.
struct StaffDataList {
    RefList<StaffData> staff;
};
BOOST_DESCRIBE_STRUCT(StaffDataList, (), (staff))
