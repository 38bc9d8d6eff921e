#pragma once

#include <string>
#include <vector>

#include "office/offers/offer_record.h"

/// The offer that the manager is writing. It outlives the panel, but is never saved.
struct OfferEditorState {
    int activeOfferPlayerId = 0;  ///< Whom these terms are for.

    int offerCashMillion = 0;
    std::string offerDraftPickLabel;
    std::vector<int> offerTradePlayerIds;

    int offerSalaryMillion = 0;
    int offerSigningBonusMillion = 0;
    int offerContractYears = 0;
    int offerAnnualRaisePercent = 0;
    std::vector<ContractIncentive> offerIncentives;
    bool offerHasClubOption = false;
    int offerClubOptionSalaryMillion = 0;
    int offerBuyoutMillion = 0;
    int offerOptOutAfterYear = 0;  ///< 0 for none; always before the last year.
    bool offerGuaranteed = true;

    /// The clause being put together in the incentive picker.
    ContractIncentive offerDraftIncentive{IncentiveType::GamesPlayed, 100.0f, 100};
};

/// The rows of the editor that have a list of values.
enum class OfferField { Cash, Salary, SigningBonus, ContractYears, DraftPick };

/// One entry of such a list.
struct OfferDropdownOption {
    std::string label;
    int value = 0;  ///< The amount, the years or the pick's round.
};

/// Changes to the offer being written. Each keeps its term within bounds; none redraws anything.
namespace FreshLobbyRuntime {

inline constexpr int kMostTradePlayers = 3;

OfferEditorState& OfferEditor();

/// Starts from the default terms for the player, unless the editor already holds an offer for him.
void BeginOfferFor(PlayerData& player);

/// Takes up a stored offer, with the player's counter terms where he named any.
void LoadOfferStateForEdit(const PendingOfferData& offer);

/// Steps the cash, the salary or the signing bonus.
void AdjustOfferAmount(const PlayerData& player, OfferField field, int deltaMillion);

void AdjustOfferContractYears(int delta);
void AdjustOfferAnnualRaise(int deltaPercent);
void ToggleClubOption();
/// The option itself is on exactly when this leaves it a salary.
void AdjustClubOptionSalary(int deltaMillion);
void AdjustBuyout(int deltaMillion);
/// From none through every year but the last, and back to none.
void CycleOptOut();
void ToggleGuaranteed();

void SelectDraftIncentiveType(IncentiveType type);
void AdjustDraftThreshold(float delta);
void AdjustDraftBonus(int deltaMillion);
/// Adds the clause that was put together to the offer.
void AddDraftIncentive();
void RemoveOfferIncentive(int index);

/// False for a repeat or a fourth player.
bool AddOfferTradePlayer(int playerId);
void RemoveOfferTradePlayer(int playerId);

/// The row's displayed name.
std::string OfferFieldLabel(OfferField field);
std::vector<OfferDropdownOption> OfferDropdownOptions(const PlayerData& player, OfferField field);
void SelectOfferDropdownValue(const PlayerData& player, OfferField field,
                              const OfferDropdownOption& option);

}  // namespace FreshLobbyRuntime
