/*
 * Runs ExecuteScheduledGame twice from the desk's starting date: the first run halts on the day of
 * a retirement announcement, the second passes it and halts on the opener.
 */
#include "office/day/day_advance.h"

#include <gtest/gtest.h>

#include "office/day/handled_stops.h"
#include "office/scouting/scouting_state.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using DayAdvance = BareDeskTest;

TEST_F(DayAdvance, StopsForARetirementAndThenGoesOnToTheOpener) {
    // No stop may count as handled yet, or the announcement would not halt the first run.
    HandledScheduleStopEventIds().clear();
    SeasonSimulationStore::State().retirementAnnouncements.push_back(
        MakeRef(RetirementAnnouncementRecord{.id = "retirement-farewell", .dateKey = "20260322"}));

    ExecuteScheduledGame();
    EXPECT_EQ(SeasonSimulationStore::TodayKey(), "20260322");
    EXPECT_EQ(Scouting().scoutDay, 2);

    // The stop just made does not hold the day again. Five dates pass, and scoutDay moves with
    // them from 2 to 7.
    ExecuteScheduledGame();
    EXPECT_EQ(SeasonSimulationStore::TodayKey(), "20260327");
    EXPECT_EQ(Scouting().scoutDay, 7);
}

}  // namespace
}  // namespace FreshLobbyRuntime
