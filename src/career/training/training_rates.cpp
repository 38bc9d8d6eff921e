/*
 * Works out how much progress and fatigue one day of training brings a player. ClubTraining
 * gathers what depends on the club alone, so that one object can serve a whole squad in both rate
 * functions. Each function sums weighted traits of player and coaches, scales the sum by the
 * player's effort and the club's intensity, and clamps last. Neither looks at breakRest or at a
 * rest date, so the caller has to decide whether the day counts at all.
 */
#include "career/training/training_rates.h"

#include "career/training/team_training.h"
#include "core/numbers.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/health/condition.h"
#include "season/staff/coach_duties.h"

ClubTraining::ClubTraining(int teamId)
    : ClubTraining(teamId, SeasonSimulationStore::IsBreakRestDay(SeasonSimulationStore::Today())) {}

ClubTraining::ClubTraining(int teamId, bool breakRest)
    : teamId(teamId),
      computerClub(CoachDutyService::IsComputerClub(teamId)),
      medicalStaffRest(CoachDutyService::CanCoachAutoManage(teamId, duty_key::kMedicalFatigue)),
      breakRest(breakRest),
      staff(CoachAIService::TrainingStaffOf(teamId)),
      balanceIndex(SeasonSimulationStore::TeamTrainingBalanceIndex(teamId)),
      intensityMultiplier(SeasonSimulationStore::TeamTrainingIntensityMultiplier(teamId)) {}

namespace SeasonSimulationStore {

bool IsBreakRestDay(DateTime date) {
    return IsBetweenSeasons(date) && !IsSpringCampDate(date);
}

namespace {

/// How far a coach is above the ordinary; a missing one neither helps nor harms.
int Edge(const StaffRef& coach, StaffField ability) {
    // An ability of 75 gives 15, one of 40 gives -20.
    return coach ? (*coach).*ability - 60 : 0;
}

float AgeBase(int age) {
    if (age <= 21) return 3.3f;
    if (age <= 24) return 2.8f;
    if (age <= 27) return 1.9f;
    return age <= 30 ? 0.9f : 0.3f;
}

float Effort(const PlayerTrainingRecord& record) {
    // An intensity of 0, which the labels show as rest, still counts as 0.5 here.
    return Clamp(record.intensity, 0.5f, 1.5f);
}

}  // namespace

float DailyTrainingProgress(const PlayerData& player, const PlayerTrainingRecord& record,
                            const ClubTraining& club) {
    return DailyTrainingProgress(player, record, club, club.staff.CoachFor(record.focusStat));
}

float DailyTrainingProgress(const PlayerData& player, const PlayerTrainingRecord& record,
                            const ClubTraining& club, const StaffRef& coach) {
    const PlayerStats& stats = player.stats;
    const float coaching = 0.018f * Edge(coach, &StaffData::training) +
                           0.02f * Edge(coach, &StaffData::development) +
                           0.008f * Edge(coach, &StaffData::motivation) +
                           0.01f * Edge(club.staff.headCoach, &StaffData::development);
    const float character = 0.018f * (stats.professionalism - 50) +
                            0.012f * (stats.consistency - 50) + 0.01f * (stats.adaptability - 50);
    const float headroom = player.GetDevelopmentCeiling() - player.GetLiveOverallRating();
    // Room to grow adds at most 2.4, reached 32 points below the ceiling; a player past his
    // ceiling loses nothing for it.
    const float growth = 0.075f * Clamp(headroom, 0.0f, 32.0f) + AgeBase(player.age);

    const float freshness = 0.72f + 0.4f * EffectiveCondition(player) / 100.0f;
    // Fatigue costs nothing up to 55 and 1.125 at 100.
    const float weariness = 0.025f * Clamp(record.fatigue - 55.0f, 0.0f, 45.0f);
    const float absorbed = freshness * (coaching + character + growth) - weariness;
    const float balance = TrainingBalanceMultiplier(club.balanceIndex, record.focusStat);
    // A 20-year-old 20 points below his ceiling has a growth of 1.5 + 3.3 = 4.8. At condition 100,
    // with ordinary coaches and character, fatigue under 55, effort 1, club intensity 1.2 and an
    // even balance, his day brings 1.12 * 4.8 * 1.2, about 6.45. The floor leaves 0.15 even where
    // weariness outweighs all the rest.
    return Clamp(Effort(record) * absorbed * club.intensityMultiplier * balance, 0.15f, 8.5f);
}

float DailyTrainingFatigue(const PlayerData& player, const PlayerTrainingRecord& record,
                           const ClubTraining& club, const StaffRef& focusCoach) {
    const PlayerStats& stats = player.stats;
    const StaffRef& medic = club.staff.medicalCoach;
    // Veterans tire sooner, but the penalty stops growing at 40.
    const float agePenalty = Clamp(0.12f * (player.age - 30), 0.0f, 1.2f);
    const float bodyLoad = 2.15f + 0.018f * stats.injuryFrequency + 0.006f * stats.aggression +
                           agePenalty - 0.012f * (stats.stamina - 55) -
                           0.01f * (stats.flexibility - 55);
    // A coach below 60 has a negative edge and so adds to the load; a missing one leaves it
    // unchanged.
    const float load = bodyLoad - 0.018f * Edge(focusCoach, &StaffData::fatigue_management) -
                       0.02f * Edge(medic, &StaffData::fatigue_management) -
                       0.012f * Edge(medic, &StaffData::injury_prevention);
    return Clamp(load * Effort(record) * club.intensityMultiplier, 0.2f, 6.2f);
}

}  // namespace SeasonSimulationStore
