#pragma once

#include "core/date_time.h"
#include "data/records/staff_data.h"
#include "season/records/coach_market_records.h"

namespace SeasonSimulationStore {

/// Moves the coach market over the days after `previous` up to `current`: advertisements and
/// contracts run out, coaches answer their offers, and the computer clubs fill their vacancies.
void ProcessCoachMarketBetween(DateTime previous, DateTime current);

/// Whether the terms satisfy the coach. The same offer always gets the same answer.
bool CoachAcceptsOffer(const StaffData& staff, const CoachContractOfferRecord& offer);

}  // namespace SeasonSimulationStore
