#pragma once

#include "data/records/player_data.h"
#include "data/team_tactics.h"
#include "engine/outcome/outcome_records.h"

/// The terms that the outcome engine's formulas share.
namespace SituationBasedSimulationEngine {

/// League-relative ratings run from 20 to 90, and the league's average regular plays as this.
inline constexpr float kLeagueAverage = 55.0f;

struct BatterRatings {
    float contact = kLeagueAverage;
    float power = kLeagueAverage;
    float eye = kLeagueAverage;
    float clutch = kLeagueAverage;
};

struct PitcherRatings {
    float control = kLeagueAverage;
    float stuff = kLeagueAverage;
    float breaking = kLeagueAverage;
    float focus = kLeagueAverage;
};

/// The batter's ratings relative to the league; an unknown batter is average.
BatterRatings NormalizeBatter(const PlayerRef& batter);
/// The pitcher's ratings relative to the league; an unknown pitcher is average.
PitcherRatings NormalizePitcher(const PlayerRef& pitcher);
/// A rating as a fraction from 0 to 1.
float Rating(float value);
/// How much is at stake, from 0 to 1.
float SituationPressure(const GameSituation& situation);
/// How many steps the club's approach at the plate lies from normal, -2 to 2.
int AttackSteps(const TeamTacticsData& tactics);
/// How much the club's approach trades patience for power, -0.2 to 0.2.
float AttackModifier(const TeamTacticsData& tactics);

}  // namespace SituationBasedSimulationEngine
