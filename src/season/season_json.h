#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/text_stream.h"

namespace SeasonSimulationStore {

/// The whole season as one JSON text.
std::string ExportSaveJson();
void StreamSaveJson(const TextSink& sink);

/// Replaces the season by the one in the text. Fails, with the running season untouched, for a text
/// that is not a season and for a clock outside the range of dates.
Result<> ImportSaveJson(std::string_view json);

}  // namespace SeasonSimulationStore
