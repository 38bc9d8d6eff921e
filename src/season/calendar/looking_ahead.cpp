/*
 * Keeps one global look-ahead that the query functions read, with today as the answer when there
 * is none.
 */
#include "season/calendar/looking_ahead.h"

#include "season/clock.h"

namespace SeasonSimulationStore {

namespace {

/// The day of the innermost look-ahead that lives, if any.
std::optional<LookingAhead::LaterDay> lookingAhead;

}  // namespace

// The previous look-ahead is saved before it is overwritten, so nested ones must end in the
// reverse order of their creation.
LookingAhead::LookingAhead(DateTime day, int teamId, int gamesLeftToday) : outer_(lookingAhead) {
    lookingAhead = LaterDay{day.Date(), teamId, gamesLeftToday, DaysBetween(Today(), day.Date())};
}

LookingAhead::~LookingAhead() {
    lookingAhead = outer_;
}

DateTime ChoosingDay() {
    return lookingAhead ? lookingAhead->day : Today();
}

int DaysLookedAhead() {
    return lookingAhead ? lookingAhead->daysAhead : 0;
}

int GamesBeforeChoosingDay(int teamId) {
    return lookingAhead && lookingAhead->teamId == teamId ? lookingAhead->gamesLeftToday : 0;
}

}  // namespace SeasonSimulationStore
