/*
 * Words dates for the lobby in the language in use and finds the Monday a week starts on.
 */
#include "lobby/shell/date_texts.h"

#include <fmt/format.h>

#include "data/localization.h"
#include "season/calendar/season_calendar.h"

namespace FreshLobbyRuntime {

std::string KoreanDayLetter(DateTime date) {
    constexpr const char* kLetters[] = {"일", "월", "화", "수", "목", "금", "토"};
    // The label table reads "일" and "월" as the units of a date.
    constexpr const char* kEnglish[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Both tables start with Sunday because DayOfWeek is used directly as the index, with Sunday
    // as 0.
    return (GameLocalization::IsEnglish() ? kEnglish
                                          : kLetters)[static_cast<int>(date.DayOfWeek())];
}

std::string FormatScheduleCompactDate(DateTime date) {
    return fmt::format("{}.{} ({})", date.Month(), date.Day(), KoreanDayLetter(date));
}

std::string SeasonPhaseName(DateTime date) {
    using SeasonSimulationStore::SeasonPhase;
    switch (SeasonSimulationStore::SeasonPhaseOn(date)) {
        case SeasonPhase::SpringCamp:
            return T("스프링캠프");
        case SeasonPhase::Exhibition:
            return T("시범경기");
        case SeasonPhase::RegularSeason:
            return T("정규 시즌");
        case SeasonPhase::Postseason:
            return T("포스트시즌");
        case SeasonPhase::Offseason:
            break;
    }
    return T("비시즌");
}

DateTime MondayOfWeek(DateTime date) {
    // (day + 6) % 7 counts the days since Monday: Monday gives 0, Wednesday 2 and Sunday 6, so a
    // Sunday belongs to the week that began six days earlier.
    return date.Date().AddDays(-((static_cast<int>(date.DayOfWeek()) + 6) % 7));
}

}  // namespace FreshLobbyRuntime
