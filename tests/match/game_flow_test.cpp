/*
 * Plays whole games through CleanGameSimulation and checks what reaches the display and the
 * season's records. A RecordingDisplay keeps the play log, labels, comments and result cards,
 * while Store holds the date, the results and a pending postseason game. Store and the random
 * generator are shared, so tests set the date or seed they depend on before the game is built. A
 * few tests stay smaller and ask a scoreboard, a colour lookup or a result card directly.
 */
#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "match/live/live_club.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/postseason.h"
#include "tests/data/support/league_fixture.h"
#include "tests/match/support/match_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Store = SeasonSimulationStore;

class GameFlowTest : public TwoClubsTest {
protected:
    // Host, visitor, then the club the user manages.
    static constexpr MatchSetup kSetup{kHome, kAway, kHome};

    RecordingDisplay display;
};

// The inning and half given are the ones just played. A home lead after the top of the ninth ends
// the game, because the bottom is not needed. A tie goes on after the eleventh but stands as a
// draw after the bottom of the twelfth.
TEST(Scoreboard, KnowsWhichHalfInningIsTheLast) {
    EXPECT_FALSE((Scoreboard{.homeScore = 5, .inning = 8, .top = false}.GameIsOver()));
    EXPECT_TRUE((Scoreboard{.homeScore = 1, .inning = 9, .top = true}.GameIsOver()));
    EXPECT_FALSE((Scoreboard{.awayScore = 1, .inning = 9, .top = true}.GameIsOver()));
    EXPECT_TRUE((Scoreboard{.awayScore = 1, .inning = 9, .top = false}.GameIsOver()));
    EXPECT_FALSE((Scoreboard{.inning = 11, .top = false}.GameIsOver()));
    EXPECT_FALSE((Scoreboard{.inning = 12, .top = true}.GameIsOver()));
    EXPECT_TRUE((Scoreboard{.inning = 12, .top = false}.GameIsOver()));
}

TEST(MatchTeamColor, GivesClubsPastTheBroadcastTableTheirOwnColours) {
    LoadLeague("MLB");
    EXPECT_EQ(MatchTeamColor(2), Color::Bytes(255, 210, 31));
    EXPECT_EQ(MatchTeamColor(11), Color::Parse(FrontOfficeDataAccess::GetTeam(11)->mainColor));
    EXPECT_NE(MatchTeamColor(11), MatchTeamColor(12));
    EXPECT_NE(MatchTeamColor(12), MatchTeamColor(30));
    // The loaded league is shared state, so it is put back before other tests run.
    ResetLeagueData();
}

TEST_F(GameFlowTest, SameSeedGivesTheSameGameAtAnySpeedAndFrameRate) {
    const auto firstInnings = [&](float speed, float frameSeconds) {
        // Seeding inside the lambda starts both runs from the same random state.
        Random::Seed(7);
        RecordingDisplay screen;
        CleanGameSimulation game(screen, kSetup);
        game.SetPlaybackSpeed(speed);
        while (Count(screen.playLog) < 20) game.Update(frameSeconds);
        // One long frame can log several plays and overshoot 20, so both logs are cut to the same
        // length.
        return Take(screen.playLog, 20);
    };
    // The second run uses frames about six times as long at speed 7. The logs match only if random
    // draws follow the game's steps and not the frames.
    EXPECT_EQ(firstInnings(1.0f, 1.0f / 144.0f), firstInnings(7.0f, 1.0f / 23.0f));
}

TEST_F(GameFlowTest, PitchIsDrawnAtAnEvenPaceWhenFramesFallBetweenSteps) {
    CleanGameSimulation game(display, kSetup);
    std::vector<float> depths;
    while (depths.size() < 40) {
        game.Update(1.0f / 144.0f);
        if (const auto ball = game.CurrentField().ball) depths.push_back(ball->position.y);
    }
    // The gap between frames 4 and 5 is the yardstick for all later ones. Drawing the ball only
    // where the last step left it would show up as uneven gaps.
    for (int frame = 6; frame < Count(depths); ++frame) {
        EXPECT_NEAR(depths[frame] - depths[frame - 1], depths[5] - depths[4], 0.01f);
    }
}

TEST(ResultCard, AWinterLeaguesStreakRunsOnOverNewYear) {
    StartSeason("LIDOM");
    Store::SetCurrentDate(DateTime(2027, 1, 3, 22));
    AddResult(DateTime(2026, 12, 30), 1, 2, 4, 0);
    AddResult(DateTime(2027, 1, 3), 1, 2, 1, 0);
    SilentMatchDisplay display;
    LiveGame game(display, {1, 2});
    // Set by hand to agree with the 1-0 result stored for the same day.
    game.board.homeScore = 1;
    // Two wins in a row, on 30 December and 3 January. A count that began again with the calendar
    // year would find one.
    EXPECT_EQ(BuildGameResultCard(game).streakText, "2연승");
}

TEST_F(GameFlowTest, FinishedGameIsRecordedAndShownOnItsCard) {
    Store::SetCurrentDate(DateTime(2026, 4, 10, 18));
    // The visitors get the stats of a player rated 5, which makes a home win all but certain; the
    // streak and MVP checks below rely on it.
    for (const PlayerRef& batter : away.batters) batter->stats = MakePlayer(0, 0, "C", 5)->stats;
    away.starter->stats = away.batters.front()->stats;
    // The draw on the 7th does not count towards the streak. The road win on the 8th does, and
    // with today's win it makes two.
    AddResult(DateTime(2026, 4, 7), kHome, 3, 2, 2);
    AddResult(DateTime(2026, 4, 8), 3, kHome, 0, 1);
    const auto injury = Injure(*home.relievers.front(), 4);
    // This injury began the day before the game, so the card must leave it out; it names only the
    // other reliever.
    Injure(*home.relievers.back(), 4)->startDateKey = "20260409";
    Store::SetPendingLivePostseasonGame({.homeTeamId = kHome, .awayTeamId = kAway});

    CleanGameSimulation game(display);
    PlayToEnd(game);
    // Skipping a game that is already over must not add a second card.
    game.SkipToResult();

    ASSERT_EQ(display.cards.size(), 1u);
    const GameResultCard& card = display.cards.front();
    ASSERT_GT(card.homeScore, card.awayScore);
    EXPECT_EQ(card.record, Store::GetGameResult(kHome, kAway, Store::CurrentDate()));
    EXPECT_EQ(card.streakText, "2연승");
    EXPECT_TRUE(card.mvpMeta.ends_with(" · 구단1")) << card.mvpMeta;
    // The bracket after the name keeps it from matching a longer name that starts the same way.
    EXPECT_NE(card.injuryText.find(fmt::format("{}(", home.relievers.front()->name)),
              std::string::npos);
    EXPECT_EQ(card.injuryText.find(fmt::format("{}(", home.relievers.back()->name)),
              std::string::npos);
    EXPECT_EQ(display.comment, "경기 종료");
    EXPECT_EQ(Store::CurrentDate().Hour(), 22);
    EXPECT_FALSE(Store::PendingLivePostseasonGame());
}

TEST_F(GameFlowTest, BoxScoreListsEachBatterWhereTheBattingOrderPutHim) {
    const auto places = SwapHostsMiddleInfield();
    // Each can play the other's place, so no change of sides moves them back.
    for (const PlayerRef& batter : home.batters) {
        if (batter->position == Positions::kSecondBase) batter->alt_positions = {"SS"};
        if (batter->position == Positions::kShortstop) batter->alt_positions = {"2B"};
    }
    CleanGameSimulation game(display, kSetup);
    PlayToEnd(game);

    for (const PlayerRef& batter : game.State().home.lineup)
        EXPECT_EQ(batter->position, places.at(batter->id)) << "as the batting order shows";
    const auto result = Store::GetGameResult(kHome, kAway, Store::CurrentDate());
    ASSERT_TRUE(result);
    for (const GameBattingLineRecord& line : result->battingLines) {
        if (line.teamId == kHome) EXPECT_EQ(line.position, places.at(line.playerId));
    }
}

TEST_F(GameFlowTest, SkipFinishesThePlayInProgressFirst) {
    CleanGameSimulation game(display, kSetup);
    const LiveGame& state = game.State();
    // Stops with at least one man on base and the batter running, so a play is certainly under
    // way.
    ASSERT_TRUE(StepUntil(game, [&] {
        return state.field.runners.size() >= 2 && state.field.runners.back().IsBatter();
    }));
    const auto booked = display.plateLabels.size();
    game.SkipToResult();

    // Only the play in progress adds a label; the innings simulated after it add none.
    EXPECT_EQ(display.plateLabels.size(), booked + 1);
    EXPECT_TRUE(state.field.runners.empty());
    EXPECT_EQ(display.comment, "경기 스킵 완료");
    ASSERT_EQ(display.cards.size(), 1u);
    EXPECT_EQ(display.cards.front().homeScore, display.cards.front().record->homeScore);
}

TEST_F(GameFlowTest, ClubWithoutNineBattersSendsTheUserBackUnrecorded) {
    const DateTime before = Store::CurrentDate();
    CleanGameSimulation game(display, {kHome, 3, kHome});
    game.Update(0.1f);
    EXPECT_TRUE(display.comment.ends_with("잠시 후 로비로 돌아갑니다."));
    // The message comes with the first update. After 1.9 more seconds the user is still here,
    // after 2.1 he has been sent back, and the long update that follows must not send him again.
    game.Update(1.9f);
    EXPECT_EQ(display.lobbyReturns, 0);
    game.Update(0.2f);
    game.Update(5.0f);
    EXPECT_EQ(display.lobbyReturns, 1);
    EXPECT_EQ(Store::RecordedGameCount(kHome), 0);
    EXPECT_EQ(Store::CurrentDate(), before);
}

}  // namespace
