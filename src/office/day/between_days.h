#pragma once

#include <functional>

// What passes several days in one go, a press of the advance button or a vacation, lets the save
// service in between two of them, where the career stands as the operation would leave it had it
// stopped the day before. The program wires the save service in; where nothing is wired, the days
// just pass.
namespace FreshLobbyRuntime {

/// Told whether the caller could let a frame go by first. Returns whether the next day may pass
/// now; a caller that cannot wait is never told no.
using BetweenDays = std::function<bool(bool canWaitAFrame)>;

void SetBetweenDays(BetweenDays answer);

/// Between two days of one press, which passes them all in one frame.
void PassBetweenDaysOfAPress();

/// Before each day of a vacation, which passes one a frame: whether that day must wait a frame.
bool MustVacationDayWait();

}  // namespace FreshLobbyRuntime
