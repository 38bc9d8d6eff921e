/*
 * Turns a club's staff and tactics into the figures behind its calls, and decides on steals and
 * bunts. ReadDugout finds the best-suited coach for each of four weighted profiles and condenses
 * them into three abilities, which the decisions only read. Each decision first rules out
 * situations that do not allow the play, then adds up a score from ratings, game state and
 * tactics. A bunt is settled by a fixed threshold, whereas a steal turns its score into a chance
 * and rolls. The advice for a direct game asks about the pitcher before the steal and returns the
 * first that applies.
 */
#include "engine/manager/game_management.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "core/numbers.h"
#include "core/random.h"
#include "core/ref.h"
#include "data/front_office_data_access.h"
#include "data/staff_ability.h"
#include "engine/outcome/rating_terms.h"
#include "engine/rules/steal_success.h"

namespace GameManagementAIService {
namespace {

// Below 32 a steal is never tried; from 50 upwards a higher score no longer raises the chance.
constexpr float kStealAttemptFloor = 32.0f;
constexpr float kStealAttemptCeiling = 50.0f;
// These two scale the finished chance, which peaks at 0.27: a steal of third reaches about 4
// percent at most, one of home about 0.16 percent.
constexpr float kStealThirdChanceFactor = 0.15f;
constexpr float kStealHomeChanceFactor = 0.006f;

// The weights of the four profiles serve only to rank members of one staff against each other. The
// sum itself never reaches the dugout, so the profiles need no common scale.
float GameManagementProfile(const StaffData& staff) {
    return 1.15f * staff.tactics + staff.discipline + staff.analysis + 0.65f * staff.motivation;
}

float ConditioningProfile(const StaffData& staff) {
    return 0.75f * staff.injury_prevention + staff.training + staff.fatigue_management +
           0.85f * staff.analysis;
}

float RunningGameProfile(const StaffData& staff) {
    return 0.9f * staff.training + 0.75f * staff.development + staff.tactics +
           0.6f * staff.discipline;
}

float SmallBallProfile(const StaffData& staff) {
    return 1.25f * staff.tactics + staff.analysis + 0.75f * staff.discipline +
           0.45f * staff.motivation;
}

/// The ability of the member whom the profile suits best; of those it suits alike, the ablest,
/// then the one with the lowest id. Every game reads each club's whole staff this way four times,
/// and the ability settles ties only, so it is worked out only for them.
int BestAbilityByProfile(const RefList<StaffData>& staff, float (*profile)(const StaffData&)) {
    // Points into the staff list itself, which must stay unchanged while the loop runs.
    const StaffRef* best = nullptr;
    float bestFit = 0.0f;
    // Empty means that the ability of the current best has not been needed yet; it is worked out
    // at his first tie and kept for later ones.
    std::optional<int> bestAbility;
    for (const StaffRef& member : staff) {
        const float fit = profile(*member);
        std::optional<int> ability;
        if (best) {
            if (fit < bestFit) continue;
            if (!(bestFit < fit)) {
                if (!bestAbility) bestAbility = CoachAIService::StaffAbility(*best);
                ability = CoachAIService::StaffAbility(member);
                // The ids are negated so that the lower one wins: at an equal ability of 60, ids 4
                // and 9 compare as (60, -4) and (60, -9), and 4 is kept.
                if (std::pair(*ability, -member->id) <= std::pair(*bestAbility, -(*best)->id))
                    continue;
            }
        }
        best = &member;
        bestFit = fit;
        // After a clear win this is empty and so discards the previous man's ability; after a tie
        // it carries over the one just worked out.
        bestAbility = ability;
    }
    return CoachAIService::StaffAbility(best ? *best : StaffRef());
}

}  // namespace

Dugout ReadDugout(int teamId) {
    const auto& staff = FrontOfficeDataAccess::ViewTeamStaff(teamId);
    const auto ability = [&](auto profile) { return BestAbilityByProfile(staff, profile); };
    // Pitching averages two choices, which may fall on the same coach; the other abilities rest on
    // one each.
    return {
        .tactics = TeamTacticsStore::Get(teamId),
        .pitchingAbility =
            RoundToInt((ability(GameManagementProfile) + ability(ConditioningProfile)) / 2.0f),
        .runningAbility = ability(RunningGameProfile),
        .smallBallAbility = ability(SmallBallProfile),
    };
}

bool ShouldAttemptSteal(const Dugout& dugout, const PlayerRef& runner, const PlayerRef& pitcher,
                        float catcherDefense, int inning, int outs, int scoreDiff, int fromBase) {
    const bool stealingThird = fromBase == StealSuccessModel::kThirdStealFromBase;
    // Third may be stolen with exactly one out, the other bases with none or one.
    if (!runner || outs >= 2 || (stealingThird && outs != 1)) return false;

    float score = 0.48f * runner->stats.speed + 0.24f * runner->stats.judgement +
                  0.18f * dugout.runningAbility;
    if (std::abs(scoreDiff) < 2) score += 5.0f;
    // A frequency of 50 is neutral; 70 adds 4.8 points and 30 takes 4.8 away.
    score += 0.24f * (dugout.tactics.stealFrequency - 50);
    score -= 0.16f * Stat(pitcher, &PlayerStats::pickoff);
    score -= 0.13f * catcherDefense;
    if (inning >= 7 && scoreDiff <= -2) score -= 8.0f;
    if (score < kStealAttemptFloor) return false;

    // A score of 41 lies halfway between floor and ceiling, giving an eagerness of 0.5 and a
    // chance of 0.15 for a steal of second.
    const float eagerness =
        Clamp01((score - kStealAttemptFloor) / (kStealAttemptCeiling - kStealAttemptFloor));
    float chance = 0.03f + 0.24f * eagerness;
    if (stealingThird) chance *= kStealThirdChanceFactor;
    if (fromBase == StealSuccessModel::kHomeStealFromBase) chance *= kStealHomeChanceFactor;
    return Random::Chance(chance);
}

bool ShouldAttemptBunt(const Dugout& dugout, const PlayerRef& batter, const PlayerRef& first,
                       const PlayerRef& second, const PlayerRef& third, int inning, int outs,
                       int scoreDiff) {
    if (!batter || third || outs >= 2 || !(first || second)) return false;
    const PlayerStats& stats = batter->stats;
    float score = 0.52f * stats.bunt + 0.18f * stats.judgement + 0.14f * dugout.smallBallAbility;
    if (inning >= 7 && std::abs(scoreDiff) <= 1) score += 16.0f;
    // Level or up to two runs behind. It adds to the late bonus above, so a tie in the eighth is
    // worth 24 points.
    if (scoreDiff >= -2 && scoreDiff <= 0) score += 8.0f;
    score += 0.35f * (dugout.tactics.buntFrequency - 50);
    score -= 3.0f * SituationBasedSimulationEngine::AttackSteps(dugout.tactics);
    // Only power above 55 counts against a bunt: 75 costs 5 points, and 95 or more costs the full
    // 10.
    score -= 0.25f * Clamp(stats.power - 55, 0, 40);
    return score >= 58.0f;
}

Recommendation BuildDirectGameRecommendation(int teamId, const PlayerRef& pitcher,
                                             const PlayerRef& runnerOnFirst, int inning, int outs,
                                             int scoreDiff) {
    const Dugout dugout = ReadDugout(teamId);
    if (ShouldChangePitcher(dugout, pitcher, {.runsAllowed = 4}, outs, inning, scoreDiff)) {
        return {"투수 교체 검토", "실점 압박과 후반 경기 상황을 고려해야 합니다.", 72};
    }
    // The steal check rolls, so repeated calls in the same situation can give different advice.
    if (ShouldAttemptSteal(dugout, runnerOnFirst, pitcher, 60.0f, inning, outs, scoreDiff, 0)) {
        return {"도루 시도 검토", "주자의 주루 능력과 경기 흐름이 맞습니다.", 64};
    }
    return {"현재 운영 유지", "무리한 작전보다 타석 승부가 낫습니다.", 55};
}

}  // namespace GameManagementAIService
