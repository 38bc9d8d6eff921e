#pragma once

#include "core/date_time.h"
#include "season/records/award_records.h"

#include <optional>
#include <string_view>
#include <vector>

/// The most valuable player and the rookie of the year. Only the winner's milestone is saved; the
/// rest is rebuilt from the archived seasons on request.
namespace SeasonSimulationStore {

/// Chooses the year's two winners from the running season's lines, once, and saves.
void PrepareRegularSeasonAwards(int year, DateTime seasonEndDate);

/// One award: "rookie" or "신인왕" for the rookie's, any other key for the MVP.
std::optional<RegularSeasonAwardRecord> RegularSeasonAward(int year, std::string_view awardKey);

/// Every award still in the milestone feed: newest year first, the MVP before the rookie.
std::vector<RegularSeasonAwardRecord> RegularSeasonAwardHistory();

}  // namespace SeasonSimulationStore
