/*
 * Plays whole games and checks that their box scores add up, then fills box scores by hand to
 * check who gets the win, save, hold and award. The league test runs thousands of games through
 * helpers that set one club's batting against the other's pitching and count the outs. The
 * two-club tests cover odd starts, such as a short lineup or a resumed game. DecisionsTest sets up
 * a decided game, and its tests record pitchers before asking for the decisions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/ordered_map.h"
#include "data/records/player_data.h"
#include "engine/game/box_score.h"
#include "engine/game/simulated_game.h"
#include "engine/verdict/game_mvp.h"
#include "engine/verdict/pitcher_decisions.h"
#include "season/league.h"
#include "season/records/game_box_score.h"
#include "season/season_state.h"
#include "tests/core/support/sandbox.h"
#include "tests/engine/support/game_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;

// Both clubs' lines share one map keyed by player id, so the club is looked up for each line, and
// the member pointer picks the count to add. Every id in the map has to belong to a player the
// store can find.
template <typename Line>
int Total(const OrderedMap<int, Line>& lines, int teamId, int Line::*count) {
    return Sum(lines, [&](const auto& entry) {
        return Store::FindPlayerById(entry.first)->team_id == teamId ? entry.second.*count : 0;
    });
}

void ExpectBalancedSide(const GameBoxScore& box, int teamId, int opponentId, int score) {
    const int lead = Store::ScoreDiff(box, teamId);
    EXPECT_EQ(Total(box.batting, teamId, &BattingLine::runs), score);
    // A run may score with no one credited for batting it in, so this is an upper bound. Earned
    // runs must match the score in full.
    EXPECT_LE(Total(box.batting, teamId, &BattingLine::rbi), score);
    EXPECT_EQ(Total(box.pitching, opponentId, &PitchingLine::earnedRuns), score);
    EXPECT_EQ(Total(box.batting, teamId, &BattingLine::hits),
              Total(box.pitching, opponentId, &PitchingLine::hitsAllowed));
    EXPECT_EQ(Total(box.batting, teamId, &BattingLine::walks),
              Total(box.pitching, opponentId, &PitchingLine::walks));
    EXPECT_EQ(Total(box.pitching, teamId, &PitchingLine::wins), lead > 0 ? 1 : 0);
    EXPECT_EQ(Total(box.pitching, teamId, &PitchingLine::losses), lead < 0 ? 1 : 0);
    EXPECT_LE(Total(box.pitching, teamId, &PitchingLine::saves), lead > 0 ? 1 : 0);
}

void ExpectWholeInnings(const GameBoxScore& box) {
    const int homeOuts = Total(box.pitching, box.homeTeamId, &PitchingLine::outs);
    const int awayOuts = Total(box.pitching, box.awayTeamId, &PitchingLine::outs);
    EXPECT_EQ(homeOuts % 3, 0);
    EXPECT_TRUE(homeOuts >= 27 && homeOuts <= 36) << homeOuts;
    // The hosts bat last, so a home win cuts their final turn short: after nine innings the
    // visitors have 24 outs if that turn was not needed and up to 26 if it was won in the middle.
    // Otherwise both sides record the same outs, and a draw stands only after twelve innings, at
    // 36.
    if (box.homeScore > box.awayScore) {
        EXPECT_TRUE(awayOuts >= homeOuts - 3 && awayOuts < homeOuts) << awayOuts;
    } else {
        EXPECT_EQ(awayOuts, homeOuts);
    }
    EXPECT_TRUE(box.homeScore != box.awayScore || homeOuts == 36);
}

using LeagueGamesTest = SeasonTest;

TEST_F(LeagueGamesTest, TheBooksBalance) {
    int draws = 0;
    for (int game = 0; game < 3000 && !HasFailure(); ++game) {
        const int homeId = 2 + game % 9;
        // The clubs are numbered 2 to 10. The offset from the host runs from 1 to 8, so a club
        // never meets itself, and 72 games take in each pairing at both grounds. Game 10 has club
        // 3 hosting club 5.
        const int awayId = 2 + (game + 1 + game / 9 % 8) % 9;
        const GameBoxScore box = Store::SimulateStatBasedBox(Store::ChooseGameEntry(homeId),
                                                             Store::ChooseGameEntry(awayId))
                                     .value();
        ExpectBalancedSide(box, homeId, awayId, box.homeScore);
        ExpectBalancedSide(box, awayId, homeId, box.awayScore);
        ExpectWholeInnings(box);
        draws += box.homeScore == box.awayScore;
        // Injuries build up in the shared season state from game to game; clearing them now and
        // then keeps the clubs able to field a side.
        if (game % 50 == 0) Store::State().injuries.clear();
    }
    EXPECT_GT(draws, 0);
}

using SimulatedGameTest = TwoClubsTest;

TEST_F(SimulatedGameTest, RefusesALineupOfEight) {
    const LogCapture errors(Log::Level::Error);
    // The list still holds nine entries, but one man is in it twice, so eight can play. The game
    // is refused with an empty result and one logged error.
    away.batters[8] = away.batters[0];
    EXPECT_FALSE(Store::SimulateStatBasedBox({kHome, home.batters, home.starter},
                                             {kAway, away.batters, away.starter}));
    EXPECT_EQ(errors.Lines(),
              std::vector<std::string>{"[SeasonSimulation] 팀 2의 출전 가능한 타자가 9명보다 적어 "
                                       "경기 시뮬레이션을 중단합니다. 현재 8명"});
}

TEST_F(SimulatedGameTest, RelieverStandsInForAMissingStarter) {
    const auto box = Store::SimulateStatBasedBox({kHome, home.batters, nullptr},
                                                 {kAway, away.batters, away.starter});
    ExpectBalancedSide(box.value(), kAway, kHome, box->awayScore);
    ExpectWholeInnings(*box);
}

TEST_F(SimulatedGameTest, AResumedGameDoesNotBringBackAStarterReplacedBeforeHeBatted) {
    // The hosts lead late, and the man they replaced would be by far the best glove at his place.
    const PlayerRef replaced = home.batters[4];
    replaced->stats.defense = 99;
    const PlayerRef shortstop = Sign(kHome, "SS", 40);
    shortstop->stats.defense = 1;
    RefList<PlayerData> lineup = home.batters;
    lineup[4] = shortstop;
    GameBoxScore seed{.homeTeamId = kHome,
                      .awayTeamId = kAway,
                      .homeScore = 5,
                      .appearedBatters = {shortstop->id},
                      .homeStarterId = home.starter->id,
                      .awayStarterId = away.starter->id,
                      .substituteBatters = {shortstop->id}};
    Store::Batting(seed, shortstop->id).games = 1;
    // The replaced man never batted, so appearedBatters does not name him; these notes are what
    // record that he started and was taken out. The original nine are noted first, then the
    // change.
    seed.lineupPositions.NoteLineup(home.batters);
    seed.lineupPositions.NoteSubstitute(replaced->id, shortstop->id);

    const auto box = Store::SimulateStatBasedBox({kHome, lineup, home.starter},
                                                 {kAway, away.batters, away.starter}, seed,
                                                 {.inning = 8, .top = false});
    ASSERT_TRUE(box);
    EXPECT_FALSE(Contains(box->appearedBatters, replaced->id));
}

class DecisionsTest : public TwoClubsTest {
protected:
    /// The hosts win 3 to 2, and the visitors' starter goes the distance.
    DecisionsTest() {
        box = {.homeTeamId = kHome,
               .awayTeamId = kAway,
               .homeScore = 3,
               .awayScore = 2,
               .homeStarterId = home.starter->id,
               .awayStarterId = away.starter->id,
               .awayLastPitcherId = away.starter->id};
        // The visitors pitch 24 outs because the hosts, being ahead, do not bat in the ninth. The
        // box is filled first, as assigning it whole would wipe this line.
        Line(away.starter) = {.outs = 24, .earnedRuns = 3};
        box.decisions.winningPitcherCandidateId = home.starter->id;
    }

    PitchingLine& Line(const PlayerRef& pitcher) { return Store::Pitching(box, pitcher->id); }

    // Calls must follow the order of appearance, since the latest pitcher becomes the last one.
    // The line is replaced whole, so other counts such as strikeouts are added afterwards.
    void Pitch(const PlayerRef& pitcher, int outs, int earnedRuns = 0) {
        Line(pitcher) = {.outs = outs, .earnedRuns = earnedRuns};
        box.homeLastPitcherId = pitcher->id;
        if (pitcher != home.starter) box.saveSituationPitchers.push_back(pitcher->id);
    }

    GameBoxScore box;
};

TEST_F(DecisionsTest, ShortStartGivesTheWinToTheBestReliever) {
    // 14 outs are one short of five innings, so the starter misses the win although he is the
    // candidate. It passes to the second reliever, clean over 4 outs, rather than to the first,
    // who got 6 outs but gave up a run; the winner then gets no hold.
    Pitch(home.starter, 14);
    Pitch(home.relievers[0], 6, 1);
    Pitch(home.relievers[1], 4);
    Pitch(home.relievers[2], 3);
    Store::AssignPitcherDecisions(box);
    EXPECT_EQ(Line(home.starter).wins, 0);
    EXPECT_EQ(Line(home.relievers[0]).holds, 1);
    EXPECT_EQ(Line(home.relievers[1]).wins, 1);
    EXPECT_EQ(Line(home.relievers[1]).holds, 0);
    EXPECT_EQ(Line(home.relievers[2]).saves, 1);
    EXPECT_EQ(Line(away.starter).losses, 1);
    EXPECT_EQ(Line(away.starter).qualityStarts, 1);
}

TEST_F(DecisionsTest, CloserWhoBlewTheSaveMayStillWin) {
    const PlayerRef& closer = home.relievers[2];
    Pitch(home.starter, 24);
    Pitch(closer, 3, 2);
    box.blownSavePitchers = {closer->id};
    box.decisions.winningPitcherCandidateId = closer->id;
    Store::AssignPitcherDecisions(box);
    EXPECT_EQ(Line(closer).wins, 1);
    EXPECT_EQ(Line(closer).saves, 0);
}

TEST_F(DecisionsTest, ShutoutEarnsTheAward) {
    box.awayScore = 0;
    Pitch(home.starter, 27);
    Line(home.starter).strikeouts = 7;
    box.appearedBatters = {home.batters[0]->id, home.batters[1]->id};
    Store::Batting(box, home.batters[0]->id) = {.hits = 1, .rbi = 2};
    Store::Batting(box, home.batters[1]->id) = {.walks = 1};
    Store::AssignPitcherDecisions(box);
    EXPECT_EQ(Line(home.starter).shutouts, 1);
    EXPECT_EQ(Store::SelectGameMvpPlayerId(box), home.starter->id);
    EXPECT_EQ(Store::BuildGameMvpSummary(box, home.starter->id), "9이닝 0자책 7K");
    EXPECT_EQ(Store::BuildGameMvpSummary(box, home.batters[0]->id), "1안타 2타점");
    EXPECT_EQ(Store::BuildGameMvpSummary(box, home.batters[1]->id), "출장");
    // The digit after the point counts outs, not tenths: 20 outs are six innings and two.
    EXPECT_EQ(Store::InningsFromOuts(20), "6.2");

    // However well a loser played, the star of a decided game is a winner.
    box.appearedBatters.push_back(away.batters[0]->id);
    Store::Batting(box, away.batters[0]->id) = {.hits = 4, .homeRuns = 3, .rbi = 6};
    EXPECT_EQ(Store::SelectGameMvpPlayerId(box), home.starter->id);
    box.homeScore = box.awayScore;
    EXPECT_EQ(Store::SelectGameMvpPlayerId(box), away.batters[0]->id) << "a draw weighs them all";
}

}  // namespace
