#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "data/records/player_data.h"
#include "data/records/staff_data.h"

/// A fresh season in a league whose clubs are called "구단1", "구단2" and so on, and have nobody
/// but those whom the test signs. For rules that are checked against exact figures.
class BareSeasonTest : public testing::Test {
protected:
    BareSeasonTest() { UseLeague("KBO"); }
    ~BareSeasonTest() override;

    /// Starts over in another league.
    void UseLeague(std::string_view leagueId);

    PlayerRef Sign(int teamId, std::string_view position, int rating = 55);
    StaffRef Hire(int teamId, std::string_view role, int ability);

private:
    int lastId_ = 0;
};
