/*
 * Decides what each player trains today, how hard, and whether he rests instead. TrainingStaffOf
 * supplies the club's coaches, picked again only when the staff list has changed, and
 * EvaluateTraining combines them with the player, his training record and any injury. It settles
 * the focus first, because the focus determines the coach, and then orders either recovery or a
 * load based on condition, fatigue and InjuryRisk. The worn-out test and the length of rest are
 * shared with the functions that serve players whose training the manager plans.
 */
#include "season/staff/training_decisions.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/staff_roles.h"
#include "season/health/condition.h"
#include "season/health/injury_names.h"

namespace CoachAIService {
namespace {

constexpr float kRest = 0.0f;
constexpr float kLightDay = 0.5f;
constexpr float kNormalDay = 1.0f;
constexpr float kRaisedDay = 1.25f;
constexpr float kHardestDay = 1.5f;

// Stands in for each ability of a missing coach. At 60 an absent head coach is not demanding (62
// is needed), an absent focus coach does not raise the load (72), and three absent abilities sum
// to 180, short of the 205 for a prospect's day.
constexpr int kMissingCoachAbility = 60;

/// Below this condition a fit player trains lightly.
constexpr int kLightLoadCondition = 56;

int Ability(const StaffRef& coach, StaffField ability) {
    return coach ? (*coach).*ability : kMissingCoachAbility;
}

int IdOf(const StaffRef& coach) {
    return coach ? coach->id : 0;
}

/// Whether a demanding head coach pushes this young player beyond the normal load.
bool IsProspectDay(const PlayerData& player, float fatigue, const StaffRef& headCoach,
                   const StaffRef& focusCoach) {
    const int coaching = Ability(focusCoach, &StaffData::training) +
                         Ability(focusCoach, &StaffData::fatigue_management) +
                         Ability(headCoach, &StaffData::development);
    return coaching >= 205 && fatigue <= 52.0f && player.age <= 24 &&
           player.GetPotential() - player.GetCurrentOverallRating() >= 9.0f;
}

// The decision keeps only a view of the reason, so the text must outlive it, as the string
// literals passed here do.
void Order(TrainingDecision& decision, float intensity, std::string_view reason) {
    decision.intensity = intensity;
    decision.reason = reason;
}

void OrderRest(TrainingDecision& decision, int days, std::string_view reason) {
    Order(decision, kRest, reason);
    decision.restDays = days;
    decision.shouldReport = true;
}

// One limit reached is enough, however good the other two values are.
bool IsWornOut(int condition, float fatigue, float risk) {
    return condition < 39 || fatigue >= 86.0f || risk >= 82.0f;
}

/// How long the staff rest a worn-out player, from the risk that training would hurt him.
int WornOutRestDays(float risk, const TrainingStaff& staff) {
    const int prevention = Ability(staff.medicalCoach, &StaffData::injury_prevention);
    // More risk lengthens the rest and better prevention shortens it. At risk 82, a prevention of
    // 60 gives 2.93 + 2 - 1.33 = 3.6, so 4 days, and a prevention of 90 gives 2.93, so 3. The
    // floor of 1 keeps a low risk from yielding no rest at all.
    return std::clamp(RoundToInt(risk / 28.0f + 2.0f - prevention / 45.0f), 1, 7);
}

// The branches run from the most protective to the most demanding, and the first match wins, so a
// prospect who is tired is rested or eased before his growth is considered. The last two leave
// shouldReport as the caller set it.
void OrderHealthyPlayersLoad(TrainingDecision& decision, const PlayerData& player,
                             const PlayerTrainingRecord& record, const TrainingStaff& staff,
                             const StaffRef& focusCoach) {
    const int condition = EffectiveCondition(player);
    const float fatigue = record.fatigue;
    const float risk = InjuryRisk(player, record, false, staff.medicalCoach);
    const bool demandingHeadCoach = Ability(staff.headCoach, &StaffData::discipline) >= 62;

    if (IsWornOut(condition, fatigue, risk)) {
        OrderRest(decision, WornOutRestDays(risk, staff), kWornOutRestReason);
    } else if (condition < kLightLoadCondition || fatigue >= 70.0f || risk >= 68.0f) {
        Order(decision, kLightDay, "피로 관리형 저강도 훈련");
        decision.shouldReport = risk >= 72.0f;
    } else if (demandingHeadCoach && condition >= 70 &&
               IsProspectDay(player, fatigue, staff.headCoach, focusCoach)) {
        // The hardest day needs stricter limits than the prospect's day itself: at 21 with
        // condition 85 and fatigue 30 he gets 1.5, at 22 only 1.25.
        const bool takesTheMost = condition >= 82 && player.age <= 21 && fatigue <= 32.0f;
        Order(decision, takesTheMost ? kHardestDay : kRaisedDay, "유망주 성장 가속 훈련");
        // Without a change of focus, the accelerated training is reported on every seventh day of
        // the same focus, not daily.
        decision.shouldReport = decision.focusChanged || record.daysOnFocus % 7 == 0;
    } else if (condition >= 76 && fatigue <= 42.0f &&
               Ability(focusCoach, &StaffData::training) >= 72) {
        Order(decision, kRaisedDay, "컨디션 양호, 훈련 효율 상승");
    } else {
        Order(decision, kNormalDay, "정상 훈련 유지");
    }
}

/// All that the choice of a club's training staff reads of one member, so that an unchanged staff
/// is known without comparing roles against every post of every focus.
struct StaffMark {
    StaffRef member;  ///< Held, so that no newcomer can be given a departed member's address.
    int id = 0;
    std::string role;
    std::array<int, kStaffAbilityFields.size()> abilities{};

    explicit StaffMark(const StaffRef& staffMember)
        : member(staffMember), id(staffMember->id), role(staffMember->role) {
        for (std::size_t i = 0; i < abilities.size(); ++i)
            abilities[i] = (*staffMember).*kStaffAbilityFields[i];
    }

    // The address alone does not prove a member unchanged, because his role or abilities may be
    // altered in place. Whatever the pick comes to read of a member must be marked here too, or a
    // stale staff would be returned.
    bool Matches(const StaffRef& staffMember) const {
        if (staffMember != member || staffMember->id != id || staffMember->role != role)
            return false;
        for (std::size_t i = 0; i < abilities.size(); ++i) {
            if ((*staffMember).*kStaffAbilityFields[i] != abilities[i]) return false;
        }
        return true;
    }
};

/// A club's training staff as last picked, and the staff it was picked from, in list order.
struct PickedStaff {
    std::vector<StaffMark> marks;
    TrainingStaff staff;

    // Compares position by position, so a reordered list also counts as changed.
    bool IsFrom(const RefList<StaffData>& members) const {
        if (members.size() != marks.size()) return false;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (!marks[i].Matches(members[i])) return false;
        }
        return true;
    }
};

TrainingStaff PickTrainingStaff(int teamId) {
    TrainingStaff staff;
    staff.headCoach = FrontOfficeDataAccess::GetTeamStaffByRole(teamId, StaffRoles::kHeadCoach);
    staff.analysisCoach = FrontOfficeDataAccess::GetBestTeamStaffByRoles(
        teamId, {StaffRoles::kDataAnalyst, StaffRoles::kAnalysisCoach});
    staff.medicalCoach = FrontOfficeDataAccess::GetBestTeamStaffByRoles(
        teamId,
        {StaffRoles::kConditioningCoach, StaffRoles::kStrengthCoach, StaffRoles::kMedicalCoach});
    for (std::size_t i = 0; i < kTrainingFocuses.size(); ++i) {
        // Stored at the index of the focus in kTrainingFocuses, which is how CoachFor finds it
        // again.
        staff.focusCoaches[i] = TrainingCoach(teamId, kTrainingFocuses[i].key);
    }
    return staff;
}

}  // namespace

TrainingStaff TrainingStaffOf(int teamId) {
    // Every club asks every day, and its staff seldom changes.
    static std::unordered_map<int, PickedStaff> picked;
    const RefList<StaffData>& members = FrontOfficeDataAccess::ViewTeamStaff(teamId);
    // A club seen for the first time gets an entry without marks. It matches only an empty staff
    // list, for which the empty TrainingStaff is returned.
    PickedStaff& known = picked[teamId];
    if (!known.IsFrom(members)) {
        known.staff = PickTrainingStaff(teamId);
        known.marks = Map(members, [](const StaffRef& member) { return StaffMark(member); });
    }
    return known.staff;
}

StaffRef TrainingCoach(int teamId, std::string_view focusStat) {
    return FrontOfficeDataAccess::GetBestTeamStaffByRoles(teamId,
                                                          TrainingFocusFor(focusStat).coachRoles);
}

// A player without a focus, or with the trained attribute at 92 or more, changes at once, whoever
// the analyst is. Otherwise the gap decides: 80 against a weakest 72 changes, 80 against 73 does
// not. The five days on a focus keep him from switching back and forth daily, and the weakest
// attribute is sought last because the cheaper tests usually settle the matter.
bool ShouldChangeFocus(const PlayerData& player, const PlayerTrainingRecord& record,
                       const TrainingFocus& current, const StaffRef& analysisCoach) {
    const int trained = player.stats.*current.stat;
    if (record.focusStat.empty() || trained > 91) {
        return true;
    }
    // Short of that, only a good analyst sees that a weaker attribute would repay the work more.
    return analysisCoach && analysisCoach->analysis >= 68 && record.daysOnFocus >= 5 &&
           trained - player.stats.*WeakestFocus(player).stat >= 8;
}

// Adds up the burdens and subtracts what flexibility and medical care prevent. A fielder of 33
// with fatigue 50, condition 60, injury frequency 40, flexibility 65 and a medical coach of
// prevention 75 gets 24 + 4.2 + 16.8 + 6.6 - 5 - 9 = 37.6.
float InjuryRisk(const PlayerData& player, const PlayerTrainingRecord& record, bool injured,
                 const StaffRef& medicalCoach) {
    const PlayerStats& stats = player.stats;
    const float injury = injured ? 100.0f : 0.0f;
    const float fatigue = 0.48f * record.fatigue;
    const float poorCondition = 0.42f * std::clamp(70 - EffectiveCondition(player), 0, 70);
    const float proneness = 0.42f * stats.injuryFrequency;
    // Grows from 31 on and reaches its cap of 18 at 39.
    const float age = std::clamp((player.age - 30) * 2.2f, 0.0f, 18.0f);
    const float weakArm =
        player.IsPitcher() ? 0.12f * std::clamp(100 - stats.stamina, 0, 70) : 0.0f;
    const float suppleness = 0.25f * std::clamp(stats.flexibility - 45, 0, 55);
    // Prevention counts only above 55, so a missing coach, taken as 60, still lowers the risk by
    // 2.25.
    const float care =
        0.45f * std::clamp(Ability(medicalCoach, &StaffData::injury_prevention) - 55, 0, 45);
    return std::clamp(
        injury + fatigue + poorCondition + proneness + age + weakArm - suppleness - care, 0.0f,
        100.0f);
}

// Uses the same limits and the same risk as the daily order, so both agree about a player who is
// not injured.
bool IsWornOut(const PlayerData& player, const PlayerTrainingRecord& record,
               const TrainingStaff& staff) {
    return IsWornOut(EffectiveCondition(player), record.fatigue,
                     InjuryRisk(player, record, false, staff.medicalCoach));
}

// Gives only the length and leaves the worn-out test to the caller. Condition 60 with fatigue 90
// means one day; condition 50 at risk 82 without a medical coach means four.
int WornOutRestDaysUnderManager(const PlayerData& player, const PlayerTrainingRecord& record,
                                const TrainingStaff& staff) {
    if (EffectiveCondition(player) >= kLightLoadCondition) return 1;
    return WornOutRestDays(InjuryRisk(player, record, false, staff.medicalCoach), staff);
}

bool IsRestedBetweenSeasons(const PlayerData& player) {
    // Only a known condition rises with rest.
    return player.condition > 0;
}

TrainingDecision EvaluateTraining(const PlayerData& player, const PlayerTrainingRecord& record,
                                  const TrainingFocus& currentFocus,
                                  const Ref<PlayerInjuryRecord>& activeInjury,
                                  const TrainingStaff& staff) {
    TrainingDecision decision;
    // Most days the focus stands, and his weakest attribute need not be sought.
    decision.focusChanged = ShouldChangeFocus(player, record, currentFocus, staff.analysisCoach);
    decision.focus = decision.focusChanged ? &WeakestFocus(player) : &currentFocus;
    // A focus that stands keeps the record's own key, even where the table lacks it and
    // currentFocus is the fallback entry.
    decision.focusStat = decision.focusChanged ? decision.focus->key : record.focusStat;
    decision.shouldReport = decision.focusChanged;

    const StaffRef& focusCoach = staff.CoachFor(*decision.focus);
    decision.assignedCoachId = IdOf(focusCoach);
    decision.assignedMedicalCoachId = IdOf(staff.medicalCoach);

    if (activeInjury) {
        decision.injury = SeasonSimulationStore::LocalizedInjuryName(activeInjury->injuryName);
        // An injury bypasses the load rules entirely. The rest follows the days out within 1 to
        // 30, so 45 days out are ordered as 30.
        OrderRest(decision, std::clamp(activeInjury->daysOut, 1, 30), "회복 우선");
    } else {
        OrderHealthyPlayersLoad(decision, player, record, staff, focusCoach);
    }
    return decision;
}

}  // namespace CoachAIService

std::string TrainingDecision::Reason() const {
    return injury.empty() ? std::string(reason) : injury + " " + std::string(reason);
}

const StaffRef& TrainingStaff::CoachFor(std::string_view focusStat) const {
    return CoachFor(CoachAIService::TrainingFocusFor(focusStat));
}

// The index comes from the address, so the focus must be an element of kTrainingFocuses itself; a
// copy of an entry would give a meaningless index. The result refers into this object, must not
// outlive it, and is null when the head coach is missing as well.
const StaffRef& TrainingStaff::CoachFor(const TrainingFocus& focus) const {
    const auto place = &focus - CoachAIService::kTrainingFocuses.data();
    const StaffRef& specialist = focusCoaches[place];
    return specialist ? specialist : headCoach;
}
