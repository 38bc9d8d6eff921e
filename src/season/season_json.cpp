#include "season/season_json.h"

#include <array>
#include <utility>

#include "core/json.h"
#include "core/lists.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/report_numbers.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

// The calendar looks a season ahead of the clock, and dates end with the year 9999.
constexpr DateTime kLastClockDate(9997, 12, 31);

/// The next report takes the next number, which must not overflow.
bool HasUsableSequences(const SeasonState& state) {
    return All(std::array{state.trainingReportSequence, state.medicalReportSequence,
                          state.retirementReportSequence, state.draftReportSequence,
                          state.coachMarketSequence},
               [](int sequence) { return sequence >= 0 && sequence <= kLastReportNumber; });
}

bool IsImpossibleGame(const Ref<GameResultRecord>& game) {
    return !DateTime::ParseKey(game->dateKey) || !IsLeagueTeamId(game->homeTeamId) ||
           !IsLeagueTeamId(game->awayTeamId);
}

}  // namespace

std::string ExportSaveJson() {
    std::string text;
    StreamSaveJson([&text](std::string_view piece) { text += piece; });
    return text;
}

void StreamSaveJson(const TextSink& sink) {
    // An import does the same, so a season reads back to exactly the text it was written as.
    NormalizeLeagueTeamRecords();
    Json::Write(State(), sink);
}

void StreamEscapedSaveJson(const TextSink& sink) {
    NormalizeLeagueTeamRecords();
    Json::WriteEscaped(State(), sink);
}

Result<> ImportSaveJson(std::string_view json) {
    Result<SeasonState> loaded = Json::Read<SeasonState>(json);
    if (!loaded) return Failure{loaded.Error()};
    if (Result<> usable = CheckSaveState(*loaded); !usable) return usable;
    ImportSaveState(std::move(*loaded));
    return {};
}

Result<> CheckSaveState(const SeasonState& loaded) {
    if (loaded.dayIndex < 0 || loaded.dayIndex > DaysBetween(SaveBaseDate(), kLastClockDate)) {
        return Failure{"dayIndex is outside the range of dates"};
    }
    if (!HasUsableSequences(loaded)) return Failure{"a report number is out of range"};
    return {};
}

void ImportSaveState(SeasonState loaded) {
    std::erase_if(loaded.results, IsImpossibleGame);
    std::erase_if(loaded.draftProspects, [](const auto& prospect) { return !prospect->player; });
    if (loaded.managerCareerStartDateKey.empty()) {
        loaded.managerCareerStartDateKey = SaveBaseDate().Key();
    }
    ReplaceState(std::move(loaded));
    NormalizeLeagueTeamRecords();
}

}  // namespace SeasonSimulationStore
