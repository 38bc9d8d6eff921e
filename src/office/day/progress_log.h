#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/records/game_records.h"

/// One game that was played while the manager looked on from afar.
struct VacationResultEntry {
    DateTime date;
    Ref<GameResultRecord> result;
    std::string label;
    bool postseason = false;
};

/// What the progress panel shows of the days that go by. Not saved.
struct ProgressLog {
    std::vector<VacationResultEntry> vacationProgressResults;  ///< Newest first.
    std::vector<std::string> vacationProgressNews;             ///< Newest first.
    std::optional<VacationResultEntry> latestVacationResult;  ///< The game of the last day, if any.
};

namespace FreshLobbyRuntime {

/// Assigning `{}` empties it.
ProgressLog& Progress();

void TrackVacationResult(const Ref<GameResultRecord>& result, std::string_view label,
                         bool postseason);
void AddVacationNewsLine(std::string_view text);

/// "승 5-3  vs 부산 웨이브스", from the side of the user's club.
std::string GameResultLine(const Ref<GameResultRecord>& result);

}  // namespace FreshLobbyRuntime
