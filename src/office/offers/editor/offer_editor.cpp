/*
 * Keeps the terms of the one offer being edited and changes them on request. BeginOfferFor fills
 * them with defaults for a new player, while LoadOfferStateForEdit takes them from an existing
 * offer; after that, the adjusting and selecting functions work on the same state. Changes to
 * amounts, raise and contract length go through shared setters that hold them within their limits.
 * The dropdown functions list the choices for a field and write the chosen one back.
 */
#include "office/offers/editor/offer_editor.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/draft/pick_order.h"
#include "career/draft/pick_ownership.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "office/offers/editor/offer_defaults.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/value/trade_value.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"

namespace FreshLobbyRuntime {
namespace {

// Amounts are in millions of won, so this is 50 billion won.
constexpr int kLargestAmountMillion = 50'000;
constexpr int kLargestRaisePercent = 30;
constexpr int kSmallestIncentiveMillion = 10;
constexpr int kLargestIncentiveMillion = 5000;

// OfferEditor() hands out a reference to this state, so code elsewhere can change or reset it, as
// accepting a deal does.
OfferEditorState editor;

int LimitAmount(int millions) {
    return Clamp(millions, 0, kLargestAmountMillion);
}

// Gives a reference, so callers can both read and set the amount. A field that is not an amount
// would end up as cash, so contract years and draft picks must be handled before this is called.
int& AmountOf(OfferField field) {
    if (field == OfferField::Salary) return editor.offerSalaryMillion;
    return field == OfferField::SigningBonus ? editor.offerSigningBonusMillion
                                             : editor.offerCashMillion;
}

bool IsTradeCash(const PlayerData& player, OfferField field) {
    return field == OfferField::Cash && IsTradeOfferPlayer(player);
}

void SetAmount(const PlayerData& player, OfferField field, int millions) {
    // Cash in a trade has its own range; all other amounts run from 0 to the general limit.
    AmountOf(field) = IsTradeCash(player, field) ? ClampTradeCash(millions) : LimitAmount(millions);
}

void SetAnnualRaise(int percent) {
    editor.offerAnnualRaisePercent = Clamp(percent, 0, kLargestRaisePercent);
}

/// The two go together, because an opt-out must come before the contract's last year.
void SetLengthAndOptOut(int years, int optOutAfterYear) {
    editor.offerContractYears = Clamp(years, kMinimumContractYears, kLongestOfferYears);
    // The limit uses the length just set. With three years an opt-out after year 3 becomes year 2,
    // and with one year only 0 is left.
    editor.offerOptOutAfterYear = Clamp(optOutAfterYear, 0, editor.offerContractYears - 1);
}

/// Carries the clauses of the player's present contract over, but not its incentives.
void InitializeContractOfferState(PlayerData& player) {
    const ContractTerms& present = player.EnsureContractTerms();
    // An own player starts at two years and others at three. An opt-out after year 2 in an own
    // player's present contract therefore becomes year 1.
    SetLengthAndOptOut(IsOwnPlayer(player) ? 2 : 3, present.optOutAfterYear);
    SetAnnualRaise(present.annualRaisePercent);
    editor.offerHasClubOption = present.hasClubOption;
    // Without an option salary in the present contract, the default salary stands in, so there is
    // an amount to start from even if the option is off.
    editor.offerClubOptionSalaryMillion = present.clubOptionSalaryMillion > 0
                                              ? present.clubOptionSalaryMillion
                                              : DefaultOfferSalaryMillion(player);
    editor.offerBuyoutMillion = std::max(0, present.buyoutMillion);
    editor.offerGuaranteed = present.guaranteed;
    SelectDraftIncentiveType(player.IsPitcher() ? IncentiveType::InningsPitched
                                                : IncentiveType::GamesPlayed);
}

std::vector<OfferDropdownOption> ContractYearOptions() {
    std::vector<OfferDropdownOption> options;
    for (int years = kMinimumContractYears; years <= kLongestOfferYears; ++years)
        options.push_back({T(fmt::format("{}년", years)), years});
    return options;
}

/// Another club wants only picks that come no later than its own of the same round.
std::vector<OfferDropdownOption> DraftPickOptions(const PlayerData& target) {
    const int year = DraftPickYearForOffer();
    const bool atOtherClub = target.team_id > 0 && !IsOwnPlayer(target);
    // The first choice is to give no pick.
    std::vector<OfferDropdownOption> options = {{kNoDraftPick, 0}};
    for (const DraftPickAsset& pick :
         SeasonSimulationStore::DraftPickAssetsOwnedBy(year, SelectedTeamId())) {
        // If the other club picks 14th overall in this round, the user's 17th pick is left out and
        // his 11th is offered. For free agents and own players there is no club to compare with,
        // so all picks stay.
        const bool tooLate =
            atOtherClub && pick.overallPick > SeasonSimulationStore::DraftOverallPickNumber(
                                                  year, target.team_id, pick.round);
        if (!tooLate) options.push_back({pick.label, pick.round});
    }
    return options;
}

std::vector<OfferDropdownOption> AmountOptions(const PlayerData& player, OfferField field) {
    std::vector<int> amounts;
    if (IsTradeCash(player, field)) {
        for (int cash = kTradeCashMinMillion; cash <= kTradeCashMaxMillion;
             cash += kTradeCashStepMillion)
            amounts.push_back(cash);
    } else {
        // The choices lie around the amount now in the editor, so they shift once another is
        // chosen. A base of 1000 gives 700, 850, 1000, 1150, 1300 and 1500.
        const int base =
            std::max(10, AmountOf(field) > 0 ? AmountOf(field) : DefaultOfferCashMillion(player));
        for (const int percent : {70, 85, 100, 115, 130, 150})
            AddUnique(amounts, OfferAmountNear(base * percent / 100.0f));
    }
    return Map(amounts, [](int amount) { return OfferDropdownOption{MoneyText(amount), amount}; });
}

}  // namespace

OfferEditorState& OfferEditor() {
    return editor;
}

void BeginOfferFor(PlayerData& player) {
    // Opening the same player again keeps what the user has entered.
    if (editor.activeOfferPlayerId == player.id) return;
    // The whole state is replaced, so trade players and incentives chosen for the previous player
    // do not carry over. The contract clauses are filled in after this, or they would be wiped.
    editor = {.activeOfferPlayerId = player.id,
              .offerCashMillion = DefaultOfferCashMillion(player),
              .offerDraftPickLabel = kNoDraftPick,
              .offerSalaryMillion = DefaultOfferSalaryMillion(player),
              .offerSigningBonusMillion = DefaultOfferSigningBonusMillion(player)};
    InitializeContractOfferState(player);
}

void LoadOfferStateForEdit(const PendingOfferData& offer) {
    // The player's counter demand comes before what was offered, and 0 means that he asked for
    // nothing there. Offered 300 and asked 350 gives 350; asked 0 gives 300.
    const auto askedOr = [](int asked, int offered) { return asked > 0 ? asked : offered; };
    // With the id set, a later BeginOfferFor for this player leaves the loaded terms alone.
    editor.activeOfferPlayerId = offer.targetPlayerId;
    editor.offerCashMillion = offer.cashMillion;
    editor.offerDraftPickLabel = offer.draftPickLabel;
    editor.offerTradePlayerIds = offer.outgoingPlayerIds;
    editor.offerSalaryMillion = std::max(kMinimumContractSalaryMillion,
                                         askedOr(offer.counterSalaryMillion, offer.salaryMillion));
    editor.offerSigningBonusMillion =
        std::max(0, askedOr(offer.counterSigningBonusMillion, offer.signingBonusMillion));
    SetLengthAndOptOut(askedOr(offer.counterContractYears, offer.contractYears),
                       offer.optOutAfterYear);
    SetAnnualRaise(offer.annualRaisePercent);
    editor.offerIncentives = offer.incentives;
    editor.offerHasClubOption = offer.hasClubOption;
    editor.offerClubOptionSalaryMillion = std::max(0, offer.clubOptionSalaryMillion);
    editor.offerBuyoutMillion = std::max(0, offer.buyoutMillion);
    editor.offerGuaranteed = offer.guaranteed;
}

void AdjustOfferAmount(const PlayerData& player, OfferField field, int deltaMillion) {
    // A step past a limit stops at the limit.
    SetAmount(player, field, AmountOf(field) + deltaMillion);
}

void AdjustOfferContractYears(int delta) {
    // The opt-out is passed along to be checked again: cutting three years to two moves an opt-out
    // after year 2 to year 1.
    SetLengthAndOptOut(editor.offerContractYears + delta, editor.offerOptOutAfterYear);
}

void AdjustOfferAnnualRaise(int deltaPercent) {
    SetAnnualRaise(editor.offerAnnualRaisePercent + deltaPercent);
}

void ToggleClubOption() {
    editor.offerHasClubOption = !editor.offerHasClubOption;
}

void AdjustClubOptionSalary(int deltaMillion) {
    editor.offerClubOptionSalaryMillion =
        LimitAmount(editor.offerClubOptionSalaryMillion + deltaMillion);
    // The salary decides the option: bringing it to 0 turns the option off, and any amount above 0
    // turns it on, even if the user had switched it off.
    editor.offerHasClubOption = editor.offerClubOptionSalaryMillion > 0;
}

void AdjustBuyout(int deltaMillion) {
    editor.offerBuyoutMillion = LimitAmount(editor.offerBuyoutMillion + deltaMillion);
}

void CycleOptOut() {
    editor.offerOptOutAfterYear =
        (editor.offerOptOutAfterYear + 1) % std::max(1, editor.offerContractYears);
}

void ToggleGuaranteed() {
    editor.offerGuaranteed = !editor.offerGuaranteed;
}

void SelectDraftIncentiveType(IncentiveType type) {
    editor.offerDraftIncentive.type = type;
    // The threshold is replaced with the type, because scales differ widely: 0.3 for a batting
    // average, 20 for home runs.
    editor.offerDraftIncentive.threshold = DefaultIncentiveThreshold(type);
}

void AdjustDraftThreshold(float delta) {
    float& threshold = editor.offerDraftIncentive.threshold;
    threshold = std::max(0.0f, threshold + delta);
}

void AdjustDraftBonus(int deltaMillion) {
    int& bonus = editor.offerDraftIncentive.bonusMillion;
    bonus = Clamp(bonus + deltaMillion, kSmallestIncentiveMillion, kLargestIncentiveMillion);
}

void AddDraftIncentive() {
    // The clause is copied, so further changes to the draft do not touch the ones already added.
    editor.offerIncentives.push_back(editor.offerDraftIncentive);
}

void RemoveOfferIncentive(int index) {
    // An index outside the list is ignored; erasing there would be undefined behavior.
    if (index < 0 || index >= Count(editor.offerIncentives)) return;
    editor.offerIncentives.erase(editor.offerIncentives.begin() + index);
}

bool AddOfferTradePlayer(int playerId) {
    // The size is tested first, so a full list stays as it is and the answer is false.
    return Count(editor.offerTradePlayerIds) < kMostTradePlayers &&
           AddUnique(editor.offerTradePlayerIds, playerId);
}

void RemoveOfferTradePlayer(int playerId) {
    std::erase(editor.offerTradePlayerIds, playerId);
}

std::string OfferFieldLabel(OfferField field) {
    switch (field) {
        case OfferField::Cash:
            return T("현금");
        case OfferField::Salary:
            return T("연봉");
        case OfferField::SigningBonus:
            return T("계약금");
        case OfferField::ContractYears:
            return T("계약 기간");
        case OfferField::DraftPick:
            return T("신인 드래프트 지명권");
    }
    return {};
}

std::vector<OfferDropdownOption> OfferDropdownOptions(const PlayerData& player, OfferField field) {
    if (field == OfferField::ContractYears) return ContractYearOptions();
    // Years and picks have lists of their own and are sorted out first, because AmountOptions
    // treats whatever it gets as an amount of money.
    return field == OfferField::DraftPick ? DraftPickOptions(player) : AmountOptions(player, field);
}

void SelectOfferDropdownValue(const PlayerData& player, OfferField field,
                              const OfferDropdownOption& option) {
    if (field == OfferField::ContractYears) {
        // A shorter length chosen here also pulls the opt-out back.
        SetLengthAndOptOut(option.value, editor.offerOptOutAfterYear);
    } else if (field == OfferField::DraftPick) {
        // The offer keeps the pick by its label; the round in the option's value is not stored.
        editor.offerDraftPickLabel = option.label;
    } else {
        SetAmount(player, field, option.value);
    }
}

}  // namespace FreshLobbyRuntime
