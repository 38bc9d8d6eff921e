/*
 * Draws the club operations page for the selected team as four cards in a two-by-two grid:
 * balance, income, expenses, and settlement with recent offers. ShowClubOperations brings the
 * season's finances up to date first and then hands a fresh card to each builder. The builders
 * read their figures by team id and keep nothing between visits, so the page is right only as of
 * the moment it is built. Amounts stay integers in millions until MoneyText turns them into text.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "career/finance/club_finance.h"
#include "career/finance/season_totals.h"
#include "career/market/offer_log.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "lobby/front_office/front_office_pages.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/tables.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "office/clubhouse/club_accounts.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_labels.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Two records are what the settlement card has room for between its two finance rows and its
// footer.
constexpr int kRecentOffers = 2;
// Passed as the limit when the log is read, so that the filter sees the whole log. Reading just
// two entries and filtering afterwards could leave the card empty although older offers were made.
constexpr int kAllOffers = std::numeric_limits<int>::max();

// Places a card by index, left to right and then down. Index 3 is odd and not below 2, so it gets
// left 0.5 and bottom 0.02 and spans 0.5 to 1 across and 0.02 to 0.49 up. There are two rows of
// places, so an index of 4 would land on top of card 2.
ui::Node OperationsCard(ui::Node dashboard, int index, std::string_view title,
                        std::string_view icon) {
    const bool right = index % 2 == 1;
    const float left = right ? 0.5f : 0.0f;
    const float bottom = index < 2 ? 0.51f : 0.02f;
    // The inset of 8 goes on the inner side of each card, which makes a gutter of 16 between the
    // columns and leaves the outer edges flush with the page.
    const ui::Node card =
        Card(dashboard, fmt::format("OperationsCard{}", index), palette::kGlassStrong)
            .Anchor(left, bottom, left + 0.5f, bottom + 0.47f)
            .Inset(right ? 8 : 0, 0, right ? 0 : 8, 0);
    LobbySpriteIcon(card, "CardIcon", icon)
        .Anchor({0, 0.91f})
        .Pivot(ui::kLeft)
        .At(20, 0)
        .Size(28, 28);
    // The 56 on the left keeps the title clear of the icon, which starts at 20 and is 28 wide.
    Text(card, "Title", title, Bold(18, palette::kAccent))
        .Anchor(0, 0.85f, 1, 0.97f)
        .Inset(56, 0, 0, 0);
    return card;
}

// Fills a two-by-two grid inside the card. Index 3 gives column 1 and row 1: left 0.515, top 0.49,
// so the tile reaches 0.95 across and goes down to 0.22, above the footer's top at 0.16.
void OperationsStatTile(ui::Node card, int index, std::string_view label, int amountMillion,
                        Color color = palette::kInk) {
    const float left = 0.05f + 0.465f * (index % 2);
    const float top = 0.8f - 0.31f * (index / 2);
    const ui::Node tile =
        card.AddPanel(fmt::format("StatTile{}", index), palette::RowShade(index + 1))
            .Rounded(kRowCorner)
            .Anchor(left, top - 0.27f, left + 0.435f, top);
    Text(tile, "Label", label, Plain(14, palette::kMuted)).Anchor(0.06f, 0.56f, 0.94f, 0.9f);
    FitText(tile, "Value", MoneyText(amountMillion), Bold(24, color))
        .Anchor(0.06f, 0.12f, 0.94f, 0.56f);
}

// Stacks rows downwards from 0.8 in steps of 0.105, each 0.09 high. Row 5 runs from 0.275 down to
// 0.185, just above the footer at 0.16; a seventh row would cover the footer.
void OperationsFinanceRow(ui::Node card, int index, std::string_view label, std::string_view value,
                          Color color = palette::kInk) {
    const float top = 0.8f - 0.105f * index;
    const ui::Node row =
        card.AddPanel(fmt::format("FinanceRow{}", index), palette::RowShade(index + 1))
            .Rounded(kRowCorner)
            .Anchor(0.05f, top - 0.09f, 0.95f, top);
    Text(row, "Label", label, Plain(14, palette::kMuted)).Anchor(0.02f, 0, 0.6f, 1);
    Text(row, "Value", value, Bold(14, color, ui::kRight)).Anchor(0.6f, 0, 0.98f, 1);
}

// The text wraps and shrinks from 14 down to kSmallestText, because the strip has a fixed height
// while the summaries vary in length.
void OperationsFooter(ui::Node card, std::string_view name, std::string_view text, Color color) {
    Text(card, name, text, Bold(14, color))
        .Wrap()
        .AutoSize(kSmallestText, 14)
        .Anchor(0.05f, 0.04f, 0.95f, 0.16f);
}

void BuildOperationsFinance(ui::Node card, int teamId) {
    const int cash = Store::TeamCashMillion(teamId);
    const int budget = Store::TeamPayrollBudgetMillion(teamId);
    const int payroll = Store::TeamPayrollMillion(teamId);
    const int room = Store::TeamPayrollRoomMillion(teamId);
    OperationsStatTile(card, 0, "보유 현금", cash, cash < 0 ? palette::kHomeLoss : palette::kInk);
    OperationsStatTile(card, 1, "연봉 예산", budget);
    OperationsStatTile(card, 2, "선수 연봉총액", payroll);
    // Zero room counts as bad here and is shown in the loss colour, whereas zero cash above keeps
    // the normal ink.
    OperationsStatTile(card, 3, "계약 여유", room, room > 0 ? palette::kGood : palette::kHomeLoss);

    // Indexed by the numeric value of usage.pressure, so the enum has to run from relaxed to worst
    // and have no more than these three values. A new level needs a colour here too.
    constexpr Color kByPressure[] = {palette::kGood, palette::kGold, palette::kHomeLoss};
    const BudgetUsage usage = PayrollBudgetUsage(payroll, budget);
    // Just the percentage gets the pressure colour; the rest of the footer stays muted.
    const std::string used =
        Colored(fmt::format("{}%", usage.percent), kByPressure[static_cast<int>(usage.pressure)]);
    OperationsFooter(
        card, "Summary",
        fmt::format("리그 연봉 {}위 / 예산 소진율 {}", OperationsPayrollRank(teamId), used),
        palette::kMuted);
}

// Income rows carry no sign, unlike the expense card, where a minus marks money that went out.
void BuildOperationsIncome(ui::Node card, int teamId) {
    const IncomeBreakdown income = SeasonIncome(teamId);
    OperationsFinanceRow(card, 0, "시즌권", MoneyText(income.seasonTickets), palette::kGood);
    OperationsFinanceRow(card, 1, "정규시즌 입장·상품", MoneyText(income.regularSeason));
    OperationsFinanceRow(card, 2, "포스트시즌 입장·상품", MoneyText(income.postseason));
    OperationsFinanceRow(card, 3, "중계권", MoneyText(income.media));
    OperationsFinanceRow(card, 4, "스폰서", MoneyText(income.sponsors));
    // Two sources share this row, since six rows are all that fit. The gold colour depends on the
    // prize alone: with a prize of 0 and transfers of 50 the row shows 50 in normal ink.
    OperationsFinanceRow(card, 5, "이적·우승 배당", MoneyText(income.prize + income.transfers),
                         income.prize > 0 ? palette::kGold : palette::kInk);
    // The total is read from the store and not added up from the rows above, so the two agree only
    // as far as both calls count the same money.
    OperationsFooter(card, "IncomeSummary",
                     fmt::format("총수입 {} / 누적 관중 {}명",
                                 MoneyText(Store::TeamSeasonRevenueMillion(teamId)),
                                 FormatNumber(Store::TeamSeasonAttendance(teamId), "N0")),
                     palette::kGood);
}

void BuildOperationsExpense(ui::Node card, int teamId) {
    // Expenses arrive as positive amounts. The minus is put in front here, and an amount of 0 gets
    // neither the sign nor the loss colour.
    const auto row = [card](int index, std::string_view label, int amountMillion) {
        const bool spent = amountMillion > 0;
        OperationsFinanceRow(card, index, label, (spent ? "-" : "") + MoneyText(amountMillion),
                             spent ? palette::kHomeLoss : palette::kMuted);
    };
    const ExpenseBreakdown spent = SeasonExpenses(teamId);
    row(0, "선수 연봉 실제 지출", spent.playerSalaries);
    row(1, "코치 연봉 실제 지출", spent.coachSalaries);
    row(2, "이적료·계약금", spent.contracts);
    row(3, "홈경기 운영비", spent.other);

    const int profit = Store::TeamSeasonProfitMillion(teamId);
    // The sign is written by hand and the amount passed through abs, so that a profit shows a
    // plus: -120 becomes a minus and the text for 120. A result of exactly 0 counts as a gain and
    // gets the plus.
    OperationsFooter(card, "ExpenseSummary",
                     fmt::format("총지출 {} / 시즌 손익 {}{}",
                                 MoneyText(Store::TeamSeasonExpenseMillion(teamId)),
                                 profit < 0 ? "-" : "+", MoneyText(std::abs(profit))),
                     profit < 0 ? palette::kHomeLoss : palette::kGood);
}

void OfferRecordRow(ui::Node card, const FrontOfficeOfferRecord& offer, int index) {
    // Indexed by the value of OutcomeOfOfferStatus, so the order of these colours must follow that
    // enum.
    constexpr Color kByOutcome[] = {palette::kGold, palette::kGood, palette::kHomeLoss};
    // The lookup can come back empty, for instance when an offer has no single player as its
    // target; the row then shows a general club deal label in place of a name.
    const PlayerRef player = PlayerByAnyId(offer.targetPlayerId);
    ScoutPreviewRowTexts(ScoutPreviewRow(card, index, 0.5f - 0.15f * index, 0.12f),
                         ScoutMutedRich(T(OperationsOfferKindLabel(offer.kind)),
                                        player ? player->name : T("구단 거래")),
                         OperationsOfferStatusLabel(offer.status),
                         kByOutcome[static_cast<int>(OutcomeOfOfferStatus(offer.status))]);
}

void BuildOperationsSettlement(ui::Node card, int teamId) {
    const std::string summary = Store::TeamSeasonSettlementSummary(teamId);
    // The row has room for a short state. An unsettled season shows the store's own text, a
    // settled one just the word for done, and the footer below carries the full summary in both
    // cases.
    OperationsFinanceRow(card, 0, "결산 상태",
                         summary == Store::kSeasonUnsettled ? summary : "완료");
    OperationsFinanceRow(card, 1, "다음 시즌 연봉 예산",
                         MoneyText(Store::TeamNextSeasonPayrollBudgetMillion(teamId)),
                         palette::kGold);

    // The offers that were made, not what the log notes besides: a player whose contract ran
    // out was offered nothing, and a coach's draft has not been sent.
    const auto offers = Take(Filter(Store::RecentFrontOfficeOffers(teamId, kAllOffers),
                                    [](const OfferRef& offer) { return IsOfferMade(*offer); }),
                             kRecentOffers);
    // With no offers the message takes the place of the rows: the loop below runs zero times and
    // the footer is still drawn.
    if (offers.empty()) {
        Text(card, "Empty", "최근 계약·이적 활동이 없습니다.", Plain(14, palette::kMuted))
            .Anchor(0.06f, 0.3f, 0.94f, 0.48f);
    }
    for (int i = 0; i < Count(offers); ++i) OfferRecordRow(card, *offers[i], i);
    OperationsFooter(card, "SettlementSummary", summary, palette::kMuted);
}

}  // namespace

void ShowClubOperations() {
    const ui::Node page = BeginPage(page_id::kClubOperations, "구단 운영",
                                    "시즌 수입과 지출, 연봉 예산, 프런트 오피스 활동");
    const int teamId = SelectedTeamId();
    // Posts the revenues that have fallen due, before the cash is read.
    Store::TeamSeasonFinance(teamId);

    const ui::Node dashboard = page.AddGroup("OperationsDashboard");
    // The number given to OperationsCard fixes the card's place in the grid and its node name, so
    // it must differ from card to card.
    BuildOperationsFinance(OperationsCard(dashboard, 0, "재정 현황", "revenue"), teamId);
    BuildOperationsIncome(OperationsCard(dashboard, 1, "이번 연도 수입", "ticket"), teamId);
    BuildOperationsExpense(OperationsCard(dashboard, 2, "이번 연도 지출", "contract"), teamId);
    BuildOperationsSettlement(OperationsCard(dashboard, 3, "결산·프런트 오피스", "front_office"),
                              teamId);
}

}  // namespace FreshLobbyRuntime
