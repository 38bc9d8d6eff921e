/*
 * Sorts, counts and labels players by the year in which their contracts end, measured against the
 * calendar year of the game's clock. An end year of 0 or less means that there is no end, which
 * has to be tested before years are subtracted. Groups are worked out at each call, so a contract
 * moves to another one as the years pass.
 */
#include "office/recruitment/contract_watch.h"

#include <fmt/format.h>

#include <tuple>

#include "core/lists.h"
#include "data/localization.h"
#include "engine/ratings/position_ratings.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {
namespace {

// Later than a real end year, so that contracts without an end sort last.
constexpr int kNever = 9999;

bool HasContractEnd(const PlayerData& player) {
    return player.contract_until_year > 0;
}

int YearsToContractEnd(const PlayerData& player) {
    return player.contract_until_year - SeasonSimulationStore::Today().Year();
}

// In 2026 this takes in contracts to 2027 and those already over. Without the first test, an end
// year of 0 would give -2026 years and pass as expiring.
bool IsContractExpiring(const PlayerData& player) {
    return HasContractEnd(player) && YearsToContractEnd(player) <= 1;
}

}  // namespace

RefList<PlayerData> PlayersByContractEnd(const RefList<PlayerData>& players) {
    return SortedBy(players, [](const PlayerRef& player) {
        return std::tuple(HasContractEnd(*player) ? player->contract_until_year : kNever,
                          Descending(PositionPerformanceRating(*player)));
    });
}

RefList<PlayerData> MostPressingContracts(const RefList<PlayerData>& players, int count) {
    const auto ending =
        Filter(players, [](const PlayerRef& player) { return HasContractEnd(*player); });
    const auto urgency = [](const PlayerRef& player) {
        return std::tuple(player->contract_until_year, Descending(player->salary_million_krw));
    };
    return Take(SortedBy(ending, urgency), count);
}

ContractSummary SummarizeContracts(const RefList<PlayerData>& players) {
    // The payroll includes players without a contract end, whom the groups leave out.
    ContractSummary summary{.payrollMillion = Sum(players, &PlayerData::salary_million_krw)};
    for (const PlayerRef& player : players) {
        if (IsContractExpiring(*player)) {
            ++summary.expiring;
        } else if (HasContractEnd(*player)) {
            // In 2026, ends in 2028 and 2029 are in the middle group and 2030 is long-term.
            ++(YearsToContractEnd(*player) <= 3 ? summary.middle : summary.longTerm);
        }
    }
    return summary;
}

std::string ContractExpiryText(const PlayerData& player) {
    return HasContractEnd(player) ? fmt::format("{}{}", player.contract_until_year, T("년")) : "-";
}

// The bar depends on the contract: a rating of 85 is a priority when it expires, but only worth
// watching when it runs on.
std::string ContractDecisionText(const PlayerData& player) {
    const float rating = PositionPerformanceRating(player);
    if (IsContractExpiring(player)) return T(rating >= 80.0f ? "재계약 우선" : "판단 필요");
    return T(rating >= 88.0f ? "핵심 선수" : "관찰");
}

// In October 2026 a contract to 2027 has (1 + 1) * 12 - 10 = 14 months left. The player needs a
// contract end for the number to mean anything.
int ContractMonthsLeft(const PlayerData& player) {
    return (YearsToContractEnd(player) + 1) * 12 - SeasonSimulationStore::Today().Month();
}

// Up to 18 months are written as months alone; 19 becomes 1 year and 7 months.
std::string ContractMonthsText(int months) {
    if (months <= 0) return T("만료");
    return months > 18 ? fmt::format("{}년 {}개월", months / 12, months % 12)
                       : fmt::format("{}개월 남음", months);
}

}  // namespace FreshLobbyRuntime
