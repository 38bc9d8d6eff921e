#include "career/training/daily_training.h"

#include "career/training/training_rates.h"
#include "career/training/training_reports.h"
#include "core/date_time.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/health/medical_feeds.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/training_focus.h"
#include "season/staff/training_state.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace SeasonSimulationStore {
namespace {

constexpr int kReportsPerClubDay = 3;
constexpr int kMasteredRating = 92;
constexpr float kProgressPerPoint = 100.0f;
constexpr float kHighestIntensity = 1.5f;

/// What a day on the training ground changed.
struct SessionResult {
    bool improved = false;
    bool declined = false;
};

void Recover(PlayerTrainingRecord& record, float fatigue) {
    record.fatigue = std::max(0.0f, record.fatigue - fatigue);
}

/// Rests the player from today for that many days; the staff never shorten a rest.
void OrderRest(PlayerTrainingRecord& record, int days) {
    if (days <= 0) return;
    const DateTime restEnd = Today().AddDays(days);
    if (DateTime::FromKey(record.restUntilDateKey) < restEnd)
        record.restUntilDateKey = restEnd.Key();
}

void ApplyCoachTrainingDecision(PlayerTrainingRecord& record, const TrainingDecision& decision) {
    // Most days the staff keep the focus and the reason of the day before, which then stand. An
    // unchanged focus is the record's own.
    if (decision.focusChanged && record.focusStat != decision.focusStat)
        record.focusStat = decision.focusStat;
    record.assignedCoachId = decision.assignedCoachId;
    record.assignedMedicalCoachId = decision.assignedMedicalCoachId;
    record.intensity = Clamp(decision.intensity, 0.0f, kHighestIntensity);
    // A stock phrase goes into the room that the record's reason already has.
    if (decision.injury.empty()) {
        if (record.aiDecision != decision.reason) record.aiDecision = decision.reason;
    } else {
        record.aiDecision = decision.Reason();
    }
    OrderRest(record, decision.restDays);
}

/// Why the medical staff rest a fit player today, or nothing: they rest him when they would rest
/// him at a computer club, even where the manager plans his training, and every day of the break
/// between seasons until the spring camp. `planned` tells whether the staff's daily
/// decision has looked at his load already.
std::string_view MedicalRestReason(const PlayerData& player, const PlayerTrainingRecord& record,
                                   const ClubTraining& club, bool planned) {
    if (club.breakRest && CoachAIService::IsRestedBetweenSeasons(player))
        return CoachAIService::kWinterRestReason;
    if (!planned && CoachAIService::IsWornOut(player, record, club.staff))
        return CoachAIService::kWornOutRestReason;
    return {};
}

/// Rests the player today; a longer rest already ordered stands. Many rest every day of a winter,
/// and keys sort as their dates do.
void RestForTheDay(PlayerTrainingRecord& record) {
    const std::string& tomorrow = TomorrowKey();
    if (record.restUntilDateKey.size() != tomorrow.size() || record.restUntilDateKey < tomorrow)
        record.restUntilDateKey = tomorrow;
}

/// Orders the medical staff's rest: a worn-out player's as long as his load calls for, any other
/// for the day.
void OrderMedicalRest(const PlayerData& player, PlayerTrainingRecord& record,
                      const TrainingStaff& staff, std::string_view reason) {
    if (reason == CoachAIService::kWornOutRestReason) {
        OrderRest(record, CoachAIService::WornOutRestDaysUnderManager(player, record, staff));
    } else {
        RestForTheDay(record);
    }
}

/// The manager's own plan stands, with its gaps filled. It never orders a rest.
void ApplyDirectTrainingDecision(PlayerTrainingRecord& record, const TrainingFocus& focus,
                                 const TrainingStaff& staff, std::string_view reason) {
    record.intensity =
        record.intensity <= 0.0f ? 1.0f : std::min(record.intensity, kHighestIntensity);
    if (record.assignedCoachId <= 0) {
        const StaffRef& coach = staff.CoachFor(focus);
        record.assignedCoachId = coach ? coach->id : 0;
    }
    if (record.assignedMedicalCoachId <= 0) {
        record.assignedMedicalCoachId = staff.medicalCoach ? staff.medicalCoach->id : 0;
    }
    if (record.aiDecision != reason) record.aiDecision = reason;
}

bool IsResting(const PlayerTrainingRecord& record, const std::string& today) {
    // Keys sort as their dates do, so only that of a running rest needs to be read.
    return record.restUntilDateKey > today && DaysUntil(record.restUntilDateKey) > 0;
}

void Rest(PlayerData& player, PlayerTrainingRecord& record) {
    Recover(record, 10.0f);
    if (player.condition > 0) player.condition = std::min(player.condition + 1, 100);
}

/// Raises the attribute by a point, unless it or the player has no room left.
bool ApplyTrainingGain(PlayerData& player, std::string_view key) {
    const TrainingFocus& focus = CoachAIService::TrainingFocusFor(key);
    const int rating = player.stats.*focus.stat;
    if (focus.key != key || rating >= Ratings::kHighest ||
        player.GetLiveOverallRating() >= player.GetDevelopmentCeiling()) {
        return false;
    }
    player.SetAbility(focus.stat, std::max(rating, 0) + 1);
    return true;
}

/// Every fifth day, an exhausted player in poor condition loses a point where he is weakest.
bool ApplyTrainingDeclineIfOverloaded(PlayerData& player, PlayerTrainingRecord& record) {
    const bool poorCondition = player.condition >= 1 && player.condition <= 35;
    if (!poorCondition || record.fatigue < 90.0f || record.daysOnFocus % 5 != 0) return false;

    const std::array<std::string_view, 3> exposed = {"stamina", "focus",
                                                     player.IsPitcher() ? "control" : "agility"};
    const std::string_view weakest = MinBy(exposed, [&player](std::string_view key) {
        return CoachAIService::TrainingStat(player, key);
    });
    const StatField ability = CoachAIService::TrainingFocusFor(weakest).stat;
    const int rating = player.stats.*ability;
    if (rating <= 1) return false;

    player.SetAbility(ability, std::min(rating - 1, Ratings::kHighest));
    record.lastDeclinedStat = weakest;
    Recover(record, 12.0f);
    return true;
}

/// The rise and the decline share one date, so an older one of either must not outlive it.
void NoteChange(PlayerTrainingRecord& record, SessionResult result) {
    record.lastChangeDateKey = TodayKey();
    if (!result.improved) record.lastImprovedStat.clear();
    if (!result.declined) record.lastDeclinedStat.clear();
}

/// `focus` is the entry of the table that the record's focus finds.
SessionResult Train(PlayerData& player, PlayerTrainingRecord& record, const TrainingFocus& focus,
                    const ClubTraining& club) {
    const StaffRef& coach = club.staff.CoachFor(focus);
    const float progress = DailyTrainingProgress(player, record, club, coach);
    const float fatigue = DailyTrainingFatigue(player, record, club, coach);
    record.progress = Clamp(record.progress + progress, 0.0f, 130.0f);
    record.fatigue = Clamp(record.fatigue + fatigue, 0.0f, 100.0f);
    if (record.fatigue >= 74.0f && player.condition >= 2) --player.condition;

    SessionResult result;
    if (record.progress >= kProgressPerPoint) {
        record.progress -= kProgressPerPoint;
        result.improved = ApplyTrainingGain(player, record.focusStat);
        if (result.improved) {
            record.lastImprovedStat = record.focusStat;
        } else {
            record.focusStat = PickTrainingFocus(player);
        }
    }
    result.declined = ApplyTrainingDeclineIfOverloaded(player, record);
    if (result.improved || result.declined) NoteChange(record, result);
    return result;
}

std::optional<TrainingReportKind> CheckIf(bool due) {
    return due ? std::optional(TrainingReportKind::Check) : std::nullopt;
}

/// Runs one player's day, and tells which report his coaches would write about it. His injury and
/// the key of the day are looked up by the caller.
std::optional<TrainingReportKind> ProcessPlayerDay(PlayerData& player, PlayerTrainingRecord& record,
                                                   const Ref<PlayerInjuryRecord>& injury,
                                                   const ClubTraining& club,
                                                   const std::string& today) {
    record.teamId = player.team_id;
    // The entry of the table that his focus finds, kept in step with it through the day.
    const TrainingFocus* focus = &CoachAIService::TrainingFocusFor(record.focusStat);
    // A focus kept from before his coaches' rules came to leave it out is dropped too.
    if (record.focusStat.empty() || player.stats.*focus->stat >= kMasteredRating ||
        !CoachAIService::IsWorthTraining(player, *focus)) {
        record.focusStat = PickTrainingFocus(player);
        focus = &CoachAIService::TrainingFocusFor(record.focusStat);
    }

    // Only at the user's club does the duty of the player's day matter.
    const bool staffDecide =
        (club.computerClub && player.team_id == club.teamId) ||
        CoachDutyService::CanCoachAutoManage(
            player.team_id, CoachDutyService::TrainingDutyKey(player, injury != nullptr));
    // The medical staff's rest leaves the day's plan as it is, but its reason is the day's.
    const std::string_view medicalRest = !injury && club.medicalStaffRest
                                             ? MedicalRestReason(player, record, club, staffDecide)
                                             : std::string_view();
    bool staffConcerned = false;
    if (staffDecide) {
        TrainingDecision decision =
            CoachAIService::EvaluateTraining(player, record, *focus, injury, club.staff);
        if (!medicalRest.empty()) decision.reason = medicalRest;
        staffConcerned = decision.shouldReport;
        ApplyCoachTrainingDecision(record, decision);
        focus = decision.focus;
    } else {
        ApplyDirectTrainingDecision(record, *focus, club.staff,
                                    medicalRest.empty() ? "감독 직접 관리" : medicalRest);
    }
    if (!medicalRest.empty()) OrderMedicalRest(player, record, club.staff, medicalRest);
    record.lastAiDateKey = today;
    record.lastProcessedDateKey = today;
    ++record.daysOnFocus;

    if (injury) {
        Recover(record, 7.0f);
        return CheckIf(staffConcerned);
    }
    if (IsResting(record, today)) {
        Rest(player, record);
        return CheckIf(staffConcerned);
    }

    const SessionResult session = Train(player, record, *focus, club);
    if (!staffDecide) return std::nullopt;
    if (session.improved) return TrainingReportKind::Improvement;
    const bool weeklyCheck = record.daysOnFocus % 7 == 0 && record.progress >= 45.0f;
    return CheckIf(session.declined || weeklyCheck ||
                   (staffConcerned && record.lastAiReportDateKey != today));
}

/// Trains the club's squad, and takes its medical count from what the training looked up: files
/// its staff's reports and gives the counts of its snapshot.
MedicalSnapshotCounts ProcessDailyTrainingForTeam(int teamId, bool breakRest) {
    const ClubTraining club(teamId, breakRest);
    const std::string& today = TodayKey();
    int reportsFiled = 0;
    MedicalCount medical;
    // Read in place: nobody changes club while the squad trains.
    const TodaysInjuries injuries;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        if (IsInMilitaryService(*player)) continue;
        const Ref<PlayerTrainingRecord> record = GetTrainingRecord(player->id);
        const Ref<PlayerInjuryRecord> injury = injuries.Of(player->id);
        if (record && !IsSameDayKey(record->lastProcessedDateKey, today)) {
            const std::optional<TrainingReportKind> report =
                ProcessPlayerDay(*player, *record, injury, club, today);
            if (report && reportsFiled < kReportsPerClubDay) {
                AddTrainingReportComplete(*player, *record, club.staff, *report);
                ++reportsFiled;
            }
        }
        if (injury) {
            medical.AddInjured(player);
        } else {
            medical.AddFit(*player, TrainingFatiguePercent(record.get()));
        }
    }
    return medical.Report(teamId);
}

}  // namespace

void ProcessDailyTrainingForAllTeams() {
    const bool breakRest = IsBreakRestDay(Today());
    std::vector<MedicalSnapshotCounts> snapshots;
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        snapshots.push_back(ProcessDailyTrainingForTeam(teamId, breakRest));
    }
    RecordMedicalSnapshots(snapshots);
    // The list holds a record for every player of the career, the free agents too; a record's
    // player never changes, so only those added since the last day need looking at.
    static ListWatch<Ref<PlayerTrainingRecord>> checked;
    RefList<PlayerTrainingRecord>& training = State().training;
    const auto unchecked =
        training.begin() + static_cast<std::ptrdiff_t>(checked.CatchUp(training));
    training.erase(std::remove_if(unchecked, training.end(),
                                  [](const auto& record) { return record->playerId <= 0; }),
                   training.end());
    checked.CatchUp(training);
    TrimTrainingReports();
}

}  // namespace SeasonSimulationStore
