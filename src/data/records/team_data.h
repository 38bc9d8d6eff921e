#pragma once

#include "core/ref.h"

#include <boost/describe/class.hpp>
#include <string>

/// One club.
struct TeamData {
    int id = 0;  ///< 1 to the club count in the active league; above 1000 in a database country.
    std::string name;
    std::string city;
    std::string mascot;
    std::string leagueGroup;
    std::string divisionGroup;
    std::string mainColor;  ///< An HTML colour such as "#6B2E1F".
    std::string subColor;
    std::string stadium;
};
BOOST_DESCRIBE_STRUCT(TeamData, (),
                      (id, name, city, mascot, leagueGroup, divisionGroup, mainColor, subColor,
                       stadium))

using TeamRef = Ref<TeamData>;

/// The root of a "teams" file.
struct TeamDataList {
    RefList<TeamData> teams;
};
BOOST_DESCRIBE_STRUCT(TeamDataList, (), (teams))
