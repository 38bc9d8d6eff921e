/*
 * Derives the opening terms of an offer from the player's market value, rating and present salary,
 * and lists the incentive clauses that suit him. The signing bonus builds on the default salary,
 * so a change to the salary rule moves both. Names and thresholds of incentives come from one
 * table, with a fallback for types it lacks.
 */
#include "office/offers/editor/offer_defaults.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/market/market_status.h"
#include "office/offers/value/trade_value.h"

namespace FreshLobbyRuntime {
namespace {

using enum IncentiveType;

struct IncentiveRow {
    IncentiveType type;
    std::string_view text;
    float defaultThreshold;
};

constexpr IncentiveRow kIncentives[] = {
    {BattingAverage, "타율", 0.3f},
    {HomeRuns, "홈런", 20.0f},
    {RBI, "타점", 80.0f},
    {GamesPlayed, "출전", 120.0f},
    {Wins, "승", 10.0f},
    {Saves, "세이브", 25.0f},
    {ERA, "ERA", 3.5f},
    {InningsPitched, "이닝", 120.0f},
    {GoldenGlove, "골든글러브", 1.0f},
    {AllStar, "올스타", 1.0f},
    {MVP, "MVP", 1.0f},
};

constexpr std::array kPitcherIncentives = {Wins,        Saves,   ERA, InningsPitched,
                                           GoldenGlove, AllStar, MVP};
constexpr std::array kBatterIncentives = {BattingAverage, HomeRuns, RBI, GamesPlayed,
                                          GoldenGlove,    AllStar,  MVP};

/// Null for a number that a save holds but no type has.
const IncentiveRow* RowOf(IncentiveType type) {
    return FindWhere(kIncentives, [type](const IncentiveRow& row) { return row.type == type; });
}

}  // namespace

int DefaultOfferCashMillion(const PlayerData& player) {
    // The opening cash is 76% of the market value, so a value of 1000 gives 760. Only trade cash
    // has its own limits on top.
    const int cash = OfferAmountNear(PlayerMarketValueMillion(player) * 0.76f);
    return IsTradeOfferPlayer(player) ? ClampTradeCash(cash) : cash;
}

int DefaultOfferSalaryMillion(const PlayerData& player) {
    // A rating of 75 keeps the present salary. A rating of 90 gives 1.2 times as much, 1000
    // becoming 1200; 110 would give 1.47 but is held at 1.35, and 50 is held at 0.8.
    const float merit = Clamp(PositionPerformanceRating(player) / 75.0f, 0.8f, 1.35f);
    return OfferAmountNear(merit *
                           std::max(kMinimumContractSalaryMillion, player.salary_million_krw));
}

int DefaultOfferSigningBonusMillion(const PlayerData& player) {
    return OfferAmountNear(DefaultOfferSalaryMillion(player) * 0.35f);
}

std::span<const IncentiveType> EligibleIncentiveTypes(const PlayerData& player) {
    // Both arrays must have the same number of entries, seven now, or the two sides of the choice
    // would differ in type and not compile. They are constants of this file, so the span stays
    // valid.
    return player.IsPitcher() ? kPitcherIncentives : kBatterIncentives;
}

float DefaultIncentiveThreshold(IncentiveType type) {
    const IncentiveRow* row = RowOf(type);
    return row ? row->defaultThreshold : 1.0f;
}

std::string IncentiveTypeText(IncentiveType type) {
    const IncentiveRow* row = RowOf(type);
    // A type without a row shows its number, so the clause can still be told apart.
    return row ? T(row->text) : std::to_string(static_cast<int>(type));
}

}  // namespace FreshLobbyRuntime
