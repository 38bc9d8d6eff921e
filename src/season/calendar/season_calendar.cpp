/*
 * Derives the dates and phases of a season and the position of a day within it. The active league
 * decides whether opening day, the end and the game days come from the Korean series slots or from
 * LeagueScheduleService. The draft, postseason and season end are offsets from those dates, so
 * moving the regular season moves them too. The rotation also follows any look-ahead in force,
 * through ChoosingDay and GamesBeforeChoosingDay.
 */
#include "season/calendar/season_calendar.h"

#include <algorithm>
#include <string>

#include "core/lists.h"
#include "data/league_catalog.h"
#include "data/schedule/league_schedule_service.h"
#include "season/calendar/korean_series_slots.h"
#include "season/calendar/looking_ahead.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/history.h"
#include "season/competition/postseason.h"
#include "season/competition/team_records.h"

namespace SeasonSimulationStore {
namespace {

using LeagueSetupCatalog::IsKoreanLeagueActive;

constexpr int kRotationSize = 5;

}  // namespace

int SeasonYear(DateTime date) {
    return LeagueScheduleService::SeasonStartYear(date);
}

int CurrentSeasonYear() {
    return SeasonYear(Today());
}

DateTime RegularSeasonOpeningDay(int year) {
    return IsKoreanLeagueActive() ? KoreanOpeningDay(year)
                                  : LeagueScheduleService::OpeningDay(year);
}

DateTime RegularSeasonEndDate(int year) {
    // The last slot is the latest one because the slots are built in date order.
    return IsKoreanLeagueActive() ? RegularSeasonSeriesSlots(year).back().LastDate()
                                  : LeagueScheduleService::RegularSeasonEndDate(year);
}

DateTime ExhibitionStartDate(int year) {
    return DateTime(year, 3, 1);
}

DateTime ExhibitionEndDate(int year) {
    return RegularSeasonOpeningDay(year).AddDays(-8);
}

DateTime AllStarBreakStartDate(int year) {
    if (IsKoreanLeagueActive()) return KoreanAllStarBreakStart(year);
    const DateTime opening = RegularSeasonOpeningDay(year);
    // Twelve hours for each day of the season reach its midpoint: 180 days give 2160 hours, or 90
    // days.
    return opening.AddHours(12 * DaysBetween(opening, RegularSeasonEndDate(year)));
}

DateTime AllStarBreakEndDate(int year) {
    return IsKoreanLeagueActive() ? KoreanAllStarBreakEnd(year)
                                  : AllStarBreakStartDate(year).AddDays(3);
}

DateTime DraftDate(int year) {
    // With a last game on 17 September, the draft is on the 18th, its pool on the 11th, and the
    // postseason runs from the 21st to 18 October before any extension.
    return RegularSeasonEndDate(year).AddDays(1);
}

DateTime DraftPoolDate(int year) {
    return DraftDate(year).AddDays(-7);
}

DateTime PostseasonStartDate(int year) {
    return RegularSeasonEndDate(year).AddDays(4);
}

DateTime KoreanSeriesEndDate(int year) {
    // A closed season keeps the end date on its record. Without a record or a readable key the
    // date is computed, and extra games lengthen the current season alone.
    if (const Ref<SeasonHistoryRecord> season = SeasonHistoryForYear(year, false)) {
        if (const auto closed = DateTime::ParseKey(season->closedSeasonEndDateKey)) return *closed;
    }
    const int extension = year == CurrentSeasonYear() ? PostseasonScheduleExtensionDays() : 0;
    return PostseasonStartDate(year).AddDays(27 + extension);
}

DateTime SeasonEndDate(int year) {
    return KoreanSeriesEndDate(year);
}

bool IsBetweenSeasons(DateTime date) {
    const DateTime day = date.Date();
    const int year = SeasonYear(day);
    // Both sides are tested because a date can belong to a season year before its opening day as
    // well as after its end.
    return day < RegularSeasonOpeningDay(year).Date() || day > SeasonEndDate(year).Date();
}

bool IsSpringCampDate(DateTime date) {
    const DateTime day = date.Date();
    if (!IsBetweenSeasons(day)) return false;
    const int year = SeasonYear(day);
    const DateTime opening = RegularSeasonOpeningDay(year).Date();
    // The camp is counted back from the next opening day: this season's if it is still to come,
    // otherwise the following year's.
    const DateTime next = day < opening ? opening : RegularSeasonOpeningDay(year + 1).Date();
    return DaysBetween(day, next) <= kSpringCampDays;
}

SeasonPhase SeasonPhaseOn(DateTime date) {
    const DateTime day = date.Date();
    // The gap between seasons is settled first, so the last return sees just the days from opening
    // day to the season's end. The draft and the days off before the first postseason game
    // therefore count as Postseason, and the All-Star break as RegularSeason.
    if (IsBetweenSeasons(day)) {
        if (!IsSpringCampDate(day)) return SeasonPhase::Offseason;
        // The exhibition weeks of March lead up to a spring opening day, and their days off,
        // the Mondays and the week between the last exhibition and the opener, are theirs: a
        // winter league's camp in the autumn holds none.
        const DateTime first = ExhibitionStartDate(day.Year());
        const DateTime last = ExhibitionEndDate(day.Year());
        const bool exhibitions = DaysBetween(first, last) <= kSpringCampDays && day >= first &&
                                 day < RegularSeasonOpeningDay(day.Year()).Date();
        return exhibitions ? SeasonPhase::Exhibition : SeasonPhase::SpringCamp;
    }
    return day <= RegularSeasonEndDate(SeasonYear(day)).Date() ? SeasonPhase::RegularSeason
                                                               : SeasonPhase::Postseason;
}

bool IsRegularSeasonGameDate(DateTime date) {
    return IsKoreanLeagueActive() ? IsRegularSeasonCalendarSlot(date)
                                  : LeagueScheduleService::IsGameDate(date);
}

bool IsExhibitionDate(DateTime date) {
    // Exhibitions lead up to the season that opens in their own calendar year.
    const DateTime day = date.Date();
    return day >= ExhibitionStartDate(day.Year()) && day <= ExhibitionEndDate(day.Year()) &&
           day.DayOfWeek() != Weekday::Monday;
}

bool IsAllStarBreakDate(DateTime date) {
    const int year = SeasonYear(date);
    return date.Date() >= AllStarBreakStartDate(year) && date.Date() <= AllStarBreakEndDate(year);
}

int GameIndexForDate(DateTime date) {
    if (!IsKoreanLeagueActive()) return LeagueScheduleService::GameIndexForDate(date);
    const SeriesSlot* slot = LatestSeriesSlot(date);
    // A day off keeps the index of the last game before it. After a series from Friday 28 March
    // with first index 0 and length 3, Monday is 3 days on, and min(3, 2) gives index 2. Before
    // opening day the index is 0.
    return slot ? slot->firstGameIndex +
                      std::min(DaysBetween(slot->startDate, date), slot->length - 1)
                : 0;
}

int CurrentGameIndex() {
    return GameIndexForDate(Today());
}

int CurrentRotationIndex() {
    // This follows the calendar's game index, while RotationIndexForTeam counts the games that a
    // club has on record.
    return CurrentGameIndex() % kRotationSize;
}

int RotationIndexForTeam(int teamId) {
    const DateTime day = ChoosingDay();
    const int year = SeasonYear(day);
    // A season still to come opens its rotation afresh.
    if (year != CurrentSeasonYear()) return 0;
    const DateTime regularSeasonEnd = RegularSeasonEndDate(year);
    const int gamesAhead = GamesBeforeChoosingDay(teamId);
    // A club with 12 games on record and one still to play before the chosen day gets (12 + 1) % 5
    // = 3.
    if (day <= regularSeasonEnd)
        return (std::max(0, TeamGames(teamId)) + gamesAhead) % kRotationSize;

    // Today's games count once the postseason has begun.
    const std::string lastKey = regularSeasonEnd.Key();
    // The count starts afresh after the regular season and is returned without being reduced to
    // the rotation size. Comparing keys as text relies on their sorting in date order. On the last
    // regular-season day, today's remaining games belong to the old count and are left out.
    return CountIf(TeamGameResultsForSeason(teamId, year),
                   [&](const auto& game) { return game->dateKey > lastKey; }) +
           (Today() > regularSeasonEnd ? gamesAhead : 0);
}

DateTime NextGameDayTarget() {
    const DateTime today = Today();
    const int year = CurrentSeasonYear();
    const DateTime opening = RegularSeasonOpeningDay(year);
    const DateTime regularSeasonEnd = RegularSeasonEndDate(year);
    // The last regular-season day is excluded here and falls under the postseason test below, so
    // the two flags are never both true.
    const bool inSeason = today >= opening && today < regularSeasonEnd;
    const bool inOpenPostseason = today >= regularSeasonEnd && today <= KoreanSeriesEndDate(year) &&
                                  !KoreanSeriesChampionDecided();

    // Days are taken singly while games are on and by the week otherwise. In the season, days off
    // are then passed over: from Thursday 17 July 2025 the Korean league goes to the 24th, the day
    // after the break.
    DateTime target = today.AddDays(inSeason || inOpenPostseason ? 1 : 7);
    while (inSeason && target <= regularSeasonEnd && !IsRegularSeasonGameDate(target)) {
        target = target.AddDays(1);
    }
    // A winter league is still in last season's year on the eve of its opening day.
    for (const DateTime stop : {DraftDate(year), opening, RegularSeasonOpeningDay(year + 1)}) {
        // A weekly step must not jump over a key date. From 25 March 2025 it would reach 1 April,
        // but opening day on the 28th cuts it short. Dates already reached are ignored, so the
        // target stays after today.
        if (today < stop) target = std::min(target, stop);
    }
    return target;
}

}  // namespace SeasonSimulationStore
