#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/staff_data.h"

/// Returns everything in data/ to how the program starts: "KBO", club 1, nothing loaded or stored.
void ResetLeagueData();

/// Resets, then loads a packaged league with these database countries, and selects club 1.
void LoadLeague(std::string_view leagueId = "KBO",
                const std::vector<std::string>& databaseCountries = {});

/// A fresh Korean first-team player of 27, in no list yet, whose ratings all equal `rating`
/// (but for an `injuryFrequency` of 35).
PlayerRef MakePlayer(int id, int teamId, std::string_view position, int rating = 70);

/// A staff member under contract, in no list yet, whose abilities all equal `ability`.
StaffRef MakeStaff(int id, int teamId, std::string_view role, int ability = 70);

/// A test that starts with a packaged league loaded and leaves nothing behind.
class LeagueTest : public testing::Test {
protected:
    explicit LeagueTest(std::string_view leagueId = "KBO") { LoadLeague(leagueId); }
    ~LeagueTest() override { ResetLeagueData(); }
};
