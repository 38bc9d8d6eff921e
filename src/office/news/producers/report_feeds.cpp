/*
 * Turns reports kept elsewhere in the game state into news articles. QueueReportFeedNews handles
 * training, medical, retirement and draft reports, while separate entry points cover scout
 * reports, draft status and season milestones. Most go through PublishReport, which skips a report
 * that already has an article and otherwise copies its text under the report's own id. The static
 * feed objects carry what has been archived or passed from one call to the next, so repeated calls
 * add just what is new. Sending times are derived from the report's date and kind, or taken from
 * the report itself.
 */
#include "office/news/producers/report_feeds.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_texts.h"
#include "career/draft/draft_turns.h"
#include "career/rollover/retirement.h"
#include "career/training/training_reports.h"
#include "core/hash.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/news/producers/award_press.h"
#include "office/scouting/scouting_state.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/titles.h"
#include "season/health/medical_feeds.h"
#include "season/lookups/club_lookups.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {
namespace {

// Passed as the limit on how many reports to fetch, so that none is cut off before it has been
// published.
constexpr int kWholeFeed = std::numeric_limits<int>::max();

// Publishes a report once, under its own id. The archived feed is asked first, and a report that
// already has an article is left as it is.
template <typename Report>
void PublishReport(ArchivedFeed<Report>& archived, const Ref<Report>& report, int playerId,
                   DateTime sentAt) {
    if (archived.ArticleOf(report, [&] { return report->id; })) return;
    PublishNews({.id = report->id,
                 .title = report->title,
                 .category = T(report->category),
                 .body = report->body,
                 .playerId = playerId,
                 .sentAt = sentAt});
}

// For reports whose sending time is a fixed hour and minute on the day named by their dateKey.
template <typename Report>
void PublishReport(ArchivedFeed<Report>& archived, const Ref<Report>& report, int playerId,
                   int hour, int minute) {
    PublishReport(archived, report, playerId, ParseNewsDate(report->dateKey, hour, minute));
}

/// What the manager asked for, what changed a player and what wears him down are news; of the
/// routine checks, about one in six.
bool ShouldShowTrainingNewsReport(const TrainingReportRecord& report) {
    const DateTime date = DateTime::FromKey(report.dateKey);
    // A report without a usable date, or dated after today, stays out of the news. A later one is
    // looked at again on the next pass and can appear once its day has come.
    if (date == DateTime::Min() || date > SeasonSimulationStore::Today()) return false;
    namespace kind = training_report_kind;
    // The hash of id and date gives the same answer on every pass, so a routine check that was
    // left out does not turn up on a later one.
    return IsOneOf(report.kind,
                   {kind::kRequested, kind::kGrowth, kind::kDecline, kind::kFatigue}) ||
           HashIndex(StableHash(report.id + "-" + report.dateKey), 6) == 0;
}

/// The training reports are the morning's news, at ten. One the manager asks for is out at once,
/// as the office tells him: asked for before ten, it is dated when the news first meets it, where
/// it stayed hidden until ten had passed, all day on a day without a game.
DateTime TrainingNewsSentAt(const TrainingReportRecord& report) {
    const DateTime morning = ParseNewsDate(report.dateKey, 10, 0);
    return report.kind == training_report_kind::kRequested ? NewsTimeNotInFuture(morning) : morning;
}

/// The hour and minute of a draft report: the picks are spread over the afternoon.
std::pair<int, int> DraftNewsSentAt(const DraftReportRecord& report) {
    if (report.round == 0 && report.pick == SeasonSimulationStore::kDraftSummaryReportPick)
        return {18, 10};
    // The opening report has neither round nor pick and is told apart by a word in its title, so
    // changing that title's wording would move it to the general times below.
    if (report.round == 0 && report.pick == 0 && ContainsText(report.title, "시작")) return {9, 0};
    if (report.round > 0 && report.pick > 0) {
        const int earlierPicks = report.pick - 1;
        // Twelve picks share an hour from 13:00 on, and from pick 49 the hour stays at 17. Minutes
        // go in steps of 7 modulo 60, which gives sixty successive picks different minutes: pick 2
        // is sent at 13:07, pick 13 at 14:24 (12 * 7 = 84, less 60) and pick 60 at 17:53.
        return {13 + std::min(earlierPicks / 12, 4), earlierPicks % 60 * 7 % 60};
    }
    // Whatever fits none of the cases above, including a report with a round but no pick.
    return report.headline ? std::pair(15, 0) : std::pair(12, 20);
}

// Names the first three undrafted prospects in the order the store returns them, each with
// position and projected round, as in "(position, 2R)". With nobody left, a fixed line stands in
// for the list.
std::string DraftStatusRecommendationText(int year) {
    const auto undrafted = Filter(SeasonSimulationStore::DraftProspectsForYear(year),
                                  [](const auto& prospect) { return !prospect->drafted; });
    const auto names = Map(Take(undrafted, 3), [](const Ref<DraftProspectRecord>& prospect) {
        return fmt::format("{}({}, {}R)", prospect->player->name, prospect->player->position,
                           prospect->projectedRound);
    });
    return TextOr(Join(names, ", "), "스카우트 보드 정리 중");
}

void PublishDraftStatus(std::string id, std::string title, std::string_view status, int year,
                        int hour) {
    const std::string body = fmt::format("{}\n보강 포지션: {}\n추천 후보: {}", status,
                                         SeasonSimulationStore::DraftNeedSummary(SelectedTeamId()),
                                         DraftStatusRecommendationText(year));
    // Rewrites an article already stored under this id instead of skipping it, so a status that
    // changes during the day shows its latest text.
    PublishOrRewriteNews({.id = std::move(id),
                          .title = std::move(title),
                          .category = "드래프트",
                          .body = body,
                          .sentAt = SeasonSimulationStore::Today().At(hour)});
}

}  // namespace

// The feed objects are static because they must outlast the call. That also lets the lambdas below
// use them without capturing anything; as ordinary locals they would have to be captured and would
// forget everything between calls.
void QueueReportFeedNews() {
    static ArchivedFeed<TrainingReportRecord> training;
    static ArchivedFeed<MedicalReportRecord> medical;
    static ArchivedFeed<RetirementReportRecord> retirements;
    static ArchivedFeed<RetirementAnnouncementRecord> announcements;
    static ArchivedFeed<DraftReportRecord> draft;
    static PassedFeed<RetirementReportRecord> retirementPass;
    static PassedFeed<RetirementAnnouncementRecord> announcementPass;
    static PassedFeed<DraftReportRecord> draftPass;

    const auto trainingFeed =
        SeasonSimulationStore::RecentTrainingReports(SelectedTeamId(), kWholeFeed);
    for (const auto& report : trainingFeed) {
        if (ShouldShowTrainingNewsReport(*report))
            PublishReport(training, report, report->playerId, TrainingNewsSentAt(*report));
    }
    // Given the whole feed, including reports that were not shown, after the loop has finished
    // with it. The other feeds end their pass the same way.
    training.KeepOnly(trainingFeed);

    const auto medicalFeed =
        SeasonSimulationStore::RecentMedicalReports(SelectedTeamId(), kWholeFeed);
    for (const auto& report : medicalFeed) PublishReport(medical, report, report->playerId, 10, 30);
    medical.KeepOnly(medicalFeed);

    // These feeds change a few times a season, and sorting them is most of a day's pass.
    const SeasonState& season = SeasonSimulationStore::State();
    // The pass is bound to the list in the season state, so the sorted copy is fetched only inside
    // the lambda, when a pass is due.
    retirementPass.PassUnlessHeld(season.retirementReports, [] {
        const auto retirementFeed = SeasonSimulationStore::RecentRetirementReports(kWholeFeed);
        for (const auto& report : retirementFeed) {
            // A star's retirement is sent at 14:30, another at 11:00. The article carries player
            // id 0, unlike those of the other feeds here.
            PublishReport(retirements, report, 0, report->star ? 14 : 11, report->star ? 30 : 0);
        }
        retirements.KeepOnly(retirementFeed);
    });

    announcementPass.PassUnlessHeld(season.retirementAnnouncements, [] {
        const auto announcementFeed =
            SeasonSimulationStore::RecentRetirementAnnouncements(kWholeFeed);
        for (const auto& report : announcementFeed) {
            // 15:00 for a star, 12:10 for others.
            PublishReport(announcements, report, report->playerId, report->star ? 15 : 12,
                          report->star ? 0 : 10);
        }
        announcements.KeepOnly(announcementFeed);
    });

    draftPass.PassUnlessHeld(season.draftReports, [] {
        const auto draftFeed = SeasonSimulationStore::RecentDraftReports(kWholeFeed);
        for (const auto& report : draftFeed) {
            const auto [hour, minute] = DraftNewsSentAt(*report);
            PublishReport(draft, report, report->playerId, hour, minute);
        }
        draft.KeepOnly(draftFeed);
    });
}

// Scout reports carry their own sending time, so none is worked out here, and the archive is asked
// directly by id.
void QueueScoutReportNews() {
    for (const Ref<ScoutReport>& report : Scouting().scoutReports) {
        if (IsArchived(report->id)) continue;
        PublishNews({.id = report->id,
                     .title = report->title,
                     .category = "스카우트",
                     .body = report->body,
                     .playerId = report->playerId,
                     .sentAt = report->sentAt});
    }
}

void AddDraftStatusNews() {
    const DateTime today = SeasonSimulationStore::Today();
    const int year = SeasonSimulationStore::CurrentSeasonYear();
    // A pending pick takes precedence over the preview. Its id holds today's date, so each day of
    // waiting has an article of its own.
    if (SeasonSimulationStore::HasPendingUserDraft(SelectedTeamId())) {
        PublishDraftStatus("draft-pending-live-" + today.Key(), "신인 드래프트 지명 대기",
                           SeasonSimulationStore::PendingUserDraftText(SelectedTeamId()), year, 16);
    } else if (year >= SeasonSimulationStore::kFirstSeasonYear &&
               today == SeasonSimulationStore::DraftPoolDate(year).Date()) {
        // Reached only on the day the draft pool date falls on. The countdown never goes below
        // zero: with the draft 14 days off the text ends in D-14.
        const DateTime draftDay = SeasonSimulationStore::DraftDate(year);
        PublishDraftStatus(fmt::format("draft-schedule-{}-{}", year, today.Format("MMdd")),
                           fmt::format("{} 신인 드래프트 프리뷰", year),
                           fmt::format("드래프트 지명일: {} / D-{}", draftDay.Format("yyyy.MM.dd"),
                                       std::max(0, DaysBetween(today, draftDay))),
                           year, 15);
    }
}

void QueueSeasonMilestoneNews() {
    static ArchivedFeed<SeasonMilestoneRecord> archived;
    static PassedFeed<SeasonMilestoneRecord> passedFeed;
    // Has to run before the pass, so that milestones it adds are already in the list the pass
    // looks at.
    SeasonSimulationStore::EnsureCurrentSeasonMilestones();
    passedFeed.PassUnlessHeld(SeasonSimulationStore::State().seasonMilestones, [] {
        const auto milestones = SeasonSimulationStore::RecentSeasonMilestones(kWholeFeed);
        for (const auto& milestone : milestones) {
            // The awards have articles of their own.
            if (milestone->id.empty() ||
                IsOneOf(milestone->kind, {milestone_kind::kMvp, milestone_kind::kRookie}) ||
                archived.ArticleOf(milestone, [&] { return milestone->id; }))
                continue;
            PublishNews({.id = milestone->id,
                         .title = milestone->title,
                         .category = milestone->category,
                         .body = milestone->body,
                         .sentAt = milestone->headline ? ParseNewsDate(milestone->dateKey, 23, 0)
                                                       : ParseNewsDate(milestone->dateKey, 22, 20),
                         .outlet = milestone->headline ? kLeagueOffice : "포스트시즌 데스크",
                         .newsKind = milestone->kind});
            // Reached only for a milestone published just now, because those already archived have
            // left the loop above. The press coverage is therefore queued after the main article
            // and not again on later passes.
            QueueChampionshipPressCoverage(*milestone);
        }
        archived.KeepOnly(milestones);
    });
}

}  // namespace FreshLobbyRuntime
