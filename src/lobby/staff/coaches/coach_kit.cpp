/*
 * Supplies the shared table parts of the coach pages: a label strip, a scrolling row list, text
 * cells and ability dots, along with role colours and row shades. A page defines each CoachColumn
 * once and passes it both to the header and to its row builder, so labels and values get the same
 * horizontal anchors.
 */
#include "lobby/staff/coaches/coach_kit.h"

#include <utility>

#include "core/lists.h"
#include "lobby/shell/kit/widgets.h"
#include "office/coaches/staff_board.h"

namespace FreshLobbyRuntime {
namespace {

// Insets both the header strip and the row viewport; they must share it, because column shares are
// fractions of those widths.
constexpr float kSideMargin = 24.0f;
constexpr float kRowGap = 6.0f;

/// By `CoachRoleOrder`: roles that sort together look alike.
constexpr Color kRoleColors[] = {
    palette::kGood,
    Color::Bytes(255, 160, 205),
    Color::Bytes(120, 185, 255),
    Color::Bytes(120, 205, 255),
    Color::Bytes(255, 190, 85),
    Color::Bytes(110, 235, 170),
    Color::Bytes(185, 240, 95),
    Color::Bytes(120, 225, 205),
    Color::Bytes(90, 220, 205),
    Color::Bytes(155, 220, 110),
    palette::kGold,
    Color::Bytes(190, 160, 255),
};

}  // namespace

Color CoachRoleColor(std::string_view role) {
    // The order must not be negative, as only the upper end is checked: the table holds 12
    // colours, so 12 and above give plain ink.
    const int order = CoachRoleOrder(role);
    return order < Count(kRoleColors) ? kRoleColors[order] : palette::kInk;
}

Color CoachRowShade(int index) {
    return index % 2 == 1 ? Color::Bytes(24, 45, 40, 238) : Color::Bytes(18, 38, 33, 238);
}

Color QuietCoachRowShade(int index) {
    return index % 2 == 1 ? Color::Bytes(17, 38, 33, 220) : Color::Bytes(13, 31, 27, 220);
}

void CoachHeader(ui::Node card, std::string_view name, std::initializer_list<CoachColumn> columns) {
    const ui::Node header = card.AddPanel(name, Color::Bytes(13, 32, 27, 230))
                                .Rounded(kRowCorner)
                                .TopStrip(68, 38, kSideMargin);
    for (const CoachColumn& column : columns)
        CoachCell(header, column, column.label, 14, palette::kMuted);
}

ui::ScrollView CoachRows(ui::Node card, std::string_view name, int count, float rowHeight,
                         std::function<void(ui::Node slot, int index)> buildRow) {
    // The header ends at 68 + 38 = 106, so the inset of 112 starts the rows 6 below it. A
    // `rowHeight` of 60 means a 54 high row plus the gap of 6.
    return ui::MakeScrollView(card.AddGroup(name).Inset(kSideMargin, 18, kSideMargin, 112))
        .Rows(count, rowHeight - kRowGap, kRowGap, std::move(buildRow));
}

ui::Node CoachCell(ui::Node row, const CoachColumn& column, std::string_view value, float size,
                   Color color) {
    return FitText(row, "CoachCell", value, Bold(size, color, column.align), 12)
        .Anchor(column.left, 0, column.right, 1);
}

// Dots have a fixed size and sit on the column's midpoint, 0.56 for 0.49 to 0.63; the column's own
// alignment plays no part.
void CoachAbilityDots(ui::Node row, const CoachColumn& column, int ability) {
    AbilityDots(row, CoachAbilityDotCount(ability))
        .Anchor({(column.left + column.right) / 2, 0.5f})
        .Size(130, 26);
}

}  // namespace FreshLobbyRuntime
