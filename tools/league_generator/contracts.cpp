#include "tools/league_generator/contracts.h"

#include "tools/league_generator/club_sheet.h"
#include "tools/league_generator/draws.h"

namespace {

constexpr int kMinimumSalary = 30;
constexpr int kMaximumSalary = 2500;

/// Roughly what a player earns above the minimum. Pay climbs steeply with ability, but the young
/// see little of it until they have served their years.
float MarketValue(const PlayerData& player) {
    const float quality = static_cast<float>(std::max(player.primary_ovr - 54, 0));
    const float service = Clamp((player.age - 19) / 11.0f, 0.05f, 1.0f);
    const float luck = Random::Range(0.8f, 1.2f);
    return 0.055f * quality * quality * quality * service * luck;
}

int Salary(float marketValue) {
    return std::min(kMinimumSalary + RoundToInt(marketValue), kMaximumSalary);
}

int ContractYears(const PlayerData& player) {
    if (player.age >= 36) return Random::Range(1, 3);
    if (player.primary_ovr >= 80 || player.age <= 24) return Random::Range(3, 6);
    return Random::Range(1, 6);
}

}  // namespace

void SignSquad(const RefList<PlayerData>& squad, int payroll) {
    const std::vector<float> values =
        Map(squad, [](const PlayerRef& player) { return MarketValue(*player); });

    // The salary cap makes the total no simple multiple of the scale, so the scale is searched for.
    float low = 0.0f;
    float high = 16.0f;
    for (int halving = 0; halving < 20; ++halving) {
        const float scale = (low + high) / 2.0f;
        const int total = Sum(values, [scale](float value) { return Salary(value * scale); });
        (total > payroll ? high : low) = scale;
    }

    for (std::size_t index = 0; index < squad.size(); ++index) {
        PlayerData& player = *squad[index];
        player.salary_million_krw = Salary(values[index] * low);
        player.contract_years = ContractYears(player);
        player.contract_until_year = kFirstSeason + player.contract_years - 1;
    }
}

void PriceFreeAgent(PlayerData& player) {
    player.salary_million_krw = Salary(MarketValue(player));
}
