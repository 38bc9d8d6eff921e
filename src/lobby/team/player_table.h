#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "lobby/shell/kit/tables.h"
#include "ui/node.h"

// A table of players is a list of columns, each of which knows how to fill its cell:
//
//     BuildTable(page, "Veterans", players,
//                {{"이름", 0.6f, NameCell},
//                 {"나이", 0.4f, [](const PlayerCell& cell) { cell.Text(cell.player->age); }}});
namespace FreshLobbyRuntime {

/// One player's place in one column.
struct PlayerCell {
    ui::Node row;
    int column = 0;
    ColumnWidths widths;
    PlayerRef player;
    int rowIndex = 0;

    ui::Node Text(std::string_view value) const;
    ui::Node Text(int value) const;
    /// An invisible box over the cell.
    ui::Node Box() const;
};

struct PlayerColumn {
    std::string header;
    float width = 0.0f;  ///< As a share of the row.
    std::function<void(const PlayerCell&)> fill{};
    ui::Action onHeaderClick{};
};
using PlayerColumns = std::vector<PlayerColumn>;

/// A card that fills its parent until it is placed, with a header and a scrolling row a player.
ui::Node BuildTable(ui::Node parent, std::string_view name, RefList<PlayerData> rows,
                    PlayerColumns columns);
/// The two halves of that, for lists with rows of their own.
void BuildColumnHeaders(ui::Node card, const PlayerColumns& columns, float height);
void FillPlayerRow(ui::Node row, const PlayerColumns& columns, const PlayerRef& player,
                   int rowIndex);
/// Builds the page on show again, leaving the table or list of that name scrolled as it is.
void RefreshPageKeepingScroll(std::string_view tableName);

/// Makes a text open the player's page; without a player it stays a plain text.
ui::Node LinkToPlayer(ui::Node text, const PlayerRef& player);

/// His name, which opens his page.
void NameCell(const PlayerCell& cell);
/// His club's name, which opens its sheet if it plays in the league.
void ClubCell(const PlayerCell& cell);
void NumberCell(const PlayerCell& cell);
void PositionCell(const PlayerCell& cell);
void AgeCell(const PlayerCell& cell);
void EraCell(const PlayerCell& cell);
void InningsCell(const PlayerCell& cell);
void ContractCell(const PlayerCell& cell);
void SalaryCell(const PlayerCell& cell);
void HealthCell(const PlayerCell& cell);
/// The dots of his rating in his own position, scouted or not.
void PerformanceCell(const PlayerCell& cell);
/// The same if the user may see his ratings, else "-".
void ScoutedPerformanceCell(const PlayerCell& cell);

void AbilityDotsInCell(const PlayerCell& cell, float dots);
/// "FA" as a badge, anything else as plain text.
void BadgeCell(const PlayerCell& cell, std::string_view value);

}  // namespace FreshLobbyRuntime
