/*
 * Plays whole games under many random seeds and checks that their numbers agree with one another
 * and with the season's quick simulation. Arrange starts a fresh game day, seeds the shared random
 * generator and picks two clubs; a test then steps a game to its end and reads the stored record
 * through Result. Season store and generator are global, so Arrange comes before the game is
 * built, and a record is read before the next Arrange clears it. The two comparing tests arrange
 * each seed twice, once to step the game and once to simulate it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "career/games/unwatched_games.h"
#include "core/lists.h"
#include "core/random.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/lineup/lineup_state.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "tests/match/support/match_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;

/// A long run: `PENNANTRY_GAMES=1000 match_tests --gtest_filter='ManyGames*'`.
int GameCount(int usual) {
    // The setting replaces the usual count in each test that asks for one. Text that does not
    // begin with a number becomes 0 in atoi, and then no game is played.
    const char* wanted = std::getenv("PENNANTRY_GAMES");
    return wanted ? std::atoi(wanted) : usual;
}

// Range leaves out its upper bound, so the count itself can be passed and the last index is still
// reached. An empty list gives a default-made item without drawing a random number.
template <typename List>
auto AnyOf(const List& list) {
    return list.empty() ? ItemOf<List>{} : list[Random::Range(0, Count(list))];
}

void CallTime(ManagerControls& manager) {
    manager.OpenDefensiveTimeout();
    manager.SetLiveInfieldDepth(static_cast<InfieldDepth>(Random::Range(0, 3)));
    manager.SetLiveOutfieldDepth(static_cast<OutfieldDepth>(Random::Range(0, 3)));
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated: with both draws inside the call, one seed could swap different places under
    // different compilers.
    const FieldPosition first = AnyOf(kDefensiveKeys);
    manager.SwapLiveDefensivePositions(first, AnyOf(kDefensiveKeys));
    manager.CloseDefensiveTimeout();
}

// One draw out of twenty sets the odds: 0 to 5 have one chance each, a bunt two, and a steal, a
// hit-and-run, a pickoff and a timeout three each. Nothing asks whether the request makes sense at
// the moment, since the games must add up regardless.
void PressSomething(ManagerControls& manager) {
    const PlayerRef batter = AnyOf(manager.PlayerTeamLineup());
    switch (Random::Range(0, 20)) {
        case 0:
            return manager.RequestIntentionalWalk();
        case 1:
            return manager.ApplyTimeoutBatterChange(batter, AnyOf(manager.PlayerBenchBatters()));
        case 2:
            return manager.DeployPitcher(AnyOf(manager.PlayerAvailableBullpen()));
        case 3:
            return manager.WarmUpReliever(AnyOf(manager.PlayerAvailableBullpen()));
        case 4:
            return manager.RequestPitcherChange();
        case 5:
            return manager.RequestAggressiveSwing();
        case 6:
        case 7:
            return manager.RequestBunt();
        case 8:
        case 9:
        case 10:
            return manager.RequestSteal();
        case 11:
        case 12:
        case 13:
            return manager.RequestHitAndRun();
        case 14:
        case 15:
        case 16:
            return manager.RequestPickoff();
        default:
            return CallTime(manager);
    }
}

// Walks, hit batters and sacrifices are not at-bats, so adding them counts nobody twice: 4
// at-bats, a walk and a sacrifice fly make 6.
template <typename Line>
int PlateAppearances(const Line& line) {
    return line.atBats + line.walks + line.hitByPitch + line.sacrificeHits + line.sacrificeFlies;
}

/// Between half-innings, each of a club's batters has been put out, has scored or was left on base.
void ExpectEveryBatterAccountedFor(const LiveGame& game, const LiveClub& club) {
    // The club's batters are set against the outs of the other club's pitchers, whose lines hold
    // the outs made at bat and on the bases. With 27 outs, 4 runs and 7 men left on base, 38 must
    // have batted.
    const int batters = Sum(game.box.batting, [&](const auto& entry) {
        return entry.second.teamId == club.teamId ? PlateAppearances(entry.second) : 0;
    });
    const int outs = Sum(game.box.pitching, [&](const auto& entry) {
        return entry.second.teamId != club.teamId ? entry.second.outs : 0;
    });
    const int runs = club.isHome ? game.board.homeScore : game.board.awayScore;
    EXPECT_EQ(batters, outs + runs + club.leftOnBase) << "inning " << game.board.inning;
    // The index is compared with the full total, so it has to keep rising through the game and not
    // start again after the ninth batter.
    EXPECT_EQ(batters, club.battingIndex);
}

void ExpectBalancedBoxScore(const GameResultRecord& record) {
    for (const auto& side :
         {std::pair(record.homeTeamId, record.homeScore), {record.awayTeamId, record.awayScore}}) {
        const auto batting = Filter(record.battingLines,
                                    [&](const auto& line) { return line.teamId == side.first; });
        const auto pitching = Filter(record.pitchingLines,
                                     [&](const auto& line) { return line.teamId != side.first; });
        using Bat = GameBattingLineRecord;
        using Pitch = GamePitchingLineRecord;
        EXPECT_EQ(Sum(batting, &Bat::runs), side.second);
        // Runs can score without being batted in or earned, so these sums may fall short of the
        // score but not pass it.
        EXPECT_LE(Sum(batting, &Bat::rbi), side.second);
        EXPECT_LE(Sum(pitching, &Pitch::earnedRuns), side.second);
        EXPECT_EQ(Sum(batting, &Bat::hits), Sum(pitching, &Pitch::hitsAllowed));
        EXPECT_EQ(Sum(batting, &Bat::homeRuns), Sum(pitching, &Pitch::homeRunsAllowed));
        EXPECT_EQ(Sum(batting, &Bat::walks), Sum(pitching, &Pitch::walks));
        EXPECT_EQ(Sum(batting, &Bat::hitByPitch), Sum(pitching, &Pitch::hitByPitch));

        const int outs = Sum(pitching, &Pitch::outs);
        // A winning home club may skip the bottom of the ninth or end it early, so its batters
        // make 24 outs or more, for example 25 when the winning run scores with one out. Otherwise
        // a side bats in full innings: at least 27 outs and a multiple of three, such as 30 after
        // ten.
        const bool wonAtHome =
            side.first == record.homeTeamId && record.homeScore > record.awayScore;
        EXPECT_TRUE(wonAtHome ? outs >= 24 : outs >= 27 && outs % 3 == 0) << outs;
    }
    const int decisions = record.homeScore == record.awayScore ? 0 : 1;
    EXPECT_EQ(Sum(record.pitchingLines, &GamePitchingLineRecord::wins), decisions);
    EXPECT_EQ(Sum(record.pitchingLines, &GamePitchingLineRecord::losses), decisions);
}

class ManyGamesTest : public SeasonTest {
protected:
    ~ManyGamesTest() override { FreshLobbyRuntime::ResetLineupState(); }

    /// A fresh game day on which two clubs, others for each seed, are about to meet.
    static MatchSetup Arrange(int seed) {
        ResetSeason();
        TeamTacticsStore::Reset();
        Store::SetCurrentDate(DateTime(2026, 4, 10, Store::kGameHour));
        // Seeded after the resets, so that random numbers they might draw cannot shift the game
        // that follows.
        Random::Seed(seed);
        const int home = seed % 10;
        // The step from home to away runs from 1 to 9, so a club never meets itself. Seed 23 has
        // home 3 and step 3, which gives clubs 4 and 7. Seeds 0 to 89 go through the 90 ordered
        // pairings once.
        return {.homeTeamId = home + 1, .awayTeamId = (home + 1 + seed / 10 % 9) % 10 + 1};
    }

    static const GameResultRecord& Result() {
        return *Store::GameResultsForDate(Store::CurrentDate()).at(0);
    }
};

TEST_F(ManyGamesTest, AddUpWhateverTheManagerPressesAndWhenever) {
    for (int seed = 0; seed < GameCount(40) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        MatchSetup setup = Arrange(seed);
        setup.userTeamId = seed % 2 == 0 ? setup.homeTeamId : setup.awayTeamId;
        RecordingDisplay display;
        CleanGameSimulation game(display, setup);
        const LiveGame& state = game.State();

        // A third of the games get a random step at which the rest is skipped. The counter is
        // compared with 0 before it goes down, so it fires at most once, and from -1 it only moves
        // further away.
        int stepsToSkip = seed % 3 == 0 ? Random::Range(0, 90'000) : -1;
        bool top = true;
        ASSERT_TRUE(StepUntil(game, [&] {
            // The exchange stores the new half and returns the old one, so this holds once per
            // change of sides. The club that has just batted is by then the fielding one. After a
            // skip only the final record is checked.
            if (std::exchange(top, state.board.top) != state.board.top && !state.skipRequested) {
                ExpectEveryBatterAccountedFor(state, state.Fielding());
            }
            if (Random::Range(0, 150) == 0) PressSomething(game.Manager());
            if (stepsToSkip-- == 0) game.SkipToResult();
            return game.IsFinished();
        }));

        // No change of sides need follow the last half, so the club at bat when the game ends is
        // checked here.
        if (!state.skipRequested) ExpectEveryBatterAccountedFor(state, state.Batting());
        ASSERT_EQ(display.cards.size(), 1u);
        ASSERT_EQ(Store::RecordedGameCount(setup.homeTeamId), 1);
        EXPECT_EQ(Result().homeScore, display.cards.front().homeScore);
        EXPECT_EQ(Result().awayScore, display.cards.front().awayScore);
        ExpectBalancedBoxScore(Result());
    }
}

// Adds up both clubs, so runs per game is the sum of two scores, and the average is taken over all
// at-bats together, not game by game.
struct Offense {
    int games = 0, atBats = 0, hits = 0, runs = 0;

    void Add(const GameResultRecord& record) {
        ++games;
        atBats += Sum(record.battingLines, &GameBattingLineRecord::atBats);
        hits += Sum(record.battingLines, &GameBattingLineRecord::hits);
        runs += record.homeScore + record.awayScore;
    }
    double Average() const { return 1.0 * hits / atBats; }
    double RunsPerGame() const { return 1.0 * runs / games; }
};

TEST_F(ManyGamesTest, ScoreLikeSimulatedOnes) {
    Offense watched;
    Offense simulated;
    for (int seed = 0; seed < GameCount(360); ++seed) {
        const MatchSetup setup = Arrange(seed);
        SilentMatchDisplay display;
        CleanGameSimulation game(display, setup);
        while (!game.IsFinished()) game.Step();
        watched.Add(Result());

        // The reset removes the watched game, so that Result finds the simulated one on the same
        // date, played by the same clubs from the same seed.
        Arrange(seed);
        Store::SimulateAndRecordGame(setup.homeTeamId, setup.awayTeamId);
        simulated.Add(Result());
    }
    fmt::print("watched {:.3f} and {:.2f} runs a game, simulated {:.3f} and {:.2f}\n",
               watched.Average(), watched.RunsPerGame(), simulated.Average(),
               simulated.RunsPerGame());
    // Averages such as .270 and .290 are close enough, and 9.0 runs against 10.0 pass with a ratio
    // of 0.9. Few games can miss these limits by chance.
    EXPECT_NEAR(watched.Average(), simulated.Average(), 0.025);
    EXPECT_NEAR(watched.RunsPerGame() / simulated.RunsPerGame(), 1.0, 0.2);
}

/// Whether a line of the box moves a man between the designated hitter and the field: only one who
/// batted or ran for the DH may stay on as the DH.
bool MovesBetweenTheDhAndTheField(std::string_view places) {
    std::string_view before;
    for (const auto part : std::views::split(places, '-')) {
        const std::string_view place(part.begin(), part.end());
        // Only the place just before is compared. Pinch hitter then DH passes, while DH then any
        // other place counts as a move, and so does pinch hitter, field, DH at its last step.
        if (!before.empty() &&
            (before == Positions::kDesignatedHitter ||
             (place == Positions::kDesignatedHitter && before != Positions::kPinchHitter &&
              before != Positions::kPinchRunner)))
            return true;
        before = place;
    }
    return false;
}

TEST_F(ManyGamesTest, ComputerManagersMakeTheirChangesAsInSimulatedGamesAndFieldEveryPlace) {
    constexpr int kGames = 12;
    // How the play log tells a pinch hitter, a pinch runner and a defensive change.
    constexpr std::array<std::string_view, 3> kKinds = {"대타:", "대주자:", "수비 교체:"};
    std::array<int, kKinds.size()> made{};
    int simulatedChanges = 0;
    for (int seed = 0; seed < GameCount(kGames); ++seed) {
        SCOPED_TRACE(seed);
        const MatchSetup setup = Arrange(seed);
        RecordingDisplay display;
        CleanGameSimulation game(display, setup);
        const LiveGame& state = game.State();
        // Starting from true, the opening half is no change of sides: the first check comes when
        // the visitors take the field in the bottom of the first.
        bool top = true;
        ASSERT_TRUE(StepUntil(game, [&] {
            // As each half begins, the club that takes the field has been settled.
            if (std::exchange(top, state.board.top) != state.board.top) {
                const LiveClub& club = state.Fielding();
                for (const PlayerRef& man : club.lineup) {
                    const std::string_view place = club.PlaceOf(man);
                    EXPECT_TRUE(FieldingRules::CanPlay(*man, place))
                        << man->id << " at " << place << ", inning " << state.board.inning;
                }
            }
            return game.IsFinished();
        }));
        for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
            made[kind] += Count(Filter(display.playLog, [&](const std::string& line) {
                return line.starts_with(kKinds[kind]);
            }));
        }
        // Read before the second Arrange, while the store still holds the watched game.
        for (const GameBattingLineRecord& line : Result().battingLines)
            EXPECT_FALSE(MovesBetweenTheDhAndTheField(line.position)) << line.position;

        Arrange(seed);
        Store::SimulateAndRecordGame(setup.homeTeamId, setup.awayTeamId);
        simulatedChanges +=
            Count(Filter(Result().battingLines, &GameBattingLineRecord::enteredAsSubstitute));
    }
    // Two clubs play in each game, so 36 changes in 12 games make 36 / 24 = 1.5.
    const double watched = Sum(made, std::identity{}) / (2.0 * GameCount(kGames));
    const double simulated = simulatedChanges / (2.0 * GameCount(kGames));
    fmt::print(
        "changes a team-game: watched {:.2f} ({} pinch hitters, {} runners, {} defensive changes), "
        "simulated {:.2f}\n",
        watched, made[0], made[1], made[2], simulated);
    for (const int count : made) EXPECT_GT(count, 0) << "each kind of change is made";
    EXPECT_GE(watched, 0.5);
    EXPECT_LE(watched, 3.0);
    EXPECT_NEAR(watched / simulated, 1.0, 0.5);
}

// The call under test takes no clubs, so the pairing from Arrange is dropped and only its reset,
// date and seed matter.
TEST_F(ManyGamesTest, TodaysGameIsPlayedWithoutAScreen) {
    Arrange(0);
    const Ref<GameResultRecord> record = PlayTodaysGameWithoutScreen();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Involves(1));
    ExpectBalancedBoxScore(*record);
}

}  // namespace
