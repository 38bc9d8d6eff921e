#pragma once

#include "core/date_time.h"

// Every `year` here is a season year: the calendar year in which the season opens.
namespace SeasonSimulationStore {

/// The season that a date belongs to. A winter league's season keeps its year past 1 January,
/// until the next one opens; elsewhere this is the calendar year.
int SeasonYear(DateTime date);

/// The season year of today.
int CurrentSeasonYear();

DateTime RegularSeasonOpeningDay(int year);
DateTime RegularSeasonEndDate(int year);
DateTime ExhibitionStartDate(int year);
DateTime ExhibitionEndDate(int year);

/// Outside the Korean league this is the season's midpoint, which may fall on a noon.
DateTime AllStarBreakStartDate(int year);
DateTime AllStarBreakEndDate(int year);

DateTime DraftDate(int year);
DateTime DraftPoolDate(int year);
DateTime PostseasonStartDate(int year);

/// The last day of the postseason. In the current season, drawn games push it back; the close
/// fixes it as it stood then.
DateTime KoreanSeriesEndDate(int year);

/// The last day before the rollover.
DateTime SeasonEndDate(int year);

/// Whether the date falls in the break between two seasons, when no club has a game left: before
/// a season's opening day or after the last day of its postseason. A winter league's break is the
/// northern summer.
bool IsBetweenSeasons(DateTime date);

/// The weeks before a season's opening day in which the clubs train for it.
inline constexpr int kSpringCampDays = 42;

/// Whether the date falls in the break between seasons, within the spring camp before the next
/// opening day.
bool IsSpringCampDate(DateTime date);

/// The part of the year that a date falls in.
enum class SeasonPhase { SpringCamp, Exhibition, RegularSeason, Postseason, Offseason };
/// From the opening day to the regular season's last day, then to the postseason's last; between
/// seasons, the spring camp before an opening day, with the exhibition weeks at its end up to the
/// opener's eve, and the offseason before that.
SeasonPhase SeasonPhaseOn(DateTime date);

bool IsRegularSeasonGameDate(DateTime date);
bool IsExhibitionDate(DateTime date);
bool IsAllStarBreakDate(DateTime date);

/// The number, from 0, of the season's last game day on or before the date.
int GameIndexForDate(DateTime date);
int CurrentGameIndex();

/// Today's place in a five-man rotation that starts on opening day.
int CurrentRotationIndex();

/// A club's rotation counter: its games modulo five, and after the regular season the number of
/// postseason games that it has played. For the day of the choice (`ChoosingDay`).
int RotationIndexForTeam(int teamId);

/// Where a jump from today lands: the next game day in season, tomorrow in an open postseason,
/// else a week ahead, but never past the draft or the opening day.
DateTime NextGameDayTarget();

}  // namespace SeasonSimulationStore
