/*
 * Follows the next game of seeded clubs through a postseason, from the wild card to the Korean
 * Series. Each round must be recorded before the next opponent is known.
 */
#include <gtest/gtest.h>

#include "office/day/todays_games.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Season = SeasonSimulationStore;

using UpcomingGameTest = BareSeasonTest;

TEST_F(UpcomingGameTest, TheTopSeedWaitsForItsOpponentInsteadOfLookingToNextSeason) {
    FinishRegularSeason();
    SkipDays(4);
    const DateTime start = Season::PostseasonStartDate(2026);
    const std::optional<UpcomingGame> wildCard = NextUnplayedGame(4);
    ASSERT_TRUE(wildCard);
    EXPECT_EQ(wildCard->date, start);
    // Club numbers match the seeds here: fourth plays fifth, while first and third have no
    // opponent yet.
    EXPECT_EQ(wildCard->opponentId, 5);
    EXPECT_FALSE(NextUnplayedGame(1));
    EXPECT_FALSE(NextUnplayedGame(3));

    Season::RecordWildCardGameResult(true, 4, 5);
    // Three wins settle this round and the next, sending club 3 and then club 2 on.
    for (int game = 0; game < 3; ++game) Season::RecordPostseasonGameResult("준PO", true, 3, 4, 3);
    EXPECT_FALSE(NextUnplayedGame(1));
    for (int game = 0; game < 3; ++game) Season::RecordPostseasonGameResult("PO", true, 2, 3, 3);
    const std::optional<UpcomingGame> koreanSeries = NextUnplayedGame(1);
    ASSERT_TRUE(koreanSeries);
    EXPECT_EQ(koreanSeries->opponentId, 2);
    // Next season's opener would be months away, so this must be a game of the present postseason.
    EXPECT_LT(DaysBetween(Season::Today(), koreanSeries->date), 30);
}

}  // namespace
}  // namespace FreshLobbyRuntime
