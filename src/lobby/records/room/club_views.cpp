/*
 * Builds three views of the records room: past seasons, player acquisitions and league rules. Each
 * builder reads its figures from the season and office code when it is called, lays cards over
 * shares of the view and fills them through the shared metric and table helpers. Nothing is kept
 * between calls, so a later change shows up only when the page is built again. Shares are measured
 * from the bottom left, which puts a card at y 0.76 above one that starts at 0.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "career/draft/draft_state.h"
#include "career/market/free_agency.h"
#include "core/lists.h"
#include "data/localization.h"
#include "lobby/records/room/records_kit.h"
#include "lobby/records/room/records_views.h"
#include "lobby/shell/kit/widgets.h"
#include "office/offers/market/market_windows.h"
#include "office/records/acquisitions.h"
#include "office/records/manager_career.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Serves both as the text of a title cell and as the key by which AddSeasonHistoryRow() finds the
// cells to highlight, so both uses must keep sharing it.
constexpr char kWon[] = "우승";
// Shares of the row's width, one for each of the seven titles and cells, adding up to 1. A new
// column needs an entry here, a title in the table and a cell in the row.
constexpr float kSeasonWidths[] = {0.10f, 0.24f, 0.16f, 0.10f, 0.10f, 0.15f, 0.15f};

// The manager's club may have no standing in a season. Record, rank and errors then read "-",
// while year, club and titles are still filled in, as they come from the season itself. With a
// standing of 72 wins, 5 draws and 67 losses the third cell reads "72-5-67".
void AddSeasonHistoryRow(ui::Node slot, const SeasonHistoryRecord& season, int index) {
    const TeamSeasonSnapshot* own = ManagerStanding(season);
    const ui::Node row = AddTableRow(
        slot, "SeasonRow", index, kSeasonWidths,
        {std::to_string(season.year), GetTeamName(season.managerTeamId),
         own ? fmt::format("{}-{}-{}", own->wins, own->draws, own->losses) : "-",
         own ? fmt::format("{}위", own->rank) : "-", own ? std::to_string(own->errors) : "-",
         ManagerWonRegularSeason(season) ? kWon : "-",
         ManagerWonKoreanSeries(season) ? kWon : "-"});
    // Compares with the translated word, because a cell's text may no longer be the Korean literal
    // that was passed in.
    for (const ui::Node cell : row.Children()) {
        if (cell.Text() == T(kWon)) cell.Tint(palette::kAccent).Bold();
    }
}

}  // namespace

void BuildSeasonHistoryRecords(ui::Node view) {
    const RefList<SeasonHistoryRecord> seasons = Store::SeasonHistory();
    const ManagerCareerTotals career = ManagerCareerSoFar();
    AddInlineMetrics(RecordsCard(view, "SeasonHistorySummary", {0, 0.76f, 1, 0.24f}, "시즌 연혁",
                                 "순위와 우승 기록"),
                     {{"완료 시즌", Count(seasons)},
                      {"정규리그 우승", career.regularSeasonTitles},
                      {"한국시리즈 우승", career.koreanSeriesTitles}});

    const ui::Node card = RecordsCard(view, "SeasonHistoryTable", {0, 0, 1, 0.76f}, "연도별 성적",
                                      "최근 시즌부터 표시");
    // Rows keep the order of SeasonHistory(), as nothing is sorted here. The callback holds its
    // own copy of the list, so it does not depend on this function's local.
    AddTable(CardBody(card), "SeasonHistoryScroll", kSeasonWidths,
             {"시즌", "구단", "성적", "순위", "실책", "정규리그", "한국시리즈"})
        .Rows(Count(seasons), 46, 4,
              [seasons](ui::Node slot, int i) { AddSeasonHistoryRow(slot, *seasons[i], i); });
    // With no seasons the header stays, no rows are built and this text fills the space below the
    // title.
    if (seasons.empty())
        AddEmptyText(card, "시즌이 끝나면 이곳에 최종 성적과 우승 이력이 기록됩니다.");
}

void BuildAcquisitionRecords(ui::Node view) {
    // The total counts free agents and trades only: 3 signings and 2 trades give 5, however many
    // draft picks stand beside them.
    const AcquisitionSummary summary = SummarizeAcquisitions(SelectedTeamId());
    AddInlineMetrics(RecordsCard(view, "AcquisitionTotals", {0, 0.76f, 1, 0.24f}, "선수 영입 기록",
                                 GetTeamName()),
                     {{"영입 선수", summary.freeAgents + summary.trades},
                      {"FA 영입", summary.freeAgents},
                      {"트레이드 영입", summary.trades},
                      {"드래프트 지명", summary.draftPicks}});
    AddRecordMetrics(RecordsCard(view, "AcquisitionDetails", {0, 0, 1, 0.76f}, "계약 및 지명 요약",
                                 "수락된 FA·완료 트레이드만 집계"),
                     {{"FA 보장 계약 총액", MoneyMillion(summary.guaranteedMillion)},
                      {"계약금·트레이드 현금", MoneyMillion(summary.cashAndBonusMillion)},
                      {"트레이드로 보낸 선수", summary.playersSentAway},
                      {"최근 영입", summary.latestAcquisition},
                      {"최근 드래프트", summary.latestDraftPick}});
}

// Mixes live values with fixed text. Games per club, draft rounds and the free agency dates are
// asked of the season code; roster limits, the trade window and the series lengths are literals
// that have to be edited by hand when a rule changes.
void BuildLeagueRulesRecords(ui::Node view) {
    // The market that is open, or else the next one.
    const int marketYear = Store::FreeAgencyMarketYear(Store::Today());
    // A market year of 0 or less fails the first test, so the date check runs only with a real
    // year.
    const bool marketOpen =
        marketYear > 0 && Store::IsFreeAgencyMarketDate(Store::Today(), marketYear);
    // The open market's own year is used because it can differ from the current season's year.
    const MarketPeriodInfo freeAgency =
        FaMarketPeriodForSeason(marketOpen ? marketYear : Store::CurrentSeasonYear());
    AddRecordMetrics(RecordsCard(view, "LeagueCompetitionRules", {0, 0.5f, 0.5f, 0.5f}, "리그 운영",
                                 "현재 게임 적용 기준"),
                     {{"정규시즌", fmt::format("팀당 {}경기", Store::RegularSeasonGames())},
                      {"1군 엔트리", "최대 28명"},
                      {"외국인 선수", "최대 3명 · 아시아쿼터 없음"},
                      {"신인 드래프트",
                       fmt::format("정규시즌 종료 다음 날 · {}라운드", Store::DraftRoundCount())}},
                     "RuleRow");
    AddRecordMetrics(RecordsCard(view, "LeagueMarketRules", {0.5f, 0.5f, 0.5f, 0.5f}, "선수 시장",
                                 "계약과 이동"),
                     {{"트레이드 기간", "2월 1일 ~ 7월 31일"},
                      {"FA 기간", fmt::format("{} ~ {}", freeAgency.start.Format("M월 d일"),
                                              freeAgency.end.Format("M월 d일"))},
                      {"외국인 영입", "FA·트레이드 모두 3명 한도 적용"},
                      {"신인 계약", "지명 시 4년 계약 자동 적용"}},
                     "RuleRow");
    AddRecordMetrics(RecordsCard(view, "LeaguePostseasonRules", {0, 0, 1, 0.5f}, "포스트시즌",
                                 "상위 5개 구단 진출"),
                     {{"와일드카드 결정전", "4위는 1승 또는 무승부, 5위는 2승 필요"},
                      {"준플레이오프", "5전 3승제"},
                      {"플레이오프", "5전 3승제"},
                      {"한국시리즈", "7전 4승제"}},
                     "RuleRow");
}

}  // namespace FreshLobbyRuntime
