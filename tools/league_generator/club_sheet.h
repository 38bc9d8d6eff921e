#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "data/records/team_data.h"

/// The season in which every career begins.
inline constexpr int kFirstSeason = 2026;

/// One hand-written club; see assets/clubs/README.md.
struct ClubSheet {
    int strength = 0;
    int payroll = 0;
    TeamData team;
};
BOOST_DESCRIBE_STRUCT(ClubSheet, (), (strength, payroll, team))

struct CountrySheet {
    std::vector<ClubSheet> clubs;
};
BOOST_DESCRIBE_STRUCT(CountrySheet, (), (clubs))
