/*
 * Derives a player's current overall, potential and development ceiling from his attributes, age
 * and created overall. A player created with an overall is rated by `RoleOverall`, kept in his
 * memo; one without falls back on a plain mean of his attributes.
 */
#include "data/records/player_data.h"

#include <algorithm>

#include "core/lists.h"
#include "core/text.h"
#include "data/records/overalls.h"

namespace {

constexpr auto kHighestOverall = static_cast<float>(Ratings::kHighest);
/// From this age on the development headroom narrows, by `kHeadroomLostPerYear` a year.
constexpr int kHeadroomNarrowsFrom = 25;
constexpr float kHeadroomLostPerYear = 4.0f;

float PitcherMean(const PlayerStats& s) {
    const int sum = s.pickoff + s.control + s.stuff + s.breaking + s.focus + s.competitiveness +
                    s.gameManagement + s.stamina + s.arm;
    return static_cast<float>(sum) / 9.0f;
}

// Fifteen attributes count alike whatever the position, unlike in `RoleOverall`.
float BatterMean(const PlayerStats& s) {
    const int sum = s.contact + s.power + s.bunt + s.eye + s.defense + s.catching + s.throwing +
                    s.focus + s.judgement + s.clutch + s.competitiveness + s.speed + s.reflexes +
                    s.agility + s.stamina;
    return static_cast<float>(sum) / 15.0f;
}

}  // namespace

float PlayerData::WorkOutCurrentOverall() const {
    // Returned without touching the memo, so this rating follows even attributes written directly.
    if (primary_ovr <= 0) return GetLiveOverallRating();
    return currentOverall.Get([this] { return RoleOverall(*this); });
}

float PlayerData::GetLiveOverallRating() const {
    return IsPitcher() ? PitcherMean(stats) : BatterMean(stats);
}

float PlayerData::YouthHeadroom() const {
    if (age < 22) return 25.0f;
    if (age < 24) return 18.0f;
    if (age < 26) return 12.0f;
    if (age < 28) return 7.0f;
    if (age < 31) return 3.0f;
    return 0.0f;
}

float PlayerData::GetPotential() const {
    // Current 80 at age 21 would make 105 and is capped at 100.
    return std::min(GetCurrentOverallRating() + YouthHeadroom(), kHighestOverall);
}

float PlayerData::GetDevelopmentCeiling() const {
    // The + 1 makes the first loss fall at 25 itself: created at 70, he can reach 92 at 24, 88 at
    // 25 and 68 at 30.
    const float narrowed =
        kHeadroomLostPerYear * static_cast<float>(std::max(age - kHeadroomNarrowsFrom + 1, 0));
    return std::min(GetOverallRating() + kDevelopmentHeadroom - narrowed, kHighestOverall);
}

bool PlayerData::CanPlayPosition(std::string_view targetPosition) const {
    const auto isTarget = [targetPosition](std::string_view code) {
        return IsSameCode(code, targetPosition);
    };
    return isTarget(position) || Any(alt_positions, isTarget);
}

ContractTerms& PlayerData::EnsureContractTerms() {
    // Made once: later changes to the plain salary or length do not reach an existing contract.
    if (!contract) {
        contract = ContractTerms::FromLegacy(salary_million_krw, contract_years);
    }
    return *contract;
}

std::string NameWithPosition(const PlayerData& player) {
    return NameWithPosition(player.name, player.position);
}

std::string NameWithPosition(std::string_view name, std::string_view position) {
    return std::string(name).append("(").append(position).append(")");
}
