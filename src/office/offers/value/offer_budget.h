#pragma once

#include <string>

#include "office/offers/offer_record.h"

/// What an offer costs the club that receives its target, in millions of won.
namespace FreshLobbyRuntime {

/// A trade's cash, or a contract's signing bonus.
int OfferImmediateCashCost(const PendingOfferData& offer);

/// By how much the deal would raise the payroll; at least 0.
int OfferPayrollImpact(const PlayerData& player, const PendingOfferData& offer);

/// Why the club cannot make good on the offer; empty when it can.
std::string OfferBudgetProblem(const PlayerData& player, const PendingOfferData& offer);

/// Three lines for the editor: the club's means, the offer's cost and the verdict.
std::string OfferBudgetPreviewText(const PlayerData& player, const PendingOfferData& offer);

/// Pays the immediate cost; false, with nothing paid, when there is a budget problem.
bool SpendOfferBudget(const PlayerData& player, const PendingOfferData& offer);

/// Pays it back after a trade has fallen through.
void RefundOfferBudget(const PendingOfferData& offer);

/// Hands a completed trade's cash to the club that gave up the target.
void PayTradeCashToSeller(const PendingOfferData& offer);

}  // namespace FreshLobbyRuntime
