#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/text_stream.h"

struct SeasonState;

namespace SeasonSimulationStore {

/// The whole season as one JSON text.
std::string ExportSaveJson();
void StreamSaveJson(const TextSink& sink);
/// The same text escaped as a string in JSON, as a save holds it.
void StreamEscapedSaveJson(const TextSink& sink);

/// Replaces the season by the one in the text. Fails, with the running season untouched, for a text
/// that is not a season and for one that `CheckSaveState` refuses. Only tests use it; a load
/// streams the season.
Result<> ImportSaveJson(std::string_view json);

/// Whether a season read from a save can run: its clock within the range of dates, and its report
/// numbers clear of overflow.
Result<> CheckSaveState(const SeasonState& loaded);
/// Replaces the season by one that has passed that check, less the games that no club of the
/// selected league could have played.
void ImportSaveState(SeasonState loaded);

}  // namespace SeasonSimulationStore
