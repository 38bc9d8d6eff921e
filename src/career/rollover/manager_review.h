#pragma once

#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "season/records/manager_records.h"

namespace SeasonSimulationStore {

/// The board's verdict on the manager's season, once a year, and the job offers that follow it.
void ProcessManagerSeasonReview(int year, DateTime reviewDate);

/// The board's verdicts, newest first.
std::vector<SeasonEvaluation> ManagerEvaluationHistory();

/// Moves the manager to the offering club; false unless the offer is pending.
bool AcceptManagerJobOffer(std::string_view offerId);

/// False unless the offer is pending.
bool DeclineManagerJobOffer(std::string_view offerId);

}  // namespace SeasonSimulationStore
