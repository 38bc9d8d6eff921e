#pragma once

#include <string>

#include "data/records/player_data.h"

/// The offer being written, put into words.
namespace FreshLobbyRuntime {

/// What each contract year would pay: "1년차 10억원 / 2년차 10.5억원".
std::string AnnualSalaryPreviewText();

/// The guaranteed total, the total with the club option, and the effect on the payroll.
std::string OfferTotalsText(const PlayerRef& player);

/// "타율 0.3 / 1억원".
std::string IncentiveChipText(const ContractIncentive& incentive);

/// "없음" or "2년차 후".
std::string OptOutText();

/// The user's players who could go the other way: the first team before the rest, in each the
/// pitchers before the batters, and then the best first.
RefList<PlayerData> TradeCandidates(const PlayerData& target);

}  // namespace FreshLobbyRuntime
