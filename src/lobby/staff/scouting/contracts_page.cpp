/*
 * Presents the squad's contracts in two forms: a full page with summary cards and a table, and a
 * short preview inside a card supplied by the caller. The page orders the selected players by
 * contract end and feeds the same list to the summary and the table. The preview takes its players
 * from the caller, picks the most pressing contracts and links each row to the player's page.
 */
#include "lobby/staff/scouting/contracts_page.h"

#include <fmt/format.h>

#include <string>

#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/scouting/scout_kit.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/player_table.h"
#include "lobby/team/team_pages.h"
#include "office/recruitment/contract_watch.h"
#include "office/squad/player_facts.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Room left under the payroll, in millions and as bare digits; the caller's text adds the unit.
std::string EstimateScoutPayrollRoom() {
    return FormatNumber(SeasonSimulationStore::TeamPayrollRoomMillion(SelectedTeamId()), "N0");
}

void BuildContractSummary(ui::Node band, const RefList<PlayerData>& players) {
    // One pass over the contracts feeds all three cards, so the expiring count in the first card
    // equals the one-year count in the third.
    const ContractSummary summary = SummarizeContracts(players);
    ScoutCard(band, 0, "계약",
              fmt::format("계약 선수 {}명\n만료 임박 {}명\n재계약 우선순위를 정하세요.",
                          Count(players), summary.expiring));
    ScoutCard(band, 1, "급료 예산",
              fmt::format("현재 연봉 총액\n{}백만원\n남은 여력 {}백만원",
                          FormatNumber(summary.payrollMillion, "N0"), EstimateScoutPayrollRoom()));
    ScoutCard(band, 2, "잔여 계약",
              fmt::format("1년 이하 {}명\n2~3년 {}명\n4년 이상 {}명", summary.expiring,
                          summary.middle, summary.longTerm));
}

// The widths are shares that add up to 1.00, so widening one column means taking the same amount
// from others. The last two cells have no shared helper and format their text in place.
PlayerColumns ContractColumns() {
    return {
        {"선수", 0.24f, NameCell},
        {"포지션", 0.10f, PositionCell},
        {"나이", 0.08f, AgeCell},
        {"수행능력", 0.12f, PerformanceCell},
        {"연봉", 0.16f, SalaryCell},
        {"만료", 0.14f,
         [](const PlayerCell& cell) { cell.Text(ContractExpiryText(*cell.player)); }},
        {"판단", 0.16f,
         [](const PlayerCell& cell) { cell.Text(ContractDecisionText(*cell.player)); }},
    };
}

// Both limits belong to the more urgent side: 25 months is muted, 24 and 13 are gold, 12 and below
// take the loss colour.
Color MonthsLeftColor(int months) {
    if (months > 24) return palette::kMuted;
    return months > 12 ? palette::kScoutRowGold : palette::kHomeLoss;
}

}  // namespace

void ShowScoutContracts() {
    const ui::Node page =
        BeginPage(page_id::kScoutContracts, "계약", GetTeamName() + T(" 선수 계약 현황"));
    const RefList<PlayerData> players = PlayersByContractEnd(GetPlayers());
    // The summary takes the top 174 and the table begins at 190, which leaves 16 between them;
    // change the two numbers together.
    BuildContractSummary(page.AddGroup("ContractSummary").TopStrip(0, 174), players);
    BuildTable(page, "ScoutContractTable", players, ContractColumns()).Inset(0, 0, 0, 190);
}

void BuildScoutContractPreview(ui::Node card, const RefList<PlayerData>& players) {
    // Three rows are what the layout below is spaced for.
    const RefList<PlayerData> pressing = MostPressingContracts(players, 3);
    // No early return is needed here: with an empty list the loop below does not run, and the hint
    // stands alone.
    if (pressing.empty()) {
        Text(card, "Empty", "계약 정보가 없습니다.", Plain(16, palette::kMuted))
            .Anchor(0.06f, 0.4f, 0.94f, 0.6f);
    }
    for (int i = 0; i < Count(pressing); ++i) {
        const PlayerRef player = pressing[i];
        const int months = ContractMonthsLeft(*player);
        // The rows sit at 0.68, 0.49 and 0.30, each 0.155 high, leaving 0.035 between them. The
        // click holds its own player reference, as the loop variable is gone by then.
        const ui::Node row = ScoutPreviewRow(card, i, 0.68f - 0.19f * i, 0.155f,
                                             [player] { ShowPlayerDetail(player); });
        const std::string remark =
            fmt::format("{} · {}", player->position, PlayerSalaryText(*player));
        ScoutPreviewRowTexts(row, ScoutMutedRich(player->name, remark), ContractMonthsText(months),
                             MonthsLeftColor(months));
    }
}

}  // namespace FreshLobbyRuntime
