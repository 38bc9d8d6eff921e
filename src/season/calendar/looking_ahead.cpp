#include "season/calendar/looking_ahead.h"

#include <cassert>
#include <optional>

#include "season/clock.h"

namespace SeasonSimulationStore {
namespace {

struct LaterDay {
    DateTime day;
    int teamId = 0;
    int gamesLeftToday = 0;
    int daysAhead = 0;  ///< Today stays today while one looks ahead.
};

std::optional<LaterDay> lookingAhead;

}  // namespace

LookingAhead::LookingAhead(DateTime day, int teamId, int gamesLeftToday) {
    assert(!lookingAhead);
    lookingAhead = LaterDay{day.Date(), teamId, gamesLeftToday, DaysBetween(Today(), day.Date())};
}

LookingAhead::~LookingAhead() {
    lookingAhead.reset();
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
