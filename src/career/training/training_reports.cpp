/*
 * Writes the Korean training reports on players and keeps the feed that holds them.
 * AddTrainingReportComplete builds a title, a body and a kind from the player, his training record
 * and the club's staff, and appends the result to the end of the shared list in the season state.
 * The list is therefore only partly in order until TrimTrainingReports runs, and Newest restores
 * the order both there and for a single club's view. Filing a report changes the player's record
 * too, by marking the day of his latest report.
 */
#include "career/training/training_reports.h"

#include "career/training/training_status.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "season/clock.h"
#include "season/health/condition.h"
#include "season/league.h"
#include "season/report_numbers.h"
#include "season/season_state.h"
#include "season/staff/training_focus.h"
#include "season/staff/training_state.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace SeasonSimulationStore {
namespace {

// One limit for the reports of all clubs together, so a club that files many can push out those of
// others.
constexpr int kTrainingReportCap = 180;
/// From this fatigue on, a report warns of it.
constexpr float kFatigueWarning = 72.0f;

/// Formats with a compiled format by way of a buffer: written into a string straight away, a
/// compiled format goes a character at a time. Every club files reports every day.
template <typename Format, typename... Args>
std::string FormatCompiled(const Format& format, const Args&... args) {
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), format, args...);
    return fmt::to_string(text);
}

std::string_view NameOf(const StaffRef& coach) {
    // The view points into the coach's own name, so it may be used only while that coach is held.
    return coach && !coach->name.empty() ? std::string_view(coach->name) : "미배정";
}

/// The assigned coach while he is still at the club, else the one who would be assigned now.
StaffRef AssignedOr(int teamId, int staffId, const StaffRef& fallback) {
    // An id of 0 or less matches nobody, even a coach who has such an id, and leads to the
    // fallback.
    const StaffRef assigned = FirstWhere(
        FrontOfficeDataAccess::ViewTeamStaff(teamId),
        [staffId](const StaffRef& coach) { return staffId > 0 && coach->id == staffId; });
    return assigned ? assigned : fallback;
}

std::string RiseText(const PlayerTrainingRecord& record) {
    // The last rise stays on the record after its day, so the date decides whether it still
    // belongs in today's report.
    if (record.lastImprovedStat.empty() || record.lastChangeDateKey != TodayKey()) {
        return "이번 보고 시점의 능력치 상승 없음";
    }
    return CoachAIService::TrainingLabel(record.lastImprovedStat) + " +1";
}

bool DeclinedToday(const PlayerTrainingRecord& record) {
    return !record.lastDeclinedStat.empty() && record.lastChangeDateKey == TodayKey();
}

std::string DeclineOrRiskText(const PlayerData& player, const PlayerTrainingRecord& record) {
    // The gravest news wins: a point lost today, then high fatigue together with poor condition,
    // then fatigue alone, then condition alone. With fatigue 90 and condition 40 the text names
    // the focus attribute; with fatigue 90 and condition 60 it warns of fatigue only.
    if (DeclinedToday(record))
        return CoachAIService::TrainingLabel(record.lastDeclinedStat) + " -1";
    // A condition below 1 does not count as weak.
    const bool weak = player.condition >= 1 && player.condition <= 45;
    if (record.fatigue >= 85.0f && weak) {
        return CoachAIService::TrainingLabel(record.focusStat) +
               " 효율 하락 위험, 체력/집중력 저하 징후";
    }
    if (record.fatigue >= kFatigueWarning) return "훈련 피로 누적, 단기 효율 하락 위험";
    return weak ? "컨디션 저하로 훈련 흡수율 하락 위험" : "현재 능력치 하락 없음";
}

std::string_view ParticipationLabel(const PlayerStats& stats, float fatigue) {
    // The weights add up to 1, so traits from 0 to 100 give a score on the same scale.
    // Professionalism 70, consistency 60, adaptability 50 and fatigue 20 give 31.5 + 18 + 7.5 + 8
    // = 65, the second-best label.
    const float score = 0.45f * stats.professionalism + 0.3f * stats.consistency +
                        0.15f * stats.adaptability + 0.1f * Clamp(100.0f - fatigue, 0.0f, 100.0f);
    if (score >= 78.0f) return "매우 좋음";
    if (score >= 63.0f) return "양호";
    return score >= 48.0f ? "보통" : "저조";
}

std::string RestText(const PlayerTrainingRecord& record) {
    const int days = DaysUntil(record.restUntilDateKey);
    return days > 0 ? fmt::format("{}일 휴식 배정 중", days) : "휴식 배정 없음";
}

std::string_view OutlookText(const PlayerData& player, const PlayerTrainingRecord& record) {
    // The first match wins, so rest and high fatigue hide any good prospect, and a player with 12
    // points of potential left is told of that even when his next point is near.
    if (record.intensity <= 0.0f) return "휴식 후 컨디션 회복을 확인한 뒤 훈련을 재개합니다.";
    if (record.fatigue >= 82.0f) return "무리하면 능력치 하락과 부상 위험이 커집니다.";
    if (player.GetPotential() - player.GetCurrentOverallRating() >= 12.0f) {
        return "성장 여지가 충분해 같은 방향의 훈련을 유지할 만합니다.";
    }
    if (record.progress >= 70.0f) return "곧 능력치 상승을 기대할 수 있습니다.";
    return "무리 없이 누적시키는 단계입니다.";
}

/// What the report tells: what the manager asked for, else the first of a rise, a fall and
/// fatigue that its lines give, else a routine check.
std::string_view KindOf(TrainingReportKind kind, const PlayerTrainingRecord& record) {
    if (kind == TrainingReportKind::Requested) return training_report_kind::kRequested;
    // An improvement is taken from the caller's word alone; only a routine check has its kind read
    // from the record.
    if (kind == TrainingReportKind::Improvement) return training_report_kind::kGrowth;
    if (DeclinedToday(record)) return training_report_kind::kDecline;
    if (record.fatigue >= kFatigueWarning) return training_report_kind::kFatigue;
    return training_report_kind::kCheck;
}

std::string_view TitleOf(TrainingReportKind kind) {
    if (kind == TrainingReportKind::Requested) return "개인 훈련 보고서";
    return kind == TrainingReportKind::Improvement ? "훈련 성과 보고" : "훈련 점검 보고";
}

std::string BuildTrainingReportCompleteBody(const PlayerData& player,
                                            const PlayerTrainingRecord& record,
                                            const TrainingStaff& staff, TrainingReportKind kind) {
    // The record's focus picks the fallback coach, while a coach already assigned is kept even if
    // the focus has moved on.
    const StaffRef coach =
        AssignedOr(player.team_id, record.assignedCoachId, staff.CoachFor(record.focusStat));
    const StaffRef medic =
        AssignedOr(player.team_id, record.assignedMedicalCoachId, staff.medicalCoach);
    const bool requested = kind == TrainingReportKind::Requested;
    // The arguments fill the placeholders strictly in order. Swapping two texts still compiles and
    // puts a value behind the wrong label, so a line added to the format needs its argument at the
    // same place below.
    return FormatCompiled(
        FMT_COMPILE("{}\n"
                    "대상: {} / {}\n"
                    "수석코치: {}\n"
                    "담당 코치: {} / {}\n"
                    "메디컬 담당: {}\n"
                    "훈련 배정: {} 집중, 강도 {}, 진행도 {}%\n"
                    "AI 판단: {}\n"
                    "상승 항목: {}\n"
                    "하락/위험 항목: {}\n"
                    "훈련 참여도: {}\n"
                    "컨디션/피로: {} / {}%\n"
                    "휴식 상태: {}\n"
                    "전망: {}"),
        requested ? "감독 요청에 따른 수석코치 보고서" : "코치진 자동 점검 보고서", player.name,
        player.position, NameOf(staff.headCoach), NameOf(coach),
        CoachAIService::TrainingCoachRole(record.focusStat), NameOf(medic),
        CoachAIService::TrainingLabel(record.focusStat), TrainingIntensityLabel(record.intensity),
        RoundToInt(record.progress),
        record.aiDecision.empty() ? "정상 훈련 유지" : std::string_view(record.aiDecision),
        RiseText(record), DeclineOrRiskText(player, record),
        ParticipationLabel(player.stats, record.fatigue), EffectiveCondition(player),
        RoundToInt(record.fatigue), RestText(record), OutlookText(player, record));
}

RefList<TrainingReportRecord> Newest(RefList<TrainingReportRecord> reports, int count) {
    // Reports without an id are dropped here, so a trim removes them from the feed for good.
    std::erase_if(reports, [](const auto& report) { return report->id.empty(); });
    // The list is trimmed so every day, and between two trims it is newest first up to the reports
    // added since. Sorting only those and merging them in gives the order of a stable sort of the
    // whole list, at a fraction of its cost.
    const auto date = [](const auto& report) { return std::string_view(report->dateKey); };
    // The keys are compared as text, which follows the calendar only while all of them have the
    // same width and start with the year. For 0503, 0502, 0504, 0504 the sorted part ends before
    // the first 0504, and the merge gives 0504, 0504, 0503, 0502.
    const auto added = std::ranges::is_sorted_until(reports, std::ranges::greater{}, date);
    std::ranges::stable_sort(added, reports.end(), std::ranges::greater{}, date);
    std::ranges::inplace_merge(reports.begin(), added, reports.end(), std::ranges::greater{}, date);
    // Reports of one day stay in the order of filing, so when the cut falls within a day, those
    // filed last go first.
    return Take(std::move(reports), count);
}

}  // namespace

void AddTrainingReportComplete(const PlayerData& player, PlayerTrainingRecord& record,
                               const TrainingStaff& staff, TrainingReportKind kind) {
    SeasonState& state = State();
    // Two reports on one player on one day share the date and the player's id, so only the
    // sequence number can tell their ids apart.
    state.trainingReports.push_back(MakeRef(TrainingReportRecord{
        .id = FormatCompiled(FMT_COMPILE("training-ai-{}-{}-{}"), TodayKey(), player.id,
                             NextReportNumber(state.trainingReportSequence)),
        .dateKey = TodayKey(),
        .teamId = player.team_id,
        .playerId = player.id,
        .title = FormatCompiled(FMT_COMPILE("{} {}"), player.name, TitleOf(kind)),
        .body = BuildTrainingReportCompleteBody(player, record, staff, kind),
        .category = "훈련",
        .kind = std::string(KindOf(kind, record)),
    }));
    // Every kind of report sets this date, one asked for by the manager included.
    record.lastAiReportDateKey = TodayKey();
}

void RequestTrainingReport(int playerId) {
    const PlayerRef player = FindPlayerById(playerId);
    if (!player) return;
    AddTrainingReportComplete(*player, *GetTrainingRecord(playerId),
                              CoachAIService::TrainingStaffOf(player->team_id),
                              TrainingReportKind::Requested);
    // Filing leaves the saving to its caller, which here is this function; the feed is not trimmed
    // on this path.
    Save();
}

RefList<TrainingReportRecord> RecentTrainingReports(int teamId, int count) {
    const auto ofClub = [teamId](const auto& report) { return report->teamId == teamId; };
    // A count of 0 or less is raised to 1. Filtering by club comes before the cut, so other clubs'
    // reports take no places.
    return Newest(Filter(State().trainingReports, ofClub), std::max(1, count));
}

void TrimTrainingReports() {
    RefList<TrainingReportRecord>& reports = State().trainingReports;
    // The list is moved out and assigned back, so the state holds the trimmed feed once this
    // returns.
    reports = Newest(std::move(reports), kTrainingReportCap);
}

}  // namespace SeasonSimulationStore
