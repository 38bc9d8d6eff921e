#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/health_records.h"
#include "tests/data/support/league_fixture.h"

/// Returns everything in season/ to how the program starts. The league data stays.
void ResetSeason();

/// Loads a packaged league and starts an empty season in it, on the base date, at club 1.
void StartSeason(std::string_view leagueId = "KBO",
                 const std::vector<std::string>& databaseCountries = {});

/// Stores a regular-season or postseason result without box score, finance or injuries.
void AddResult(DateTime date, int homeTeamId, int awayTeamId, int homeScore, int awayScore);

/// Gives every scheduled game of that season to the club with the lower id, and leaves the clock on
/// the last day. Games and standings are stored; no title is.
void FinishRegularSeason(int year = 2026);

/// Injures a player from today.
Ref<PlayerInjuryRecord> Injure(const PlayerData& player, int daysOut);

/// Moves the clock without running any of the days' processes.
void SkipDays(int days);

/// A test that starts in a fresh season of a packaged league and leaves nothing behind.
class SeasonTest : public testing::Test {
protected:
    explicit SeasonTest(std::string_view leagueId = "KBO") { StartSeason(leagueId); }
    ~SeasonTest() override {
        ResetSeason();
        ResetLeagueData();
    }
};
