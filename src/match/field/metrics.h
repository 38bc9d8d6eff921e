#pragma once

#include "data/records/player_data.h"

/// Turns ratings into the speeds and times that move the players. A missing player rates 55.
namespace BaseballFieldMetrics {

inline constexpr float kBaseDistanceMeters = 27.43f;
inline constexpr float kPitcherPlateToHomeMeters = 18.44f;
inline constexpr float kRunnerAccelMetersPerSec2 = 6.5f;

/// Ties the rating percentiles of a typical league to the physical values that go with them.
struct PercentileScale {
    float p10, p50, p90;
    float low, median, high, elite;  ///< The values at the three percentiles and at 100.
    bool lowerIsBetter;
};

float MapByLeaguePercentiles(float rating, const PercentileScale& scale);

float RunnerHomeToFirstSeconds(const PlayerRef& player);
float RunnerTopMetersPerSecond(const PlayerRef& player);
float FielderMetersPerSecond(const PlayerRef& player);
float ThrowMetersPerSecond(const PlayerRef& player);

/// From the catch to the release of a throw.
float ExchangeSeconds(const PlayerRef& player);

/// From contact until a fielder runs at full speed.
float ReactionSeconds(const PlayerRef& player);

float PitchFlightSeconds(int kmh);

/// How long something that takes `realSeconds` is shown; never too short to see.
float VisualSeconds(float realSeconds, float timeScale);

}  // namespace BaseballFieldMetrics
