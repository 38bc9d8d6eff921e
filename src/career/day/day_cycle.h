#pragma once

#include "core/date_time.h"

/// Moves a career through the calendar. The day's games are played by the caller beforehand.
///
/// A window holds the dates after `previous` up to and including `current`. Every step has a guard
/// of its own, so a window may be of any length and may be run again.
namespace SeasonSimulationStore {

/// Moves the clock to 08:00 of the next day and runs that day's processes.
void AdvanceOneCalendarDay();

/// Sets the clock to 08:00 of a later day and runs the processes once for the whole jump: all that
/// is keyed to dates catches up, while players train and recover for a single day.
void JumpCalendarTo(DateTime day);

/// Advances day by day to the next day that matters: the next game day, or else a week ahead.
void AdvanceGameDay();

/// Publishes the prospect pools and opens the drafts that are due.
void ProcessDraftLifecycleBetween(DateTime previous, DateTime current);

/// Makes the July retirement announcements that are due.
void ProcessRetirementAnnouncementBetween(DateTime previous, DateTime current);

/// Closes a season that is over, then runs free agency and the computer clubs' promotions.
void ProcessSeasonLifecycleBetween(DateTime previous, DateTime current);

}  // namespace SeasonSimulationStore
