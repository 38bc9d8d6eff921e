#pragma once

#include <string_view>

#include "office/offers/offer_record.h"

/// The contract that a player wants.
struct ContractDemand {
    int annualSalaryMillion = 0;
    int minYears = 0;
    int signingBonusMillion = 0;
};

/// How a personality bargains.
struct ContractPersonalityProfile {
    float demandMultiplier = 1.0f;
    float stubbornness = 0.0f;  ///< Added to the scores that an offer has to reach.
};

enum class OfferEvaluation { Accept, Counter, Reject };

/// How a player answers a contract or a renewal.
namespace FreshLobbyRuntime {

/// The personality's profile, ignoring case and blanks; a neutral one for an unknown personality.
ContractPersonalityProfile ContractPersonality(std::string_view personality);

ContractDemand PlayerContractDemand(const PlayerData& player, bool isFreeAgent);

/// Weighs the offer against his demand.
OfferEvaluation EvaluateOffer(const PlayerData& player, const PendingOfferData& offer);

/// Answers the offer with exactly his demand.
void SetCounterOffer(const PlayerData& player, PendingOfferData& offer);

}  // namespace FreshLobbyRuntime
