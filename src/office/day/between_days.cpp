/*
 * Holds one callback for the whole program; while none is set, a press runs on and a vacation day
 * never waits.
 */
#include "office/day/between_days.h"

#include <utility>

namespace FreshLobbyRuntime {
namespace {

BetweenDays betweenDays;

}  // namespace

void SetBetweenDays(BetweenDays answer) {
    betweenDays = std::move(answer);
}

void PassBetweenDaysOfAPress() {
    if (betweenDays) betweenDays(false);
}

bool MustVacationDayWait() {
    return betweenDays && !betweenDays(true);
}

}  // namespace FreshLobbyRuntime
