/*
 * Words the offer editor's shared state for display and ranks the players who could be sent in a
 * trade. The texts read the editor afresh on each call and change nothing in it. The totals go
 * through the same offer builder as a real submission, so they count the terms that would be sent.
 */
#include "office/offers/editor/offer_preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/deals/accepted_deals.h"
#include "office/offers/editor/offer_defaults.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/value/offer_budget.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {

std::string AnnualSalaryPreviewText() {
    const OfferEditorState& editor = OfferEditor();
    // The limits apply to this copy alone: a raise of 35 is previewed as 30 while the editor keeps
    // 35.
    const ContractTerms terms{
        .baseSalaryMillion = std::max(0, editor.offerSalaryMillion),
        .annualRaisePercent = std::clamp(editor.offerAnnualRaisePercent, 0, 30),
        .contractYears =
            std::clamp(editor.offerContractYears, kMinimumContractYears, kLongestOfferYears)};
    std::vector<std::string> years;
    // AnnualSalary counts years from 0 and the label from 1, so a three-year deal asks for 0, 1
    // and 2 and shows 1, 2 and 3.
    for (int year = 0; year < terms.contractYears; ++year) {
        years.push_back(
            fmt::format("{}{}{}", year + 1, T("년차 "), MoneyText(terms.AnnualSalary(year))));
    }
    return Join(years, " / ");
}

std::string OfferTotalsText(const PlayerRef& player) {
    const OfferEditorState& editor = OfferEditor();
    // The builder dereferences the player unchecked, so callers must pass one that exists.
    const PendingOfferData offer = BuildPendingOffer(player);
    const int guaranteed = ContractTermsFromOffer(offer).TotalGuaranteedMillion();
    // The option salary counts only while the option is switched on. With 30 guaranteed and an
    // option of 12 the totals read 30 and 42; switched off, both read 30.
    const int option =
        editor.offerHasClubOption ? std::max(0, editor.offerClubOptionSalaryMillion) : 0;
    return fmt::format("보장 총액 {} / 옵션포함 {} / 연봉 영향 {}", MoneyText(guaranteed),
                       MoneyText(guaranteed + option),
                       MoneyText(OfferPayrollImpact(*player, offer)));
}

std::string IncentiveChipText(const ContractIncentive& incentive) {
    return fmt::format("{} {} / {}", IncentiveTypeText(incentive.type),
                       FormatNumber(incentive.threshold, "0.##"),
                       MoneyText(incentive.bonusMillion));
}

std::string OptOutText() {
    const int year = OfferEditor().offerOptOutAfterYear;
    return year <= 0 ? T("없음") : fmt::format("{}{}", year, T("년차 후"));
}

RefList<PlayerData> TradeCandidates(const PlayerData& target) {
    const auto others =
        Filter(GetPlayers(), [&](const PlayerRef& player) { return player->id != target.id; });
    return SortedBy(others, [](const PlayerRef& player) {
        // False sorts before true, hence the negated tests for first team and pitchers. The name
        // settles equal ratings.
        return std::tuple(!IsFirstTeamPlayer(player), !player->IsPitcher(),
                          Descending(PositionPerformanceRating(*player)), player->name);
    });
}

}  // namespace FreshLobbyRuntime
