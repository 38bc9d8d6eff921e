/*
 * Writes the draft's news as Korean text and files it in the saved season's feed. Each kind of
 * news fills in its own record and hands it to AddDraftReport, which adds id, date and category
 * and stores it. Round and pick are more than details for display: RecentDraftReports sorts the
 * reports of a day by them, so news about the draft as a whole leaves the round at 0. The
 * functions read the draft and the club's needs but change nothing except the feed.
 */
#include "career/draft/draft_reports.h"

#include "career/draft/draft_board.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_texts.h"
#include "career/draft/pick_ownership.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "season/calendar/season_calendar.h"
#include "season/league.h"
#include "season/report_numbers.h"
#include "season/season_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

namespace SeasonSimulationStore {
namespace {

// All draft news shares this limit. Ten rounds of ten clubs, reported pick by pick, take up 100
// places.
constexpr int kDraftReportCap = 180;
constexpr int kHeadlineProspects = 5;
constexpr int kRecommendedProspects = 3;

/// A headline that concerns the user's club, still without its texts.
DraftReportRecord ClubHeadline(int year, int teamId) {
    return {.year = year, .teamId = teamId, .selectedTeam = true, .headline = true};
}

/// The two lines with which the front office ends its notes on draft day.
std::string DraftDayAdvice(int year, int teamId) {
    // The year's list comes sorted by projected round, potential and overall, so the three names
    // are the best left on the general board. Unlike in Shortlist, the club's needs play no part
    // in them; those stand in the line above.
    const auto available = Filter(DraftProspectsForYear(year),
                                  [](const auto& prospect) { return !prospect->drafted; });
    return fmt::format("보강 포지션: {}\n추천 후보: {}", DraftNeedSummary(teamId),
                       DraftPoolHeadlineText(Take(available, kRecommendedProspects)));
}

/// The prospects who suit the club best in the round in which each is expected to go.
RefList<DraftProspectRecord> Shortlist(const RefList<DraftProspectRecord>& board, int teamId) {
    // Built once and shared by all comparisons, so every prospect is measured against the same
    // needs.
    const ClubDraftNeeds needs(teamId);
    const auto fit = [&needs](const Ref<DraftProspectRecord>& prospect) {
        // A projection outside the draft is moved to the nearest round: round 12 counts as 10 in a
        // draft of ten rounds.
        const int round = ClampToDraftRound(prospect->projectedRound);
        // Pairs compare by their first value, so the board value decides only between prospects of
        // equal fit.
        return std::pair(DraftTeamFitScore(*prospect, needs, round), DraftBoardValue(*prospect));
    };
    return Take(SortedByDescending(board, fit), kHeadlineProspects);
}

void AddScoutRecommendation(int teamId, const DraftProspectRecord& prospect, int rank,
                            DateTime date) {
    const PlayerData& player = *prospect.player;
    DraftReportRecord report = ClubHeadline(prospect.year, teamId);
    report.playerId = player.id;
    // For a recommendation, round and pick hold the projected round and the scouts' rank, not a
    // pick that was made. The first choice, projected for round 2 of 2026, gets an id that starts
    // with "draft-2026-2-1-".
    report.round = prospect.projectedRound;
    report.pick = rank;
    // ClubHeadline has set this to true, so it is taken back for the second and third names.
    report.headline = rank == 1;
    report.title = fmt::format("스카우터 추천: {}({})", player.name, player.position);
    report.body = DraftProspectReportBody(teamId, prospect, rank);
    AddDraftReport(std::move(report), date);
}

}  // namespace

void AddDraftReport(DraftReportRecord report, DateTime date) {
    SeasonState& state = State();
    // Several reports can share year, round and pick, such as the start of the draft and the end
    // of the user's picks, both of round 0. The running number tells them apart. The id is built
    // before the report is moved into the feed.
    report.id = fmt::format("draft-{}-{}-{}-{}", report.year, report.round, report.pick,
                            NextReportNumber(state.draftReportSequence));
    // RecentDraftReports compares these keys as text, so they must sort in the order of the dates.
    report.dateKey = date.Key();
    report.category = "드래프트";
    PushNewest(state.draftReports, MakeRef(std::move(report)), kDraftReportCap);
}

RefList<DraftReportRecord> RecentDraftReports(int count) {
    // Reports without an id are left out.
    const auto reports =
        Filter(State().draftReports, [](const auto& report) { return !report->id.empty(); });
    const auto recency = [](const Ref<DraftReportRecord>& report) {
        // The pick number alone would not do: with ten clubs, overall pick 99 is a real pick in
        // round 10.
        const bool summary = report->round == 0 && report->pick == kDraftSummaryReportPick;
        // Sorted from high to low, a day with all kinds of news gives the summary, then pick 12 of
        // round 2, pick 10 of round 1, the waiting notice with its 97, and last the reports of
        // round 0 with no pick number. The view borrows the key from a report that the list keeps
        // alive.
        return std::tuple(std::string_view(report->dateKey), summary, report->round, report->pick);
    };
    // A count of 0 or less still asks for one report.
    return Take(SortedByDescending(reports, recency), std::max(1, count));
}

void AddDraftScoutPreviewReports(int year, const RefList<DraftProspectRecord>& board,
                                 DateTime poolDate) {
    // Without prospects there is nothing to recommend, so neither the preview nor the single
    // reports are written.
    if (board.empty()) return;
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    // The preview names up to five prospects, and the first three of the same list get reports of
    // their own, so the two cannot disagree.
    const RefList<DraftProspectRecord> shortlist = Shortlist(board, teamId);

    DraftReportRecord report = ClubHeadline(year, teamId);
    report.title = fmt::format("{}, {}년 드래프트 사전 보고서", TeamName(teamId), year);
    report.body = fmt::format(
        "작성 : 스카우트팀 / 분석 신뢰도 A\n"
        "드래프트는 {} 하루 동안 진행됩니다.\n"
        "이번 주 스카우터 추천: {}\n"
        "우선 보강 포지션: {}\n"
        "추천 기준은 현재 선수층, 포지션 평균 연령, 1군 즉시 기여 가능성, 잠재력입니다.",
        DraftDate(year).Format("yyyy.MM.dd"), DraftPoolHeadlineText(shortlist),
        DraftNeedSummary(teamId));
    AddDraftReport(std::move(report), poolDate);

    int rank = 0;
    for (const Ref<DraftProspectRecord>& prospect : Take(shortlist, kRecommendedProspects)) {
        // The rank is raised before use, so it starts at 1, the value that makes a recommendation
        // a headline.
        AddScoutRecommendation(teamId, *prospect, ++rank, poolDate);
    }
}

void AddDraftPoolNews(int year, const RefList<DraftProspectRecord>& board, DateTime poolDate) {
    // This news belongs to no club, so it does without ClubHeadline. The names are the first five
    // in the board's own order, whatever the user's club needs; an empty board gives 0 and "-".
    DraftReportRecord report{.year = year, .headline = true};
    report.title = fmt::format("신인 드래프트 후보 {}명 공개", board.size());
    report.body = fmt::format(
        "작성 : 스포츠부 / 분석 신뢰도 A\n"
        "{}년 신인 드래프트 후보 명단이 공개됐다.\n"
        "후보 규모: {}명 / 지명 라운드: {}라운드 / 예상 상위권: {}\n"
        "각 구단 스카우트팀은 {} 지명 회의까지 포지션 수급과 성장 가능성을 최종 점검한다.",
        year, board.size(), DraftRoundCount(),
        DraftPoolHeadlineText(Take(board, kHeadlineProspects)), DraftDate(year).Format("M월 d일"));
    AddDraftReport(std::move(report), poolDate);
}

void AddDraftBroadcastStartNews(int year, DateTime draftDate) {
    // ExecuteDraft calls this after it has matched the pool with the picks, so the candidates in
    // the advice leave out players already taken.
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    DraftReportRecord report = ClubHeadline(year, teamId);
    report.title = fmt::format("{}년 신인 드래프트 시작", year);
    report.body = fmt::format(
        "작성 : 프런트 / 분석 신뢰도 A\n"
        "신인 드래프트 당일 보드가 확정됐다.\n"
        "우리 지명권: {}\n{}",
        DraftPickSummaryText(year, teamId, 1), DraftDayAdvice(year, teamId));
    AddDraftReport(std::move(report), draftDate);
}

void AddPendingDraftParticipationNews(int year, DateTime draftDate) {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    std::vector<std::string> heldPicks;
    for (const Ref<DraftPendingPickRecord>& pending : PendingUserDraftPicks(teamId)) {
        // Waiting picks come back for all years whose draft is unfinished, so other years are
        // skipped. A held pick 15 in round 2 reads "2R 전체 15순위".
        if (pending->year != year) continue;
        heldPicks.push_back(fmt::format("{}R 전체 {}순위", pending->round, pending->pick));
    }
    if (heldPicks.empty()) return;

    DraftReportRecord report = ClubHeadline(year, teamId);
    // The number places the notice above other reports of round 0 on that day, yet below the picks
    // themselves and the summary.
    report.pick = kDraftWaitingReportPick;
    report.title = fmt::format("{}, 신인 드래프트 지명 대기", TeamName(teamId));
    report.body = fmt::format(
        "작성 : 프런트 / 분석 신뢰도 A\n"
        "우리 팀 지명권이 보류됐다.\n"
        "보류 지명권: {}\n{}",
        Join(heldPicks, ", "), DraftDayAdvice(year, teamId));
    AddDraftReport(std::move(report), draftDate);
}

void AddDraftPickNews(const DraftPickRecord& pick, DateTime date) {
    const std::string club = TeamName(pick.teamId);
    DraftReportRecord report{
        .year = pick.year,
        .teamId = pick.teamId,
        .playerId = pick.playerId,
        .round = pick.round,
        .pick = pick.pick,
        .selectedTeam = pick.teamId == FrontOfficeDataAccess::SelectedTeamId(),
        .headline = pick.round == 1,
    };
    report.title =
        fmt::format("{}, {}라운드서 {} {} 지명", club, pick.round, pick.position, pick.playerName);
    // The sentence contains 이(가) and 을(를), whose right form in Korean depends on whether the word
    // before ends in a consonant. That is why it goes through FormatWithParticles rather than
    // plain formatting.
    report.body = FormatWithParticles(
        "작성 : 스포츠부 / 분석 신뢰도 A\n"
        "{}이(가) {}년 신인 드래프트 {}라운드 전체 {}순위로 {} 출신 {}({})을(를) 지명했다.\n"
        "스카우터 평: {} / 현재 수행능력 {} / 성장 기대치 {}\n{}",
        club, pick.year, pick.round, pick.pick, pick.source, pick.playerName, pick.position,
        pick.archetype, pick.overall, pick.potentialHint, DraftPickComment(pick));
    AddDraftReport(std::move(report), date);
}

void AddUserPicksCompletedNews(const DraftPickRecord& lastPick, DateTime date) {
    // The round is named in the text but not set in the record, so on the same day this report
    // sorts below those of the picks.
    DraftReportRecord report = ClubHeadline(lastPick.year, lastPick.teamId);
    report.playerId = lastPick.playerId;
    report.title = fmt::format("{}, 감독 직접 지명 완료", TeamName(lastPick.teamId));
    report.body = fmt::format(
        "작성 : 프런트 / 분석 신뢰도 A\n"
        "감독 직접 참여로 보류됐던 신인 드래프트 지명을 모두 완료했습니다.\n"
        "마지막 지명: {}R {}({})",
        lastPick.round, lastPick.playerName, lastPick.position);
    AddDraftReport(std::move(report), date);
}

void AddDraftDelegationNews(const RefList<DraftPickRecord>& picks, DateTime date) {
    // Year, club and player are read from the first pick and stand for the whole list, so all
    // picks must come from one club and one draft.
    const DraftPickRecord& first = *picks.front();
    DraftReportRecord report = ClubHeadline(first.year, first.teamId);
    report.playerId = first.playerId;
    report.title = fmt::format("{}, 드래프트 코치 위임 완료", TeamName(first.teamId));
    report.body = fmt::format(
        "작성 : 스카우트팀 / 분석 신뢰도 A\n"
        "감독 지시에 따라 스카우트 보드 기준으로 남은 지명을 코치진이 처리했습니다.\n"
        "우리팀 지명: {}\n"
        "자동 지명 기준은 포지션 보강 필요도, 잠재력, 현재 수행능력, 라운드별 위험도를 함께 "
        "반영했습니다.",
        DraftPickListText(picks));
    AddDraftReport(std::move(report), date);
}

void AddDraftSummaryNews(int year, DateTime draftDate) {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    DraftReportRecord report = ClubHeadline(year, teamId);
    // A draft that closes with a pick passes that day's date, so the summary shares its key with
    // the last pick's report. This number is what lifts it above.
    report.pick = kDraftSummaryReportPick;
    report.title = fmt::format("{}년 신인 드래프트 결과", year);
    report.body = fmt::format(
        "작성 : 스카우트팀 / 분석 신뢰도 A\n"
        "{} 드래프트 결과\n"
        "보강 포지션: {}\n"
        "지명 선수별 평가는 아래 명단에서 확인할 수 있다.",
        TeamName(teamId), DraftNeedSummary(teamId));
    AddDraftReport(std::move(report), draftDate);
}

}  // namespace SeasonSimulationStore
