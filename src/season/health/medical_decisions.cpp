/*
 * Weighs a club's best medical staff member and a player's own stats into the chance of an injury
 * and the terms of a return. Staff abilities are looked up afresh on a call, so nothing is kept
 * here between calls. A caller works out the staff factor first and hands it to the injury chance
 * of its players, while the decision on a return looks up the staff for itself.
 */
#include "season/health/medical_decisions.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/staff_ability.h"
#include "season/health/condition.h"

namespace MedicalAIService {
namespace {

/// What a club's medical care amounts to; the defaults are those of a club without staff.
struct MedicalCare {
    // A club without staff is not quite neutral: 58 + 58 is 4 above the 112 that StaffInjuryFactor
    // measures from, for a factor of about 0.96, and a rehab of 58 counts as weak care in
    // DecideReturn.
    int prevention = 58;
    int fatigueManagement = 58;
    int rehab = 58;
};

MedicalCare CareAt(int teamId) {
    const StaffRef best = BestMedicalStaff(teamId);
    return best ? MedicalCare{best->injury_prevention, best->fatigue_management, best->rehab}
                : MedicalCare{};
}

int MedicalSkill(const StaffRef& member) {
    return member->fatigue_management + member->injury_prevention + member->rehab;
}

// Ability is negated so that the smaller pair wins: the higher ability first, then the lower id.
auto TieBreak(const StaffRef& member) {
    return std::pair(-CoachAIService::StaffAbility(member), member->id);
}

int BaseReturnCondition(int daysOut) {
    if (daysOut < 7) {
        return 76;
    }
    if (daysOut < 14) {
        return 70;
    }
    return daysOut < 28 ? 64 : 58;
}

}  // namespace

StaffRef BestMedicalStaff(int teamId) {
    const RefList<StaffData>& staff = FrontOfficeDataAccess::ViewTeamStaff(teamId);
    // This runs for every player of every game, so role abilities are only worked out for ties.
    StaffRef best;
    for (const StaffRef& member : staff) {
        // The first member gets a lead of 1, so he is taken without reading `best` while it is
        // still null.
        const int lead = best ? MedicalSkill(member) - MedicalSkill(best) : 1;
        if (lead > 0 || (lead == 0 && TieBreak(member) < TieBreak(best))) best = member;
    }
    return best;
}

float StaffInjuryFactor(int teamId) {
    const MedicalCare care = CareAt(teamId);
    // Abilities of 70 and 70 give 28 / 90, about 0.31, which is held to 0.25 for a factor of 0.75.
    // At the other end, poor staff raise the chance by at most 15 percent.
    const float staffEdge = (care.prevention + care.fatigueManagement - 112) / 90.0f;
    return 1.0f - std::clamp(staffEdge, -0.15f, 0.25f);
}

float GameInjuryChance(float staffFactor, const PlayerData& player, float baseChance,
                       float pitcherHealth) {
    const PlayerStats& stats = player.stats;
    const float poorCondition = Clamp01((58 - EffectiveCondition(player)) / 58.0f) * 0.022f;
    const float proneness = Clamp01((stats.injuryFrequency - 62) / 38.0f) * 0.018f;
    const float tiredArm = player.IsPitcher() ? Clamp01(1.0f - pitcherHealth) * 0.032f : 0.0f;
    const float fitness = Clamp01((stats.flexibility + stats.stamina - 118) / 82.0f) * 0.011f;
    // Fitness is subtracted and can outweigh the rest, so the lower bound also keeps the chance
    // above nought.
    return std::clamp(staffFactor * (baseChance + poorCondition + proneness + tiredArm - fitness),
                      0.0008f, 0.11f);
}

ReturnDecision DecideReturn(int teamId, const PlayerData& player,
                            const PlayerInjuryRecord& injury) {
    const MedicalCare care = CareAt(teamId);
    const PlayerStats& stats = player.stats;
    const int staffBonus = RoundToInt((care.rehab - 58) * 0.22f + (care.prevention - 58) * 0.12f);
    const int playerBonus =
        RoundToInt((stats.professionalism - 55) * 0.08f + (stats.flexibility - 55) * 0.1f);
    const int pronenessPenalty = RoundToInt(std::clamp(stats.injuryFrequency - 55, 0, 45) * 0.16f);
    const int condition = std::clamp(
        BaseReturnCondition(injury.daysOut) + staffBonus + playerBonus - pronenessPenalty, 48, 88);

    // The bonuses count here too: after 28 days out the base is 58, so they must add 10 or more
    // for his condition not to make him fragile.
    const bool fragile = condition < 68 || stats.injuryFrequency > 71 || stats.flexibility < 45;
    const bool weakCare = care.rehab < 62 || care.prevention < 58;
    return {.observeOneDay = injury.daysOut >= 14 && (fragile || weakCare),
            .conditionAfterReturn = condition};
}

}  // namespace MedicalAIService
