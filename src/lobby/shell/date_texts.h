#pragma once

#include <string>

#include "core/date_time.h"

namespace FreshLobbyRuntime {

/// "월" to "일", translated.
std::string KoreanDayLetter(DateTime date);
/// "3.27 (금)".
std::string FormatScheduleCompactDate(DateTime date);
/// "스프링캠프", "시범경기", "정규 시즌", "포스트시즌" or "비시즌", translated: the part of the
/// year the date falls in.
std::string SeasonPhaseName(DateTime date);
/// The Monday on or before the date, at midnight.
DateTime MondayOfWeek(DateTime date);

}  // namespace FreshLobbyRuntime
