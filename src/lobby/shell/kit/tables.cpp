/*
 * Lays out table headers and rows, and the simpler rows of preview cards. Header texts, cell texts
 * and column boxes are all placed by PlaceInColumn from the same list of width shares, so a table
 * lines up as long as its header and rows are given the same widths. Rows and links get their
 * behaviour from optional actions; without one they stay plain.
 */
#include "lobby/shell/kit/tables.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/lists.h"
#include "lobby/shell/kit/widgets.h"

namespace FreshLobbyRuntime {
namespace {

ui::Node PlaceInColumn(ui::Node node, int column, ColumnWidths widths) {
    // The shares before the column add up to its left edge: with 0.5, 0.3 and 0.2, column 2 spans
    // 0.8 to 1. The column must be below the number of widths. The start value has to be a float,
    // since an integer would truncate each sum.
    const float left = std::accumulate(widths.begin(), widths.begin() + column, 0.0f);
    return node.Anchor(left, 0, left + widths[column], 1).Inset(6, 0, 6, 0);
}

}  // namespace

ui::Node ColumnBox(ui::Node row, int column, ColumnWidths widths) {
    return PlaceInColumn(row.AddGroup("Column"), column, widths);
}

ui::Node Cell(ui::Node row, std::string_view value, int column, ColumnWidths widths, bool header) {
    const ui::TextStyle style = header ? Bold(14, Color::Bytes(218, 236, 226), ui::kCenter)
                                       : Plain(15, palette::kInk, ui::kCenter);
    return PlaceInColumn(FitText(row, "Cell", value, style), column, widths);
}

ui::Node BuildHomeTableHeader(ui::Node parent, const std::vector<std::string>& titles,
                              ColumnWidths widths) {
    const ui::Node header =
        parent.AddPanel("HomeTableHeader", palette::kHomeHeader).Outline(palette::kHomeCardBorder);
    // Titles without a width, or widths without a title, are passed over, so neither list is read
    // past its end.
    for (int column = 0; column < std::min(Count(titles), Count(widths)); ++column) {
        Cell(header, titles[column], column, widths, true);
    }
    return header;
}

ui::Node BuildHomeTableRow(ui::Node parent, const std::vector<TableCell>& cells,
                           ColumnWidths widths, const RowLook& look) {
    const Color fill = look.highlighted ? palette::kHomeSelected : palette::RowShade(look.index);
    const ui::Node row =
        parent.AddPanel("HomeTableRow", fill)
            .Outline(look.highlighted ? palette::kAccent : palette::kHomeCardBorder);
    row.AddPanel("Stripe", look.stripe)
        .Anchor(0, 0, 0, 1)
        .Pivot(ui::kLeft)
        .Width(look.highlighted ? 7 : 4);
    for (int column = 0; column < std::min(Count(cells), Count(widths)); ++column) {
        const ui::Node cell = Cell(row, cells[column].text, column, widths);
        if (!cells[column].action) continue;
        // The accent comes after MakeCellButton, which sets just the hover tint, and marks the
        // cell as a link before the pointer reaches it.
        MakeCellButton(cell, cells[column].action).Tint(palette::kAccent).Bold();
    }
    return row;
}

ui::Node ScoutPreviewRow(ui::Node card, int index, float top, float height, ui::Action action) {
    // The shift by one gives row 0 the second shade, kHomeRowB, the reverse of a home table.
    const ui::Node row = card.AddPanel("ScoutPreviewRow", palette::RowShade(index + 1))
                             .Rounded(kRowCorner)
                             .Anchor(0.05f, top - height, 0.95f, top);
    return action ? row.OnClick(std::move(action)).HoverTint(palette::kHomeSelected) : row;
}

void ScoutPreviewRowTexts(ui::Node row, std::string_view left, std::string_view right,
                          Color rightColor) {
    // Both texts meet at 0.72 of the width and shrink within their own part, so a long left text
    // does not run into the right one.
    FitText(row, "Left", left, Bold(16)).Anchor(0, 0, 0.72f, 1).Inset(12, 0, 4, 0);
    FitText(row, "Right", right, Bold(15, rightColor, ui::kRight))
        .Anchor(0.72f, 0, 1, 1)
        .Inset(0, 0, 12, 0);
}

}  // namespace FreshLobbyRuntime
