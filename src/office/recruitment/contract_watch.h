#pragma once

#include <string>

#include "data/records/player_data.h"

/// A club's contracts by the years that they still run. One without an end is in no group.
struct ContractSummary {
    int expiring = 0;  ///< Ends next year at the latest.
    int middle = 0;    ///< In two or three years.
    int longTerm = 0;
    int payrollMillion = 0;
};

namespace FreshLobbyRuntime {

/// Those whose contracts end first come first, and of them the best.
RefList<PlayerData> PlayersByContractEnd(const RefList<PlayerData>& players);
/// The contracts that end first, and of them the dearest.
RefList<PlayerData> MostPressingContracts(const RefList<PlayerData>& players, int count);

ContractSummary SummarizeContracts(const RefList<PlayerData>& players);

/// "2028년", or "-" without an end.
std::string ContractExpiryText(const PlayerData& player);
/// A hint that weighs the end of his contract against his ability.
std::string ContractDecisionText(const PlayerData& player);

/// Until December of his last year; 0 or less once that has come.
int ContractMonthsLeft(const PlayerData& player);
/// "만료", "14개월 남음" or "2년 1개월".
std::string ContractMonthsText(int months);

}  // namespace FreshLobbyRuntime
