#pragma once

#include <string>

#include "core/date_time.h"

namespace FreshLobbyRuntime {

/// "월" to "일", translated.
std::string KoreanDayLetter(DateTime date);
/// "3.27 (금)".
std::string FormatScheduleCompactDate(DateTime date);
/// The Monday on or before the date, at midnight.
DateTime MondayOfWeek(DateTime date);

}  // namespace FreshLobbyRuntime
