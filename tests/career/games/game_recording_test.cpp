/*
 * Plays hand-made and simulated games between two clubs into the season store and reads back what
 * it keeps of them: results, team and player records, pitcher wear, appearances and injuries.
 * Shutout builds one finished game from whose figures many expectations are worked out, Skip has
 * the store play on from a given inning, and SeasonOf reaches a player's stored record. The store
 * is global, so the date set in the constructor or in a test decides whether a game counts for the
 * regular season or the postseason.
 */
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "career/games/game_recording.h"
#include "career/games/game_toll.h"
#include "career/games/live_games.h"
#include "career/games/unwatched_games.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "engine/rules/injuries.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/health/availability.h"
#include "season/health/medical_feeds.h"
#include "season/health/pitcher_workload.h"
#include "season/records/game_records.h"
#include "season/records/live_game_stats.h"
#include "season/records/season_records.h"
#include "season/season_state.h"
#include "tests/engine/support/game_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;

class GameRecordingTest : public TwoClubsTest {
protected:
    GameRecordingTest() { Store::SetCurrentDate(Store::RegularSeasonOpeningDay(2026)); }

    /// The hosts win 1 to 0 on a home run, and their shortstop makes an error.
    LiveGameStats Shutout() const {
        // The lines agree with one another: 27 outs are nine innings for the hosts' starter, and
        // 24 are eight for the visitors', since hosts who lead need no last half. His one earned
        // run is the homer.
        return {
            .homeTeamId = kHome,
            .awayTeamId = kAway,
            .homeScore = 1,
            .homeStarterId = home.starter->id,
            .awayStarterId = away.starter->id,
            .homeLastPitcherId = home.starter->id,
            .awayLastPitcherId = away.starter->id,
            .batting = {{.playerId = home.batters[0]->id,
                         .teamId = kHome,
                         .atBats = 3,
                         .hits = 1,
                         .homeRuns = 1,
                         .walks = 1,
                         .rbi = 1,
                         .runs = 1}},
            .pitching =
                {{.playerId = home.starter->id, .teamId = kHome, .outs = 27},
                 {.playerId = away.starter->id, .teamId = kAway, .outs = 24, .earnedRuns = 1}},
            .errorFielderIds = {home.batters[4]->id},
        };
    }

    // A null result means that nothing was recorded, so callers check it before they read it.
    Ref<GameResultRecord> Skip(const LiveGameStats& live, int inning, bool top) {
        return Store::CompleteAndRecordLiveGame(live, inning, top, home.batters, away.batters,
                                                home.starter, away.starter);
    }

    // Gives a reference into the store, so later games and recovery show through it and an
    // assignment changes the stored record. It is dereferenced unchecked: the player must have a
    // record.
    static PlayerSeasonRecord& SeasonOf(const PlayerRef& player) {
        return *Store::GetPlayerRecord(player->id);
    }
};

TEST_F(GameRecordingTest, RecordsAGameOnceHoweverOftenItIsHandedIn) {
    LiveGameStats live = Shutout();
    Store::RecordLiveGame(live);
    const auto result = Store::GetGameResult(kHome, kAway, Store::Today());
    ASSERT_TRUE(result);
    // The game is on record already, so skipping it from the fifth inning hands back the same
    // result instead of making a second one.
    EXPECT_EQ(Skip(live, 5, true), result);
    // With host and visitor exchanged it is still today's game of these two clubs, and so is the
    // simulated one below. Neither may add a result.
    std::swap(live.homeTeamId, live.awayTeamId);
    Store::RecordLiveGame(live);
    Store::SimulateAndRecordGame(kAway, kHome);

    EXPECT_EQ(Store::State().results.size(), 1u);
    // 27 outs, no earned run and no strikeout read as nine innings, 0 and 0K.
    EXPECT_EQ(result->mvpSummary, "9이닝 0자책 0K");
    EXPECT_EQ(result->battingLines.front().position, "C") << "his own, when nothing else is known";
    EXPECT_EQ(result->pitchingLines.at(1).order, 1) << "numbered within each club";
    EXPECT_EQ(Store::GetTeamRecord(kHome)->wins, 1);
    EXPECT_EQ(Store::GetTeamRecord(kAway)->losses, 1);
    EXPECT_EQ(SeasonOf(home.batters[4]).errors, 1);
    EXPECT_EQ(SeasonOf(home.batters[0]).games, 1);
    // Three at-bats and a walk make four.
    EXPECT_EQ(SeasonOf(home.batters[0]).PlateAppearances(), 4);
    EXPECT_EQ(SeasonOf(home.starter).shutouts, 1);
    EXPECT_FLOAT_EQ(SeasonOf(home.starter).pitcherHealth, 0.45f);
    EXPECT_EQ(Store::RecentMedicalSnapshots(kAway, 5).size(), 1u);
}

TEST_F(GameRecordingTest, BoxScoreListsEachBatterWhereTheLineupPutHim) {
    // The map holds the swapped places by player id. `at` throws for a host batter who is not in
    // it, and the count of nine keeps the loop from passing on no lines.
    const auto places = SwapHostsMiddleInfield();
    Store::SimulateAndRecordGame(kHome, kAway);
    const auto result = Store::GetGameResult(kHome, kAway, Store::Today());
    ASSERT_TRUE(result);
    int hosts = 0;
    for (const GameBattingLineRecord& line : result->battingLines) {
        if (line.teamId != kHome) continue;
        EXPECT_EQ(line.position, places.at(line.playerId)) << line.playerName;
        ++hosts;
    }
    EXPECT_EQ(hosts, 9);
}

TEST_F(GameRecordingTest, PostseasonGameOnlyTiresThePitchers) {
    Store::SetCurrentDate(Store::PostseasonStartDate(2026));
    Store::RecordLiveGame(Shutout());
    EXPECT_TRUE(Store::HasPlayedMatchupToday(kAway, kHome));
    // The result is kept and found with the clubs in either order, but the season totals stay at
    // zero. Wear and recent outs are booked all the same.
    EXPECT_EQ(Store::TeamGames(kHome), 0);
    EXPECT_EQ(SeasonOf(home.starter).outsPitched, 0);
    EXPECT_FLOAT_EQ(SeasonOf(home.starter).pitcherHealth, 0.45f);
    EXPECT_EQ(Store::PitcherRecentOuts(home.starter->id, 1), 27);
}

TEST_F(GameRecordingTest, AnArmSpentInThePostseasonStaysSpentAndRestsOvernight) {
    Store::SetCurrentDate(Store::PostseasonStartDate(2026));
    Store::RecordLiveGame(Shutout());
    Store::SetCurrentDate(Store::Today().AddDays(1));
    // One such start costs 0.55 and leaves 0.45, so a second one with no recovery between them
    // stops at 0 instead of going below it.
    Store::RecordLiveGame(Shutout());
    PlayerSeasonRecord& spent = SeasonOf(home.starter);
    // With no games on his record, his health of 0 has to be told from one that was never set.
    ASSERT_EQ(spent.pitcherGames, 0);
    EXPECT_FLOAT_EQ(Store::PitcherHealthPercent(*home.starter), 0.0f);
    EXPECT_FLOAT_EQ(spent.pitcherHealth, 0.0f);
    Store::RecoverPitchers();
    EXPECT_GT(spent.pitcherHealth, 0.03f);
    EXPECT_LT(Store::PitcherHealthPercent(*home.starter), 0.06f);

    // A career saved before the wear was marked kept a health never set as 0.
    PlayerSeasonRecord& unset = SeasonOf(away.relievers.at(0));
    unset = {.playerId = unset.playerId, .pitcherHealth = 0.0f};
    EXPECT_FLOAT_EQ(Store::PitcherHealthPercent(*away.relievers.at(0)), 1.0f);
    EXPECT_FLOAT_EQ(unset.pitcherHealth, 1.0f);
}

TEST_F(GameRecordingTest, SkippedGameGoesOnFromWhereItStood) {
    LiveGameStats live = Shutout();
    live.awayScore = 20;
    live.currentHalfOuts = 2;
    // Two out in the last half leaves a single out to get, which takes him from 26 to 27. Nineteen
    // runs down, the hosts are all but sure not to draw level first.
    live.pitching[1].outs = 26;
    live.secondBaseRunnerId = home.batters[0]->id;
    // Listed even without an out, a reliever counts as used, so the starter has to finish.
    for (const PlayerRef& reliever : away.relievers)
        live.pitching.push_back({.playerId = reliever->id, .teamId = kAway});

    const auto result = Skip(live, 9, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->awayScore, 20);
    EXPECT_EQ(result->battingLines.at(1).playerId, home.batters[4]->id)
        << "after four turns at bat";
    EXPECT_EQ(SeasonOf(away.starter).outsPitched, 27) << "no used reliever comes back";
    EXPECT_EQ(SeasonOf(home.starter).outsPitched, 27);
}

TEST_F(GameRecordingTest, SkipWithoutNineBattersRecordsNothing) {
    // Eight batters stop the call before it books anything, the host shortstop's error included.
    away.batters.pop_back();
    EXPECT_EQ(Skip(Shutout(), 3, true), nullptr);
    EXPECT_TRUE(Store::State().results.empty());
    EXPECT_EQ(SeasonOf(home.batters[4]).errors, 0);
}

TEST_F(GameRecordingTest, AppearancesShiftByDay) {
    const int id = home.starter->id;
    Store::RecordPitcherAppearance(id, 2, 1);
    // The same day's outings are added up: 3 outs and 2 earned runs, which end as the third entry
    // below.
    Store::RecordPitcherAppearance(id, 1, 1);
    SkipDays(1);
    Store::RecordPitcherAppearance(id, 4, 0);
    const auto usage = Store::FindPitcherUsage(id);
    EXPECT_EQ(usage->consecutiveDays, 2);
    SkipDays(2);
    // A day off lies between, so the run of days starts again at 1. Earned runs of -1 mark an
    // outing without a result.
    Store::RecordPitcherAppearance(id, 5, -1);
    EXPECT_EQ(usage->consecutiveDays, 1);
    EXPECT_EQ(std::tuple(usage->latestOuts, usage->previousOuts, usage->thirdOuts),
              std::tuple(5, 4, 3));
    EXPECT_EQ(usage->thirdEarnedRuns, 2);
    EXPECT_FALSE(usage->latestHasResult);
}

TEST_F(GameRecordingTest, InjuryIsRegisteredOnceAndCostsConditionByItsLength) {
    // Fifty pitchers give the length of injury room to vary: under 7 days leaves a condition of
    // 20, 7 to 20 days 14, and more than that 8. The second call must neither lower it again nor
    // log another injury.
    for (int trial = 0; trial < 50; ++trial) {
        const PlayerRef pitcher = Sign(kHome, "RP");
        Store::RegisterGameInjury(kHome, pitcher);
        Store::RegisterGameInjury(kHome, pitcher);
        const int days = Store::InjuryDaysRemaining(pitcher->id);
        EXPECT_EQ(pitcher->condition, days > 20 ? 8 : days < 7 ? 20 : 14) << days;
    }
    EXPECT_EQ(Store::State().injuries.size(), 50u);
}

}  // namespace
