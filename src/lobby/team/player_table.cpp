/*
 * Builds tables of players from lists of columns, and supplies ready-made fillers for common
 * columns. The table function lays out a card with a header and a scroll view; for a row, the
 * scroll view calls back into `FillPlayerRow`, which hands each column's filler a `PlayerCell`
 * with the row, the column's index and widths, and the player. The filler draws through that
 * cell's helpers and so needs to know nothing of the layout. Header and rows derive their widths
 * from the same columns, which keeps them aligned.
 */
#include "lobby/team/player_table.h"

#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "data/front_office_data_access.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/team/team_pages.h"
#include "office/offers/market/market_status.h"
#include "office/squad/player_facts.h"
#include "season/competition/player_records.h"
#include "season/lookups/player_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kRowHeight = 60.0f;
constexpr float kSideMargin = 8.0f;
constexpr Vec2 kDotsSize{104, 22};

Color RowStripe(int index) {
    return index % 2 == 0 ? Color::Bytes(18, 43, 35, 218) : Color::Bytes(22, 51, 42, 218);
}

}  // namespace

ui::Node PlayerCell::Text(std::string_view value) const {
    return Cell(row, value, column, widths);
}
ui::Node PlayerCell::Text(int value) const {
    return Text(std::to_string(value));
}
ui::Node PlayerCell::Box() const {
    return ColumnBox(row, column, widths);
}

ui::Node BuildTable(ui::Node parent, std::string_view name, RefList<PlayerData> rows,
                    PlayerColumns columns) {
    // Counted before `rows` is moved into the row builder, since both the scroll view and the log
    // line need the number afterwards.
    const int count = Count(rows);
    const ui::Node card = Card(parent, name, palette::kGlassStrong);
    // The header reads `columns`, so it has to be built before the next statement moves them away.
    BuildColumnHeaders(card, columns, 48);
    // The builder owns both lists, so it does not depend on this call's parameters once the
    // function has returned.
    auto buildRow = [rows = std::move(rows), columns = std::move(columns)](ui::Node slot, int i) {
        FillPlayerRow(slot.AddPanel("Stripe", RowStripe(i)), columns, rows[i], i);
    };
    // The inset of 60 keeps the rows clear of the header, which starts at 6 and is 48 high and so
    // ends at 54.
    ui::MakeScrollView(card.AddGroup("Viewport").Inset(kSideMargin, kSideMargin, kSideMargin, 60))
        .Rows(count, kRowHeight, 0, std::move(buildRow));
    Log::Info("[FreshLobby] table {} rows={}", name, count);
    return card;
}

void BuildColumnHeaders(ui::Node card, const PlayerColumns& columns, float height) {
    const ui::Node header = card.AddPanel("Header", Color::Bytes(10, 26, 21, 245))
                                .Rounded(kRowCorner)
                                .TopStrip(6, height, kSideMargin);
    const std::vector<float> widths = Map(columns, &PlayerColumn::width);
    for (int column = 0; column < Count(columns); ++column) {
        const ui::Node cell = Cell(header, columns[column].header, column, widths, true);
        // A column without a header action keeps a plain caption.
        if (columns[column].onHeaderClick) MakeCellButton(cell, columns[column].onHeaderClick);
    }
}

void FillPlayerRow(ui::Node row, const PlayerColumns& columns, const PlayerRef& player,
                   int rowIndex) {
    const std::vector<float> widths = Map(columns, &PlayerColumn::width);
    for (int column = 0; column < Count(columns); ++column) {
        // Each column needs a `fill`: the member is empty by default, and calling an empty
        // `std::function` throws.
        columns[column].fill({row, column, widths, player, rowIndex});
    }
}

void RefreshPageKeepingScroll(std::string_view tableName) {
    // The viewport is passed as a lookup and not as a node, because the rebuild puts a new one in
    // its place. "Viewport" must match the group that `BuildTable` adds. The lambda copies just
    // the view of the name, so the characters behind it must outlive its use.
    ui::KeepScroll([=] { return ContentRoot().Find(tableName).Child("Viewport"); }, RefreshPage);
}

ui::Node LinkToPlayer(ui::Node text, const PlayerRef& player) {
    // The action copies the reference to the player. The parameter may belong to a `PlayerCell`
    // that exists only while its row is being filled, long before a click.
    return player ? MakeCellButton(text, [player] { ShowPlayerDetail(player); }) : text;
}

void NameCell(const PlayerCell& cell) {
    LinkToPlayer(cell.Text(cell.player->name), cell.player);
}

void ClubCell(const PlayerCell& cell) {
    const ui::Node text = cell.Text(PlayerClubName(*cell.player));
    const int teamId = cell.player->team_id;
    if (FrontOfficeDataAccess::IsActiveLeagueTeam(teamId))
        MakeCellButton(text, [teamId] { ShowReadOnlyTeam(teamId); });
}

void NumberCell(const PlayerCell& cell) {
    cell.Text(PlayerNumberText(*cell.player));
}
void PositionCell(const PlayerCell& cell) {
    cell.Text(cell.player->position);
}
void AgeCell(const PlayerCell& cell) {
    cell.Text(cell.player->age);
}
void EraCell(const PlayerCell& cell) {
    cell.Text(SeasonSimulationStore::EraText(*cell.player));
}
void InningsCell(const PlayerCell& cell) {
    cell.Text(SeasonSimulationStore::InningsText(*cell.player));
}
void ContractCell(const PlayerCell& cell) {
    cell.Text(PlayerContractText(*cell.player));
}
void SalaryCell(const PlayerCell& cell) {
    cell.Text(PlayerSalaryText(*cell.player));
}

void HealthCell(const PlayerCell& cell) {
    HealthBar(cell.Box(), CurrentHealthPercent(*cell.player)).Anchor(0.1f, 0.36f, 0.9f, 0.64f);
}

void PerformanceCell(const PlayerCell& cell) {
    AbilityDotsInCell(cell, RatingToDots(PositionPerformanceRating(*cell.player)));
}

void ScoutedPerformanceCell(const PlayerCell& cell) {
    // The permission is checked here and not in `PerformanceCell`, so a table that has to hide
    // ratings must use this filler.
    if (CanViewPlayerStats(*cell.player)) return PerformanceCell(cell);
    cell.Text("-");
}

void AbilityDotsInCell(const PlayerCell& cell, float dots) {
    AbilityDots(cell.Box(), dots).Pin(ui::kCenter, {}, kDotsSize);
}

void BadgeCell(const PlayerCell& cell, std::string_view value) {
    // The text alone decides the look; the cell's player is not consulted. A value equal to the
    // free-agent status gets the tile, with that same value as its label.
    if (value != market_status::kFreeAgent) {
        cell.Text(value);
        return;
    }
    const ui::Node badge = Tile(cell.Box(), "BadgeCell", Color::Bytes(32, 207, 120, 245),
                                Color::Bytes(180, 255, 216, 180))
                               .Anchor(0, 0.27f, 1, 0.73f)
                               .Inset(8, 0, 8, 0);
    Text(badge, "Label", value, Bold(13, Color::Bytes(7, 20, 14), ui::kCenter));
}

}  // namespace FreshLobbyRuntime
