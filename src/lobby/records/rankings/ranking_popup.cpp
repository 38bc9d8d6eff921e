/*
 * Builds the large ranking pop-up in two forms, club standings and player rankings, from one frame
 * and one table layout. Each form opens the card, adds a header with a scroll list under it and
 * supplies a function that builds row i. The player form also has tabs for the kind of player and
 * for the category. A tab first stores its choice in the page state and then opens the pop-up
 * anew, so what is drawn follows from that state.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "lobby/home/home_page.h"
#include "lobby/records/ranking_views.h"
#include "lobby/records/rankings/rank_categories.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/tables.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/popups.h"
#include "lobby/team/team_pages.h"
#include "office/statistics/standings.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kOverlay[] = "RankingModalOverlay";
constexpr float kMargin = 36.0f;
constexpr float kHeaderHeight = 44.0f;
constexpr float kRowHeight = 52.0f;

constexpr float kPlayerWidths[] = {0.10f, 0.42f, 0.34f, 0.14f};
// The shares add up to 1, and the titles and cells of the standings must keep the same ten columns
// in the same order.
constexpr float kStandingsWidths[] = {0.06f,  0.23f, 0.07f,  0.055f, 0.055f,
                                      0.055f, 0.09f, 0.085f, 0.10f,  0.20f};
// Index of the club's name in the widths and in the cells of BuildStandingsRow. It has to move
// with that column, or the logo lands on another one.
constexpr int kClubColumn = 1;

ui::Node OpenRankingModal(std::string_view title) {
    const ui::Node card =
        ModalCard(OpenPopup(kOverlay, 132), "RankingModal").Anchor(0.14f, 0.1f, 0.86f, 0.9f);
    Text(card, "Title", title, Bold(30)).Pin(ui::kTopLeft, {kMargin, -24}, {360, 48});
    ActionButton(
        card, "Close", "닫기", [] { ClosePopup(kOverlay); }, palette::kActionGrey)
        .Pin(ui::kTopRight, {-kMargin, -26}, {110, 44});
    return card;
}

/// The kit's table, in the larger print that the pop-up has room for.
ui::Node Enlarged(ui::Node line, float fontSize) {
    // Relies on the table kit naming its cells "Cell". Text may grow to `fontSize` and shrinks no
    // further than the kit's smallest size.
    for (const ui::Node cell : line.FindAll("Cell")) cell.AutoSize(kSmallestText, fontSize);
    return line;
}

/// A header `top` below the card's edge, and under it the list for the rows.
ui::ScrollView BuildRankingTable(ui::Node card, float top, const std::vector<std::string>& titles,
                                 ColumnWidths widths) {
    Enlarged(BuildHomeTableHeader(card, titles, widths), 17).TopStrip(top, kHeaderHeight, kMargin);
    // The list begins 6 under the header: a table at 146 has its rows from 146 + 44 + 6 = 196 down
    // to 28 above the card's bottom.
    return ui::MakeScrollView(
        card.AddGroup("RankingRows").Inset(kMargin, 28, kMargin, top + kHeaderHeight + 6));
}

ui::Node BuildRankingRow(ui::Node slot, const std::vector<TableCell>& cells, ColumnWidths widths,
                         const RowLook& look) {
    const ui::Node row = Enlarged(BuildHomeTableRow(slot, cells, widths, look), 19);
    // The highlight replaces the striping, so the user's club stands out on even and odd rows
    // alike.
    if (look.highlighted) return row.Tint(Color::Bytes(39, 78, 58, 242)).Outline(palette::kGood);
    return row
        .Tint(look.index % 2 == 0 ? Color::Bytes(18, 43, 35, 230) : Color::Bytes(22, 51, 42, 230))
        .Outline(Color::Bytes(255, 255, 255, 14));
}

// `index` sets the row's shade and `rank` is the number printed, so the two need not match.
// `leader` is the record that games back are counted from.
void BuildStandingsRow(ui::Node slot, int index, int rank, const TeamSeasonRecord& record,
                       const TeamSeasonRecord& leader) {
    // Copied out so that the link holds a plain id and does not depend on the record.
    const int teamId = record.teamId;
    const std::vector<TableCell> cells{
        rank,
        {GetTeamName(teamId), [teamId] { ShowReadOnlyTeam(teamId); }},
        record.Games(),
        record.wins,
        record.draws,
        record.losses,
        SeasonSimulationStore::WinPctText(record),
        TeamGamesBackText(leader, record),
        TeamStreakText(teamId),
        TeamLastTenText(teamId)};
    const ui::Node row = BuildRankingRow(slot, cells, kStandingsWidths,
                                         {index, TeamColor(teamId), teamId == SelectedTeamId()});
    // The logo fills 4 to 46 of the column, so the name is set to the left and starts at 62 to
    // stay clear of it.
    row.FindAll("Cell")[kClubColumn].Align(ui::kLeft).Inset(62, 0, 6, 0);
    TeamLogo(ColumnBox(row, kClubColumn, kStandingsWidths), "TeamLogo", teamId)
        .Pin(ui::kLeft, {4, 0}, {42, 42});
}

void BuildTab(ui::Node row, std::string_view name, std::string_view label, bool active,
              ui::Action action) {
    ActionButton(row, name, label, std::move(action),
                 active ? palette::kActionGreen : Color::Bytes(24, 55, 43, 235),
                 active ? kWhite : palette::kInk)
        .Outline(active ? palette::kGood : palette::kBorder);
}

void BuildRankingPlayerTypeTabs(ui::Node card, bool showingPitchers) {
    const ui::Node row = card.AddGroup("RankingKinds")
                             .Pin(ui::kTop, {0, -26}, {320, 44})
                             .Row({.spacing = 10, .share = true});
    for (const bool pitchers : {false, true}) {
        BuildTab(row, "RankingKind", pitchers ? "투수" : "타자", pitchers == showingPitchers,
                 [pitchers] {
                     // Stored for the home card as well, so it shows the same kind of player when
                     // it is next built. The category is left alone, since each kind remembers its
                     // own.
                     PageState<HomeRankingMode>().homePlayerRankingPitchers = pitchers;
                     OpenPlayerRankingModal(pitchers);
                 });
    }
}

void BuildRankingCategoryTabs(ui::Node card, bool pitchers) {
    const ui::Node row = card.AddGroup("RankingCategories")
                             .TopStrip(88, 42, kMargin)
                             .Row({.spacing = 10, .share = true});
    for (const RankCategory& category : RankCategories(pitchers)) {
        BuildTab(row, "RankingCategory", category.popupTab,
                 category.key == ChosenRankCategory(pitchers), [pitchers, key = category.key] {
                     // The key is a view into the constant table, so it stays valid after this
                     // pop-up and its tabs are replaced. The home card reads the same choice.
                     ChosenRankCategory(pitchers) = key;
                     OpenPlayerRankingModal(pitchers);
                 });
    }
}

}  // namespace

void OpenTeamRankingModal() {
    const RefList<TeamSeasonRecord> ranked = RankedTeamRecords();
    // Rows are 52 + 12 = 64 high here, which leaves room around the logo of 42.
    BuildRankingTable(
        OpenRankingModal("팀 순위"), 92,
        {"순위", "팀이름", "경기", "승", "무", "패", "승률", "게임차", "연속", "최근 10경기"},
        kStandingsWidths)
        .Rows(Count(ranked), kRowHeight + 12, 4,
              [ranked, ranks = TeamRankNumbers(ranked)](ui::Node slot, int i) {
                  // The first record is the leader. It is read while a row is being built, so an
                  // empty league, which has no rows, does not touch it. The list and its ranks are
                  // held by value and outlast this function.
                  BuildStandingsRow(slot, i, ranks[i], *ranked[i], *ranked.front());
              });
}

void OpenPlayerRankingModal(bool pitchers) {
    const ui::Node card = OpenRankingModal("선수 순위");
    BuildRankingPlayerTypeTabs(card, pitchers);
    BuildRankingCategoryTabs(card, pitchers);

    const RankCategory& category = FindRankCategory(pitchers, ChosenRankCategory(pitchers));
    // Ranks the whole league once. The row function below takes a copy, which is sound because the
    // category it points to lies in a constant table.
    const LeaderBoard board(pitchers, category);
    // The kind tabs end at 26 + 44 = 70 and the category tabs at 88 + 42 = 130, so the table
    // starts 16 below them.
    BuildRankingTable(card, 146, {"순위", "선수", "팀", std::string(category.popupHeader)},
                      kPlayerWidths)
        .Rows(board.Size(), kRowHeight, 4, [board](ui::Node slot, int i) {
            BuildRankingRow(slot, board.Cells(i), kPlayerWidths, board.Look(i));
        });
}

}  // namespace FreshLobbyRuntime
