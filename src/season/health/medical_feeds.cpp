/*
 * Scores players' risk of injury and keeps two feeds in the season state: daily counts of a club's
 * injured and high-risk players, and reports on injured players soon due back. A caller adds a
 * squad to a MedicalCount, then either records it at once or takes its counts and hands over those
 * of several clubs together. Both feeds stand newest day first, so cutting them to their caps
 * drops the oldest entries. Two watches, shared by all calls, tell whether a feed is still as it
 * was left, which spares the full clean-up; code that changes a feed has to call Leave after its
 * last change.
 */
#include "season/health/medical_feeds.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/health/injury_names.h"
#include "season/health/medical_decisions.h"
#include "season/health/pitcher_workload.h"
#include "season/list_index.h"
#include "season/report_numbers.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/staff/training_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr float kHighRisk = 72.0f;
// The clubs share this cap: ten of them with a snapshot a day fill it in 36 days.
constexpr int kSnapshotCap = 360;
constexpr int kReportCap = 180;
constexpr int kReturnReportsPerDay = 2;
constexpr int kReturnReportLeadDays = 3;
constexpr std::string_view kReturnCategory = "복귀 판단";

// The tuple holds a view of the record's own date key, so it must not outlive the record. Within a
// day, clubs stand by rising id.
auto SnapshotOrder(const Ref<MedicalSnapshot>& snapshot) {
    return std::tuple(Descending<std::string_view>(snapshot->dateKey), snapshot->teamId);
}

bool ComesBefore(const Ref<MedicalSnapshot>& a, const Ref<MedicalSnapshot>& b) {
    return SnapshotOrder(a) < SnapshotOrder(b);
}

/// A club's snapshot of today; counts below nought are nought.
Ref<MedicalSnapshot> TodaysSnapshot(int teamId, int injuredCount, int highRiskCount) {
    return MakeRef(
        MedicalSnapshot{TodayKey(), teamId, std::max(injuredCount, 0), std::max(highRiskCount, 0)});
}

auto ReportOrder(const Ref<MedicalReportRecord>& report) {
    return std::tuple(Descending<std::string_view>(report->dateKey), Descending(report->riskScore));
}

/// Older saves hold fatigue reports, which are no longer shown.
bool IsShown(const Ref<MedicalReportRecord>& report) {
    return !report->id.empty() && !ContainsText(report->id, duty_key::kMedicalFatigue);
}

/// Brings a feed into order and down to its cap. It is nearly always in order already.
template <typename Record, typename Order>
void TrimFeed(RefList<Record>& feed, Order order, int cap) {
    if (!std::is_sorted(feed.begin(), feed.end(),
                        [&](const auto& a, const auto& b) { return order(a) < order(b); })) {
        feed = SortedBy(feed, order);
    }
    KeepFirst(feed, cap);
}

/// Knows a feed as this file last left it: in order, trimmed and clean. Every club's day adds to
/// the feeds, and checking all of a feed each time cost more than the day's training. A loaded
/// career, or anything else that changes a feed's length or ends, makes it check again.
template <typename Record>
class FeedWatch {
public:
    // The feed is as left when the watch already knows as many entries as it holds; an empty feed
    // passes too.
    bool IsAsLeft(const RefList<Record>& feed) { return watch_.CatchUp(feed) == feed.size(); }
    void Leave(const RefList<Record>& feed) { watch_.CatchUp(feed); }

private:
    ListWatch<Ref<Record>> watch_;
};

FeedWatch<MedicalSnapshot> snapshotsLeft;
FeedWatch<MedicalReportRecord> reportsLeft;

/// Adds an entry to an ordered feed, behind its equals.
template <typename Record, typename Order>
void InsertInOrder(RefList<Record>& feed, const Ref<Record>& entry, Order order) {
    // The scan stops at the first entry that the new one strictly precedes: a risk of 80 added to
    // 90, 80, 60 goes between 80 and 60. It does not rely on the feed being sorted, so it also
    // serves before a TrimFeed.
    const auto place =
        std::ranges::find_if(feed, [&](const auto& other) { return order(entry) < order(other); });
    feed.insert(place, entry);
}

std::string BuildMedicalReturnReportBody(const PlayerData& player, const PlayerInjuryRecord& injury,
                                         int daysLeft) {
    const ReturnDecision decision = MedicalAIService::DecideReturn(player.team_id, player, injury);
    const std::string_view advice =
        decision.observeOneDay ? "복귀 당일 바로 출전시키기보다 하루 관찰 후 경기 투입을 권합니다."
                               : "복귀 후 제한적인 훈련과 대기 명단 포함이 가능합니다.";
    return fmt::format(
        "작성: 메디컬 코치 / 복귀 예정 {}일 전\n대상: {} / {}\n부상: {} / {}\n예상 복귀 컨디션: "
        "{}\n판단: {}",
        daysLeft, player.name, player.position, LocalizedInjuryName(injury.injuryName),
        LocalizedInjurySeverity(injury.severity), decision.conditionAfterReturn, advice);
}

/// Files today's report on an injured player, unless there is one.
void AddReturnReport(const PlayerData& player) {
    // The player must have an active injury, since the body is written from it. The id joins the
    // day and the player, so a second call on the same day finds the first report and changes
    // nothing.
    RefList<MedicalReportRecord>& reports = State().medicalReports;
    const std::string id =
        fmt::format("medical-{}-{}-{}", duty_key::kMedicalReturn, TodayKey(), player.id);
    // A report's id names its player, whose number settles most of the comparisons.
    if (Any(reports,
            [&](const auto& report) { return report->playerId == player.id && report->id == id; }))
        return;

    NextReportNumber(State().medicalReportSequence);
    const auto report = MakeRef(MedicalReportRecord{
        .id = id,
        .dateKey = TodayKey(),
        .teamId = player.team_id,
        .playerId = player.id,
        .title = fmt::format("{} {} 보고", player.name, kReturnCategory),
        .body = BuildMedicalReturnReportBody(player, *GetActiveInjury(player.id),
                                             InjuryDaysRemaining(player.id)),
        .category = std::string(kReturnCategory),
        .riskScore = RoundToInt(MedicalRiskScoreForStore(player)),
    });
    // An injured player scores 100, so the day's return reports tie, and going in behind equals
    // keeps them in the order of filing.
    InsertInOrder(reports, report, ReportOrder);
    Save();
}

}  // namespace

float MedicalRiskScoreForStore(const PlayerData& player) {
    return GetActiveInjury(player.id)
               ? 100.0f
               : MedicalRiskScoreWhileFit(player, TrainingFatiguePercent(player));
}

float MedicalRiskScoreWhileFit(const PlayerData& player, float trainingFatigue) {
    // A condition of 0 or less adds a flat 10 instead of the 85 that the subtraction would give.
    const float poorCondition = player.condition > 0 ? std::max(85 - player.condition, 0) : 10;
    const float tiredArm = 70.0f * (1.0f - PitcherHealthPercent(player));
    const float training = 0.35f * trainingFatigue;
    const float proneness = 0.45f * std::clamp(player.stats.injuryFrequency - 45, 0, 55);
    // Age counts from 33 and reaches its full 18 points at 41.
    const float age = std::clamp((player.age - 32) * 2, 0, 18);
    const float suppleness = 0.2f * std::clamp(player.stats.flexibility - 55, 0, 45);
    // A pitcher of 36 with condition 70, arm health 0.5, training fatigue 20, injury frequency 65
    // and flexibility 75 gets 15 + 35 + 7 + 9 + 8 - 4 = 70, just short of high risk.
    return std::clamp(poorCondition + tiredArm + training + proneness + age - suppleness, 0.0f,
                      100.0f);
}

void RecordMedicalSnapshot(int teamId, int injuredCount, int highRiskCount) {
    if (teamId <= 0) return;
    RefList<MedicalSnapshot>& snapshots = State().medicalSnapshots;
    const std::string& today = TodayKey();
    const Ref<MedicalSnapshot> snapshot = TodaysSnapshot(teamId, injuredCount, highRiskCount);
    if (snapshotsLeft.IsAsLeft(snapshots)) {
        // In order and clean, with at most one snapshot of a club and day: the one that this
        // supersedes stands just where this goes.
        const auto place = std::ranges::lower_bound(snapshots, snapshot, ComesBefore);
        if (place != snapshots.end() && SnapshotOrder(*place) == SnapshotOrder(snapshot)) {
            *place = snapshot;
        } else {
            snapshots.insert(place, snapshot);
        }
        KeepFirst(snapshots, kSnapshotCap);
    } else {
        // This has to come before the insertion, as the new snapshot would itself match the test
        // for a superseded one. Entries without a club or a date go as well.
        std::erase_if(snapshots, [&](const auto& other) {
            const bool superseded = other->teamId == teamId && other->dateKey == today;
            return superseded || other->teamId <= 0 || other->dateKey.empty();
        });
        InsertInOrder(snapshots, snapshot, SnapshotOrder);
        TrimFeed(snapshots, SnapshotOrder, kSnapshotCap);
    }
    // Noted after the last change, so that the next call can take the short path.
    snapshotsLeft.Leave(snapshots);
    Save();
}

void RecordMedicalSnapshots(std::span<const MedicalSnapshotCounts> clubs) {
    RefList<MedicalSnapshot>& snapshots = State().medicalSnapshots;
    RefList<MedicalSnapshot> fresh;
    fresh.reserve(clubs.size());
    for (const MedicalSnapshotCounts& club : clubs) {
        if (club.teamId > 0)
            fresh.push_back(TodaysSnapshot(club.teamId, club.injured, club.highRisk));
    }
    // All of these are of today, so this sorts them by club. Both the search for neighbouring
    // duplicates and the merge below depend on it.
    std::ranges::stable_sort(fresh, ComesBefore);
    const bool oncePerClub = std::ranges::adjacent_find(fresh, [](const auto& a, const auto& b) {
                                 return SnapshotOrder(a) == SnapshotOrder(b);
                             }) == fresh.end();
    // The merge would keep both snapshots of a club listed twice. Recorded one after another in
    // the caller's order, the later counts replace the earlier.
    if (!oncePerClub || !snapshotsLeft.IsAsLeft(snapshots)) {
        for (const MedicalSnapshotCounts& club : clubs) {
            RecordMedicalSnapshot(club.teamId, club.injured, club.highRisk);
        }
        return;
    }

    // Recorded one at a time, each club's snapshot shifted the whole feed along; merged in one
    // pass, each entry moves once. As there, a new snapshot takes the place of its club's of today.
    RefList<MedicalSnapshot> merged;
    merged.reserve(
        std::min(snapshots.size() + fresh.size(), static_cast<std::size_t>(kSnapshotCap)));
    auto old = snapshots.begin();
    for (const Ref<MedicalSnapshot>& snapshot : fresh) {
        // With clubs 2 and 5 already in for today and 1, 2 and 3 arriving, 1 goes in first, the
        // old 2 is skipped for the new one, 3 follows, and 5 comes over with the older days.
        while (old != snapshots.end() && ComesBefore(*old, snapshot))
            merged.push_back(std::move(*old++));
        if (old != snapshots.end() && SnapshotOrder(*old) == SnapshotOrder(snapshot)) ++old;
        merged.push_back(snapshot);
    }
    std::move(old, snapshots.end(), std::back_inserter(merged));
    KeepFirst(merged, kSnapshotCap);
    // The merge has moved entries out of the old feed, so it must not be read again until this
    // replaces it.
    snapshots = std::move(merged);
    snapshotsLeft.Leave(snapshots);
    Save();
}

void AddMedicalDutyReports(int teamId, const RefList<PlayerData>& injured) {
    if (teamId <= 0) return;
    // The reports added here are shown, and go in in order.
    const bool clean = reportsLeft.IsAsLeft(State().medicalReports);
    // Without this duty no reports are filed, but the feed is still trimmed below.
    if (CoachDutyService::CanCoachAutoManage(teamId, duty_key::kMedicalReturn)) {
        const auto daysLeft = [](const PlayerRef& player) {
            return InjuryDaysRemaining(player->id);
        };
        const auto dueBack = Filter(injured, [&](const PlayerRef& player) {
            return daysLeft(player) <= kReturnReportLeadDays;
        });
        // With 5, 2, 3 and 1 days left, the first is not yet due and the players with 1 and 2 are
        // reported on. The two are picked before AddReturnReport looks for an existing report, so
        // a repeated call does not move on to the next player.
        for (const PlayerRef& player : Take(SortedBy(dueBack, daysLeft), kReturnReportsPerDay))
            AddReturnReport(*player);
    }
    RefList<MedicalReportRecord>& reports = State().medicalReports;
    if (clean) {
        KeepFirst(reports, kReportCap);
    } else {
        std::erase_if(reports, [](const auto& report) { return !IsShown(report); });
        TrimFeed(reports, ReportOrder, kReportCap);
    }
    reportsLeft.Leave(reports);
}

void MedicalCount::AddInjured(const PlayerRef& player) {
    hasSquad_ = true;
    injured_.push_back(player);
}

void MedicalCount::AddFit(const PlayerData& player, float trainingFatigue) {
    // Set for fit players too, so a squad with nobody injured still has its reports trimmed, while
    // a club without players skips that step.
    hasSquad_ = true;
    if (MedicalRiskScoreWhileFit(player, trainingFatigue) >= kHighRisk) ++highRisk_;
}

void MedicalCount::Record(int teamId) const {
    // A club without players still gets a snapshot, with both counts at nought.
    RecordMedicalSnapshot(teamId, Count(injured_), highRisk_);
    if (hasSquad_) AddMedicalDutyReports(teamId, injured_);
}

MedicalSnapshotCounts MedicalCount::Report(int teamId) const {
    // Files the same reports as Record but leaves the snapshot to the caller; the counts reach the
    // feed when they are passed on to RecordMedicalSnapshots.
    if (hasSquad_) AddMedicalDutyReports(teamId, injured_);
    return {.teamId = teamId, .injured = Count(injured_), .highRisk = highRisk_};
}

RefList<MedicalSnapshot> RecentMedicalSnapshots(int teamId, int count) {
    if (teamId <= 0) return {};
    const auto snapshots = Filter(State().medicalSnapshots,
                                  [&](const auto& snapshot) { return snapshot->teamId == teamId; });
    // Sorted twice: newest first to pick the entries, then by date for the result. Of days 1 to 5
    // with a count of 3, it takes 5, 4, 3 and returns 3, 4, 5.
    return SortedBy(Take(SortedBy(snapshots, SnapshotOrder), std::max(count, 1)),
                    &MedicalSnapshot::dateKey);
}

RefList<MedicalReportRecord> RecentMedicalReports(int teamId, int count) {
    // Hidden reports are filtered here as well, because a loaded feed can hold them until
    // AddMedicalDutyReports next cleans it.
    const auto reports = Filter(State().medicalReports, [&](const auto& report) {
        return report->teamId == teamId && IsShown(report);
    });
    return Take(SortedBy(reports, ReportOrder), std::max(count, 1));
}

}  // namespace SeasonSimulationStore
