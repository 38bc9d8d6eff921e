/*
 * Works out the contract a player would ask for and judges an offer by how much of that demand it
 * covers. `PlayerContractDemand` scales the current salary by ability, age, bargaining position
 * and personality. `EvaluateOffer` turns the offer into a score against that demand and compares
 * it with two thresholds, which personality and age shift. `SetCounterOffer` works the demand out
 * afresh, so its terms match the ones the offer was measured against only while the player stays
 * unchanged in between.
 */
#include "office/offers/value/contract_demand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/market/market_status.h"

namespace FreshLobbyRuntime {
namespace {

// A rating of 50 leaves the salary as it is before the other factors. Above it the curve steepens:
// a 70 gives 1.4 to the power of 1.35, about 1.57.
constexpr float kAbilityRatingBaseline = 50.0f;
constexpr float kAbilityDemandExponent = 1.35f;
constexpr float kMinimumAbilityMultiplier = 0.65f;
constexpr float kMaximumAbilityMultiplier = 2.35f;
constexpr float kFreeAgentContractPremium = 1.12f;
constexpr float kRenewalContractDiscount = 0.94f;
constexpr float kFreeAgentSigningBonusRate = 0.34f;
constexpr float kBaseSigningBonusRate = 0.22f;
constexpr float kAmbitionSigningBonusRate = 0.3f;

// A raise stops adding value at 30 percent, where 30 * 0.0025 meets the cap below.
constexpr float kRaiseValuePerPercent = 0.0025f;
constexpr float kMaximumRaiseValue = 0.075f;
constexpr float kIncentiveValueShare = 0.25f;
constexpr float kMaximumIncentiveValue = 0.05f;
constexpr float kNonGuaranteedPenalty = 0.04f;
// Three missing years cost 0.135, and a fourth meets the cap below.
constexpr float kShortContractPenaltyPerYear = 0.045f;
constexpr float kMaximumShortContractPenalty = 0.15f;

constexpr float kBaseAcceptThreshold = 1.0f;
// With the present profiles and age adjustments the shift runs from -0.045 to 0.05, so the
// thresholds stay inside these bounds; they matter once a stronger profile is added.
constexpr float kMinimumAcceptThreshold = 0.94f;
constexpr float kMaximumAcceptThreshold = 1.06f;
constexpr float kBaseRejectThreshold = 0.74f;
constexpr float kMinimumRejectThreshold = 0.65f;
constexpr float kMaximumRejectThreshold = 0.85f;

// Each row gives the demand multiplier, then the stubbornness. A multiplier above 1 raises the
// signing bonus rate as well as the salary.
constexpr std::pair<std::string_view, ContractPersonalityProfile> kContractPersonalityProfiles[] = {
    {"리더형", {1.02f, 0.01f}},  {"침착형", {1.00f, -0.02f}},  {"승부형", {1.08f, 0.03f}},
    {"분석형", {1.01f, -0.02f}}, {"도전형", {1.07f, 0.01f}},   {"균형형", {0.97f, 0.00f}},
    {"성실형", {0.96f, -0.01f}}, {"Steady", {0.96f, -0.01f}},  {"Ambitious", {1.08f, 0.01f}},
    {"Veteran", {1.00f, 0.03f}}, {"Stubborn", {1.02f, 0.04f}}, {"Professional", {0.99f, -0.02f}},
    {"Calm", {0.99f, -0.03f}},
};

// Each test relies on the ones before it: 1.08 applies to ages 27 to 29 only because the younger
// ones have already returned.
float ContractAgeMultiplier(int age) {
    if (age < 24) return 0.80f;
    if (age == 24) return 0.86f;
    if (age == 25) return 0.92f;
    if (age == 26) return 0.99f;
    if (age <= 29) return 1.08f;
    if (age <= 31) return 1.02f;
    if (age <= 33) return 0.93f;
    if (age <= 35) return 0.78f;
    return age <= 37 ? 0.64f : 0.52f;
}

// Youth and a high rating both lengthen the term: a 28-year-old rated 75 wants 5 years, a
// 33-year-old rated 70 wants 2.
int ContractDemandYears(int age, float rating) {
    if (age <= 25) return rating >= 78.0f ? 5 : rating >= 64.0f ? 4 : 3;
    if (age <= 29) return rating >= 74.0f ? 5 : rating >= 60.0f ? 4 : 3;
    if (age <= 32) return rating >= 76.0f ? 4 : 3;
    if (age <= 34) return rating >= 72.0f ? 3 : 2;
    return age <= 36 ? 2 : 1;
}

/// A player in his prime holds out, and a veteran gives way.
float ContractAgeThresholdAdjustment(int age) {
    if (age >= 27 && age <= 30) return 0.01f;
    return age >= 35 ? -0.015f : 0.0f;
}

float BargainingRating(const PlayerData& player) {
    const float rating = PositionPerformanceRating(player);
    // Without a usable position rating the overall rating stands in, so such a player doesn't drop
    // to the lowest ability multiplier.
    return rating <= 0.0f && player.primary_ovr >= 1 ? player.primary_ovr : rating;
}

/// The offer's worth to the player, where 1 is exactly what he asked for.
float OfferScore(const PendingOfferData& offer, const ContractDemand& demand) {
    const int years = std::max(kMinimumContractYears, offer.contractYears);
    // The floor of 1 keeps the divisions below valid. A demand of 100 a year for 3 years with a
    // bonus of 20 makes 320.
    const float expected =
        std::max(1, demand.signingBonusMillion + demand.annualSalaryMillion * demand.minYears);
    // Years beyond the demand count in full, so 75 a year for 4 years equals 100 for 3. Negative
    // amounts count as 0.
    const int offered =
        std::max(0, offer.salaryMillion) * years + std::max(0, offer.signingBonusMillion);
    const int incentives = Sum(offer.incentives, [](const ContractIncentive& clause) {
        return std::max(0, clause.bonusMillion);
    });
    const int missingYears = std::max(0, demand.minYears - years);

    // Against an expected 320, an offer of 90 for 3 years with a bonus of 20 scores 290 / 320,
    // about 0.906. A 5 percent raise adds 0.0125, and incentives of 32 add 0.025.
    float score = offered / expected;
    score +=
        std::min(kMaximumRaiseValue, std::max(0, offer.annualRaisePercent) * kRaiseValuePerPercent);
    score += std::min(kMaximumIncentiveValue, incentives / expected * kIncentiveValueShare);
    if (!offer.guaranteed) score -= kNonGuaranteedPenalty;
    // Missing years have already shrunk the total above; this penalty comes on top of that.
    return score -
           std::min(kMaximumShortContractPenalty, missingYears * kShortContractPenaltyPerYear);
}

}  // namespace

ContractPersonalityProfile ContractPersonality(std::string_view personality) {
    const std::string trimmed = Trim(personality);
    for (const auto& [name, profile] : kContractPersonalityProfiles) {
        if (EqualsIgnoreCase(name, trimmed)) return profile;
    }
    return {};
}

// A neutral 28-year-old rated 50 on 1000 asks 1000 * 1.08 * 0.94, so 1015, to renew, with a bonus
// of 223. As a free agent he asks 1210 and 411.
ContractDemand PlayerContractDemand(const PlayerData& player, bool isFreeAgent) {
    const float rating = BargainingRating(player);
    const float ability =
        Clamp(std::pow(std::max(1.0f, rating) / kAbilityRatingBaseline, kAbilityDemandExponent),
              kMinimumAbilityMultiplier, kMaximumAbilityMultiplier);
    // Starting from the minimum keeps an unpaid player's demand from collapsing to 0.
    const int salary = std::max(kMinimumContractSalaryMillion, player.salary_million_krw);
    const float worth = ability * salary * ContractAgeMultiplier(player.age);
    const float leverage = isFreeAgent ? kFreeAgentContractPremium : kRenewalContractDiscount;
    const float ambition = ContractPersonality(player.personality).demandMultiplier;
    const int asked =
        std::max(kMinimumContractSalaryMillion, RoundToInt(ambition * (leverage * worth)));
    // Only ambition above 1 counts: a multiplier of 1.08 adds 0.024 to the rate, while one of 0.96
    // takes nothing off.
    const float bonusRate = (isFreeAgent ? kFreeAgentSigningBonusRate : kBaseSigningBonusRate) +
                            std::max(0.0f, ambition - 1.0f) * kAmbitionSigningBonusRate;
    return {.annualSalaryMillion = asked,
            .minYears = ContractDemandYears(player.age, rating),
            .signingBonusMillion = std::max(1, RoundToInt(bonusRate * asked))};
}

OfferEvaluation EvaluateOffer(const PlayerData& player, const PendingOfferData& offer) {
    const float score = OfferScore(offer, PlayerContractDemand(player, IsFreeAgentPlayer(player)));
    const float stubbornness = ContractPersonality(player.personality).stubbornness;
    const float ageAdjustment = ContractAgeThresholdAdjustment(player.age);
    // Both thresholds move by the same shift, which leaves the band for a counter-offer 0.26 wide.
    // Reaching a threshold exactly is enough.
    const float acceptsAt = Clamp(kBaseAcceptThreshold + stubbornness + ageAdjustment,
                                  kMinimumAcceptThreshold, kMaximumAcceptThreshold);
    const float countersAt = Clamp(kBaseRejectThreshold + stubbornness + ageAdjustment,
                                   kMinimumRejectThreshold, kMaximumRejectThreshold);
    if (score >= acceptsAt) return OfferEvaluation::Accept;
    return score >= countersAt ? OfferEvaluation::Counter : OfferEvaluation::Reject;
}

// Fills only the counter fields, the status and the reason, so the club's own terms stay readable
// beside the answer. It doesn't evaluate the offer; that is up to the caller.
void SetCounterOffer(const PlayerData& player, PendingOfferData& offer) {
    const ContractDemand demand = PlayerContractDemand(player, IsFreeAgentPlayer(player));
    offer.status = offer_status::kCountered;
    offer.counterSalaryMillion = demand.annualSalaryMillion;
    offer.counterContractYears = demand.minYears;
    offer.counterSigningBonusMillion = demand.signingBonusMillion;
    offer.responseReason = "제안 조건이 기대에 조금 못 미쳐 원하는 계약 조건을 다시 제시했습니다.";
}

}  // namespace FreshLobbyRuntime
