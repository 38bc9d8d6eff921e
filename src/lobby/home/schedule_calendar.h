#pragma once

namespace FreshLobbyRuntime {

/// The month calendar, on today's month.
void OpenScheduleCalendar();

}  // namespace FreshLobbyRuntime
