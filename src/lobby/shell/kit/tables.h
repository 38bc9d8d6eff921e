#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Each column's share of a row's width.
using ColumnWidths = std::span<const float>;

/// What a cell shows; with an action it is a link.
struct TableCell {
    TableCell(std::string text, ui::Action action = {})
        : text(std::move(text)), action(std::move(action)) {}
    TableCell(const char* text) : text(text) {}
    TableCell(int number) : text(std::to_string(number)) {}

    std::string text;
    ui::Action action;
};

struct RowLook {
    int index = 0;          ///< Picks the row's shade.
    Color stripe = kClear;  ///< Along the left edge.
    bool highlighted = false;
};

/// An invisible box over one column of a row, for dots, bars and logos.
ui::Node ColumnBox(ui::Node row, int column, ColumnWidths widths);
/// A centred text in one column of a row.
ui::Node Cell(ui::Node row, std::string_view value, int column, ColumnWidths widths,
              bool header = false);

/// These two fill their parent, as suits a row of `ScrollView::Rows`, until they are placed.
ui::Node BuildHomeTableHeader(ui::Node parent, const std::vector<std::string>& titles,
                              ColumnWidths widths);
ui::Node BuildHomeTableRow(ui::Node parent, const std::vector<TableCell>& cells,
                           ColumnWidths widths, const RowLook& look);

/// A row of a preview card, from `top` down by `height`, both shares of the card's height.
ui::Node ScoutPreviewRow(ui::Node card, int index, float top, float height, ui::Action action = {});
void ScoutPreviewRowTexts(ui::Node row, std::string_view left, std::string_view right,
                          Color rightColor);

}  // namespace FreshLobbyRuntime
