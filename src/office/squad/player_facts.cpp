/*
 * Decides what may be read about a player and turns his number, salary and contract into text,
 * with "-" for values of zero or less.
 */
#include "office/squad/player_facts.h"

#include <fmt/format.h>

#include "data/localization.h"
#include "office/offers/market/market_status.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/money_text.h"

namespace FreshLobbyRuntime {

bool CanViewPlayerStats(const PlayerData& player) {
    // The report is looked up on each call, so access follows the present list of reports.
    return IsOwnPlayer(player) || ScoutReportFor(player.id);
}

std::string PlayerNumberText(const PlayerData& player) {
    return player.number > 0 ? std::to_string(player.number) : "-";
}

std::string PlayerSalaryText(const PlayerData& player) {
    return player.salary_million_krw > 0 ? MoneyText(player.salary_million_krw) : "-";
}

std::string PlayerContractText(const PlayerData& player) {
    if (player.contract_years <= 0) return "-";
    // Without an end year only the length is given, so three years read "3년".
    if (player.contract_until_year <= 0) return fmt::format("{}{}", player.contract_years, T("년"));
    return fmt::format("{}{}{}{}", player.contract_years, T("년 / "), player.contract_until_year,
                       T("년까지"));
}

}  // namespace FreshLobbyRuntime
