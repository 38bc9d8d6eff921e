#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/routine.h"
#include "office/day/blockers.h"

enum class VacationReturn { NextGame, OneWeek, OneMonth, AfterRegularSeason, NextSeason };
/// Every return point, in the order that the options list them.
inline constexpr VacationReturn kVacationReturns[] = {
    VacationReturn::NextGame, VacationReturn::OneWeek, VacationReturn::OneMonth,
    VacationReturn::AfterRegularSeason, VacationReturn::NextSeason};
enum class VacationTransferPolicy { AcceptAll, AcceptAskingPrice, Reject };

/// What the manager ticked before leaving. It lasts the run and is not saved, but for the return
/// point, which is the nearest again each time the options open. Whether the head coach picks the
/// lineups is in `VacationLineup()`.
struct VacationOptions {
    VacationReturn vacationReturnOption = VacationReturn::NextGame;
    VacationTransferPolicy vacationTransferPolicy = VacationTransferPolicy::Reject;
    bool vacationAllowReleaseOnly = true;
    bool vacationKeepTactics = true;
};

struct VacationPlan {
    DateTime target;
    std::string label;
    bool untilNextUserGame = false;  ///< Ends on the morning of the club's next game.
};

namespace FreshLobbyRuntime {

VacationOptions& Vacation();

/// The vacation that would end at that point, if it began today.
VacationPlan PlanVacation(VacationReturn option);
/// The return point whose day comes first, which the options offer each time they open: one
/// chosen before may now lie a whole winter or season away, past the next opening day.
VacationReturn NearestVacationReturn();
/// "1주일 (2026년 3월 27일)".
std::string VacationReturnDropdownText(VacationReturn option);

/// The first open draft day after today and no later than the target.
std::optional<DateTime> DraftDateDuringVacation(DateTime target);
/// Takes the draft back from the coaches. The vacation until the draft's own day, where it stops
/// for the manager's picks: the day he is back, which the return date shows.
VacationPlan PlanReturnForDraft(DateTime draftDate);

/// Lets the season run by itself, lingering on game days and passing an empty one each frame,
/// unless the save service holds the next day for a frame. `showDay` hears each day's result
/// line. Empty `Progress()` first.
Routine VacationProgressRoutine(VacationPlan plan, std::function<void(const std::string&)> showDay);
/// What ended the last vacation on the day of a game that the user's lineup cannot play: a hole
/// in his nine or rotation. Its message is empty when nothing of the kind did.
const LineupBlock& VacationLineupStop();
/// Ends the running vacation before its next day.
void RequestVacationReturn();

/// The whole vacation at once.
void RunVacationInstant(const VacationPlan& plan);

}  // namespace FreshLobbyRuntime
