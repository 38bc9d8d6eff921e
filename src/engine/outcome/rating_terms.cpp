/*
 * Puts ratings, tactics and the state of the game on the common scales that the pitch and plate
 * appearance formulas use. Ratings are measured against the league baselines, so the same stat is
 * worth less in a stronger league.
 */
#include "engine/outcome/rating_terms.h"

#include <cstdlib>

#include "core/numbers.h"
#include "engine/outcome/league_baselines.h"

namespace SituationBasedSimulationEngine {
namespace {

float RelativeTo(float baseline, int rating) {
    // A stat of 81 against a baseline of 71 becomes 10 * 0.9 + 55 = 64. The limits are reached
    // about 39 points either side of the baseline.
    return Clamp((rating - baseline) * 0.9f + kLeagueAverage, 20.0f, 90.0f);
}

}  // namespace

BatterRatings NormalizeBatter(const PlayerRef& batter) {
    if (!batter) return {};
    const PlayerStats& stats = batter->stats;
    const auto& league = LeagueBaselineService::Current();
    return {
        .contact = RelativeTo(league.batterContact, stats.contact),
        .power = RelativeTo(league.batterPower, stats.power),
        .eye = RelativeTo(league.batterEye, stats.eye),
        .clutch = RelativeTo(league.batterClutch, stats.clutch),
    };
}

PitcherRatings NormalizePitcher(const PlayerRef& pitcher) {
    if (!pitcher) return {};
    const PlayerStats& stats = pitcher->stats;
    const auto& league = LeagueBaselineService::Current();
    return {
        .control = RelativeTo(league.pitcherControl, stats.control),
        .stuff = RelativeTo(league.pitcherStuff, stats.stuff),
        .breaking = RelativeTo(league.pitcherBreaking, stats.breaking),
        .focus = RelativeTo(league.pitcherFocus, stats.focus),
    };
}

float Rating(float value) {
    return Clamp01(value / 100.0f);
}

float SituationPressure(const GameSituation& situation) {
    float pressure = 0.0f;
    if (situation.inning >= 7) pressure += 0.35f;
    if (std::abs(situation.battingScore - situation.fieldingScore) <= 1) pressure += 0.30f;
    if (situation.outs >= 2) pressure += 0.12f;
    if (situation.bases[1]) pressure += 0.12f;
    if (situation.bases[2]) pressure += 0.18f;
    // All five together make 1.07, hence the clamp. A runner on first adds nothing.
    return Clamp01(pressure);
}

int AttackSteps(const TeamTacticsData& tactics) {
    const int steps =
        static_cast<int>(tactics.attackMentality) - static_cast<int>(AttackMentality::Normal);
    // A value more than two steps from normal counts as normal instead of being cut to the nearest
    // limit.
    return std::abs(steps) <= 2 ? steps : 0;
}

float AttackModifier(const TeamTacticsData& tactics) {
    return 0.1f * AttackSteps(tactics);
}

}  // namespace SituationBasedSimulationEngine
