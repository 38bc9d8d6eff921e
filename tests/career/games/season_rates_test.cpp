/*
 * Plays whole seasons of the computer's games and checks that the league's rates and the spread of
 * its clubs fall within bands like those of real baseball. PlayRegularSeason takes the global
 * store day by day to the end of the schedule, and the tests then add up the records it left
 * there.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "career/games/unwatched_games.h"
#include "core/lists.h"
#include "engine/lineup/lineup_state.h"
#include "season/calendar/pairings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/health/pitcher_workload.h"
#include "season/league.h"
#include "season/records/season_records.h"
#include "season/season_state.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;

auto Between(double low, double high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

/// The games of a season, with nothing between them but rest.
class WholeSeasonTest : public SeasonTest {
protected:
    // The lineup state is global, so it is reset before the flag is set and again in the
    // destructor, or the flag would reach later tests.
    WholeSeasonTest() {
        FreshLobbyRuntime::ResetLineupState();
        FreshLobbyRuntime::VacationLineup().vacationInProgress = true;
    }
    ~WholeSeasonTest() override { FreshLobbyRuntime::ResetLineupState(); }

    static void PlayRegularSeason() {
        while (Store::Today() <= Store::RegularSeasonEndDate(2026)) {
            // Club ids of 0 leave nobody out, so all ten clubs play. Recovery comes after the
            // change of day, so arms have rested before the next games.
            Store::SimulateOtherTeamsForCurrentDate(0, 0);
            SkipDays(1);
            Store::RecoverPitchers();
        }
    }
};

TEST_F(WholeSeasonTest, OtherGamesLeaveOutTheUsersOwn) {
    Store::SimulateOtherTeamsForCurrentDate(1, 2);
    EXPECT_TRUE(Store::State().results.empty()) << "before opening day";
    Store::SetCurrentDate(Store::RegularSeasonOpeningDay(2026));
    // Ten clubs make five games a day. Without club 7 and its opponent four are left.
    Store::SimulateOtherTeamsForCurrentDate(
        7, FreshLobbyRuntime::ScheduledPairingForTeam(7, 0).OpponentOf(7));
    EXPECT_EQ(Store::State().results.size(), 4u);
    EXPECT_EQ(Store::TeamGames(7), 0);
}

TEST_F(WholeSeasonTest, KoreanSeasonLooksLikeBaseball) {
    PlayRegularSeason();
    ASSERT_TRUE(Store::AllTeamsRegularSeasonComplete());

    PlayerSeasonRecord league;
    for (const auto& record : Store::PlayerRecords()) Store::AddPlayerSeasonRecord(league, *record);
    league.walks /= 2;  // Each is on the batter's record and on the pitcher's.
    const double turns = league.PlateAppearances();
    const double clubGames = 10 * 144;
    const double reached = league.hits + league.walks + league.timesHitByPitch;
    EXPECT_THAT(1.0 * league.hits / league.atBats, Between(0.255, 0.290));
    // Sacrifices come out of the turns here, while the strikeout, walk and homer rates below keep
    // them in.
    EXPECT_THAT(reached / (turns - league.sacrificeHits), Between(0.330, 0.365));
    EXPECT_THAT(league.strikeouts / turns, Between(0.16, 0.195));
    EXPECT_THAT(league.walks / turns, Between(0.08, 0.105));
    EXPECT_THAT(league.homeRuns / turns, Between(0.021, 0.034));
    EXPECT_THAT(league.runs / clubGames, Between(4.0, 5.4));
    EXPECT_LE(league.sacrificeHits / clubGames, 1.0);
}

TEST_F(WholeSeasonTest, ClubsDifferAsMuchAsRealOnes) {
    // The spread of one season's ten clubs is itself too much a matter of luck to be judged.
    constexpr int kSeasons = 6;
    double spreads = 0.0;
    for (int season = 0; season < kSeasons; ++season) {
        StartSeason();
        PlayRegularSeason();
        // The average club wins half its games, so deviations are taken from 0.5. The root of
        // their mean square is the spread: 0.05 is about seven wins in 144 games.
        const double squares = Sum(Store::TeamRecords(), [](const auto& club) {
            return std::pow(static_cast<double>(Store::WinningPercentage(*club)) - 0.5, 2);
        });
        spreads += std::sqrt(squares / Store::LeagueTeamCount());
    }
    EXPECT_THAT(spreads / kSeasons, Between(0.05, 0.08));
}

}  // namespace
