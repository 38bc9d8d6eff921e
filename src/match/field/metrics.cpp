/*
 * Turns player ratings into times and speeds. Most functions blend a few ratings into one and read
 * the result off a curve through `MapByLeaguePercentiles`; the last two convert plain numbers and
 * keep them in a usable range.
 */
#include "match/field/metrics.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace BaseballFieldMetrics {
namespace {

// Each scale gives three ratings, the values at those ratings, the value at 100, and whether lower
// is better. Here a speed of 68 means 4.14 s to first.
constexpr PercentileScale kHomeToFirst{57.0f, 68.0f, 80.0f, 4.58f, 4.14f, 3.89f, 3.72f, true};
constexpr PercentileScale kFielderRange{58.9f, 75.5f, 89.3f, 4.65f, 5.65f, 6.55f, 6.95f, false};
constexpr PercentileScale kThrow{63.2f, 80.1f, 95.0f, 21.5f, 26.0f, 31.0f, 34.0f, false};
constexpr PercentileScale kExchange{58.1f, 74.8f, 90.8f, 0.56f, 0.38f, 0.24f, 0.18f, true};
constexpr PercentileScale kReaction{57.9f, 75.8f, 91.3f, 0.56f, 0.36f, 0.21f, 0.16f, true};

}  // namespace

// Straight lines join the points of the scale. For `kFielderRange` a rating of 82.4 lies halfway
// between 75.5 and 89.3, so the result is halfway between 5.65 and 6.55, or 6.10.
float MapByLeaguePercentiles(float rating, const PercentileScale& scale) {
    if (rating <= scale.p10) {
        // Below the lowest point the value keeps getting worse, upward for times and downward for
        // speeds. A rating of 0 on `kHomeToFirst` gives 4.58 + 0.16 = 4.74 s.
        const float floor = scale.lowerIsBetter ? scale.low + 0.16f : scale.low - 0.35f;
        return Lerp(floor, scale.low, InverseLerp(0.0f, scale.p10, rating));
    }
    if (rating <= scale.p50) {
        return Lerp(scale.low, scale.median, InverseLerp(scale.p10, scale.p50, rating));
    }
    if (rating <= scale.p90) {
        return Lerp(scale.median, scale.high, InverseLerp(scale.p50, scale.p90, rating));
    }
    return Lerp(scale.high, scale.elite, InverseLerp(scale.p90, 100.0f, rating));
}

float RunnerHomeToFirstSeconds(const PlayerRef& player) {
    return MapByLeaguePercentiles(Stat(player, &PlayerStats::speed), kHomeToFirst);
}

float RunnerTopMetersPerSecond(const PlayerRef& player) {
    // The speed at which a runner who accelerates and then holds it makes his time to first.
    constexpr float kFlatOutSecondsSquared = 2.0f * kBaseDistanceMeters / kRunnerAccelMetersPerSec2;
    const float seconds = RunnerHomeToFirstSeconds(player);
    const float cruiseSeconds =
        std::sqrt(std::max(seconds * seconds - kFlatOutSecondsSquared, 0.01f));
    // This is the smaller root of distance = v * t - v * v / (2 * a); the larger would mean
    // accelerating for longer than the run lasts. The 0.01 above keeps the square root real for
    // times too short for the acceleration.
    return std::max(kRunnerAccelMetersPerSec2 * (seconds - cruiseSeconds), 4.0f);
}

float FielderMetersPerSecond(const PlayerRef& player) {
    const float range =
        0.5f * Stat(player, &PlayerStats::speed) + 0.2f * Stat(player, &PlayerStats::defense) +
        0.15f * Stat(player, &PlayerStats::reflexes) + 0.15f * Stat(player, &PlayerStats::agility);
    return MapByLeaguePercentiles(range, kFielderRange);
}

float ThrowMetersPerSecond(const PlayerRef& player) {
    const float arm =
        0.55f * Stat(player, &PlayerStats::throwing) + 0.45f * Stat(player, &PlayerStats::arm);
    return MapByLeaguePercentiles(arm, kThrow);
}

float ExchangeSeconds(const PlayerRef& player) {
    const float hands =
        0.55f * Stat(player, &PlayerStats::throwing) + 0.45f * Stat(player, &PlayerStats::agility);
    return MapByLeaguePercentiles(hands, kExchange);
}

float ReactionSeconds(const PlayerRef& player) {
    const float jump =
        0.65f * Stat(player, &PlayerStats::reflexes) + 0.35f * Stat(player, &PlayerStats::defense);
    // The clamp cuts off the slow end of the curve: a rating of 0 maps to 0.72 s but returns 0.55
    // s.
    return std::clamp(MapByLeaguePercentiles(jump, kReaction), 0.15f, 0.55f);
}

float PitchFlightSeconds(int kmh) {
    // The floor of 1 m/s keeps the time finite for a pitch of 0 km/h.
    return kPitcherPlateToHomeMeters / std::max(kmh / 3.6f, 1.0f);
}

float VisualSeconds(float realSeconds, float timeScale) {
    // Both floors keep an animation from vanishing: 2 s at a scale of 0 still lasts 0.1 s.
    return std::max(realSeconds * std::max(timeScale, 0.05f), 0.04f);
}

}  // namespace BaseballFieldMetrics
